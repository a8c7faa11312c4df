#include "engine/ui/text.h"

#include "engine/render/draw_item.h"

namespace engine {

bool Text::Describe(DrawItem& item) {
    if (text_.empty()) return false;
    item.kind = DrawKind::Text;
    item.color = color();
    item.text = text_;
    item.textStyle = style;
    return true;
}

}  // namespace engine
