#pragma once
// A text set in its rectangle. The renderer owns the fonts and does the setting (wrapping, best
// fit, truncation) by the style.
#include <string>

#include "engine/render/text_style.h"
#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
  public:
    Text() = default;
    explicit Text(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    // Set when the text is made: the window redraws for a change of the text, not of its style
    // alone (a style changed later shows with the next change on screen).
    TextStyle style;

    bool Describe(DrawItem& item) override;

  private:
    std::string text_;
};

}  // namespace engine
