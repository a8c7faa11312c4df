#pragma once
// How a text is set in its rectangle. The renderer owns the fonts, so it also does the fitting:
// wrapping, best fit and truncation follow these settings.
#include <string>

namespace engine {

// Where content sits in a rectangle; also used by the UI's layout groups.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 0.5 centre, 1 right.
constexpr float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 top, 0.5 middle, 1 bottom (measured downwards, as rows are laid out).
constexpr float VerticalFractionFromTop(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

enum class FontStyle { Normal, Bold, Italic, BoldItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextStyle {
    std::string font;     // empty: the game's default font
    float fontSize = 14;  // in the text's local units (canvas units on a canvas)
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    // Best fit shrinks or grows the size within [minSize, maxSize] until the text fits its rectangle.
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    // With best fit and wrapping: the text stays on one line while that needs no size below this
    // (0: no such preference), and only then wraps.
    float oneLineDownTo = 0;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
