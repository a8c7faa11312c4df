/*
 * Holds a string for display: a different string counts as a visible change, and an empty one
 * yields no draw item.
 */
#include "engine/ui/text.h"

#include "engine/core/change_count.h"
#include "engine/render/draw_item.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ChangeCount::Visible();
}

bool Text::Describe(DrawItem& item) {
    if (text_.empty()) return false;
    item.kind = DrawKind::Text;
    item.color = color();
    item.text = text_;
    item.textStyle = style;
    return true;
}

}  // namespace engine
