#pragma once
// Setting a text in its rectangle, in screen pixels: line breaks, wrapping at spaces, best fit,
// truncation and alignment. The fonts are behind TextMeasure, so the setting can be checked with
// a fixed-width stand-in.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text_style.h"

namespace app {

struct FontMetrics {
    float height = 0;    // ascent plus descent: the ink box of one line
    float lineSkip = 0;  // from one line's top to the next one's
};

class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual FontMetrics Metrics(int pixelSize, engine::FontStyle style) = 0;
    virtual float Width(std::string_view utf8, int pixelSize, engine::FontStyle style) = 0;
};

struct TextLine {
    std::string text;
    float x = 0, top = 0;  // from the rectangle's top-left corner, y down
    float width = 0;
};

struct TextBlock {
    int pixelSize = 0;
    float lineHeight = 0;  // FontMetrics::height at that size
    std::vector<TextLine> lines;
    // The box around every line, from the rectangle's top-left corner, y down.
    float left = 0, top = 0, width = 0, height = 0;
};

inline constexpr int kMinFontPixels = 1;
inline constexpr int kMaxFontPixels = 400;

// `pixelsPerUnit` turns the style's sizes (local units) into pixels; the rectangle is in pixels.
TextBlock LayoutText(std::string_view text, const engine::TextStyle& style, float pixelsPerUnit,
                     float rectWidth, float rectHeight, TextMeasure& measure);

}  // namespace app
