/*
 * Breaks a text into lines, picks a pixel size and places each line in a rectangle. LayoutText
 * drives it: Try sets the whole text at one size and measures it, and BestFit repeats Try in a
 * binary search when the style asks for a fitted size. Lines beyond the rectangle may then be cut,
 * and the rest are aligned as one block. The widths used for wrapping and for the final positions
 * come from the same TextMeasure, so the two agree.
 */
#include "app/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using engine::HorizontalWrapMode;
using engine::VerticalWrapMode;

// A line whose ink pokes out of the rectangle by less than this share of its height still shows:
// fonts' boxes include room for accents that plain texts never use.
constexpr float kTruncateSlack = 0.15f;

size_t Utf8CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte stands alone
}

// Chinese and Japanese are written without spaces: a line may break beside any of their
// characters (ideographs, kana, full-width punctuation). Anywhere else a break inside a word
// splits it ("GRATUIT" as "GRAT" and "UIT").
bool BreaksAnywhere(std::string_view character) {
    if (character.size() != 3) return false;  // the ranges below are all three bytes long
    // Joins the 4, 6 and 6 payload bits of a three-byte UTF-8 sequence: E4 B8 AD gives 0x4000 +
    // 0xE00 + 0x2D = 0x4E2D, which lies in the first range.
    unsigned code = (static_cast<unsigned char>(character[0]) & 0x0Fu) << 12 |
                    (static_cast<unsigned char>(character[1]) & 0x3Fu) << 6 |
                    (static_cast<unsigned char>(character[2]) & 0x3Fu);
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

struct Setter {
    const engine::TextStyle& style;
    TextMeasure& measure;
    int size;
    // Set when a break falls inside a word. It is mutable because the const methods record it; Try
    // copies it out for BestFit.
    mutable bool splitAWord = false;

    float Width(std::string_view s) const { return measure.Width(s, size, style.fontStyle); }

    // Splits a word too long for any line at character boundaries.
    void BreakWord(std::string_view word, float maxWidth, std::vector<std::string>& out,
                   std::string& current) const {
        size_t i = 0;
        std::string_view previous;
        while (i < word.size()) {
            // The length is capped at what is left, so a character cut short at the end cannot run
            // past the word.
            size_t n = std::min(Utf8CharLength(static_cast<unsigned char>(word[i])), word.size() - i);
            std::string_view character = word.substr(i, n);
            std::string candidate = current + std::string(character);
            // An empty line takes its character whatever the width, so the loop moves on even if
            // one character is wider than the line.
            if (!current.empty() && Width(candidate) > maxWidth) {
                if (!BreaksAnywhere(previous) && !BreaksAnywhere(character)) splitAWord = true;
                out.push_back(current);
                current.assign(character);
            } else {
                current = std::move(candidate);
            }
            previous = character;
            i += n;
        }
    }

    std::vector<std::string> Lines(std::string_view text, float maxWidth) const {
        std::vector<std::string> out;
        size_t start = 0;
        while (true) {
            size_t end = text.find('\n', start);
            std::string_view paragraph =
                text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
            // Text with "\r\n" line ends would otherwise have the '\r' measured and kept in the
            // line.
            if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
            if (style.horizontalOverflow == HorizontalWrapMode::Overflow) {
                out.emplace_back(paragraph);
            } else {
                Wrap(paragraph, maxWidth, out);
            }
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        return out;
    }

    // Works greedily: a word joins the current line if the result still fits, otherwise it starts
    // the next one. Leading spaces vanish and a run of spaces between words becomes one.
    void Wrap(std::string_view paragraph, float maxWidth, std::vector<std::string>& out) const {
        std::string current;
        size_t i = 0;
        bool any = false;
        while (i < paragraph.size()) {
            size_t spaceEnd = paragraph.find_first_not_of(' ', i);
            if (spaceEnd == std::string_view::npos) break;
            size_t wordEnd = paragraph.find(' ', spaceEnd);
            if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
            std::string_view word = paragraph.substr(spaceEnd, wordEnd - spaceEnd);
            std::string joined = current.empty() ? std::string(word) : current + " " + std::string(word);
            if (Width(joined) <= maxWidth) {
                current = std::move(joined);
            } else {
                if (!current.empty()) out.push_back(std::move(current));
                current.clear();
                if (Width(word) <= maxWidth)
                    current.assign(word);
                else
                    BreakWord(word, maxWidth, out, current);
            }
            any = true;
            i = wordEnd;
        }
        // A paragraph without words still gives one empty line, so blank lines keep their height.
        if (!current.empty() || !any) out.push_back(std::move(current));
    }
};

struct Attempt {
    std::vector<std::string> lines;
    FontMetrics metrics;
    float widest = 0;
    float step = 0;
    bool splitAWord = false;
    float Height() const {
        // The step runs from one line top to the next and the last line adds its full height:
        // three lines with step 20 and height 24 make 64.
        return lines.empty() ? 0 : step * static_cast<float>(lines.size() - 1) + metrics.height;
    }
};

Attempt Try(std::string_view text, const engine::TextStyle& style, TextMeasure& measure, int size,
            float maxWidth) {
    Setter setter{style, measure, size};
    Attempt a;
    a.lines = setter.Lines(text, maxWidth);
    a.metrics = measure.Metrics(size, style.fontStyle);
    a.step = a.metrics.lineSkip * style.lineSpacing;
    a.splitAWord = setter.splitAWord;
    for (const std::string& line : a.lines) a.widest = std::max(a.widest, setter.Width(line));
    return a;
}

int ToPixels(float units, float pixelsPerUnit) {
    float px = std::round(units * pixelsPerUnit);
    // Infinity and NaN have no integer value, so they give the smallest size.
    if (!std::isfinite(px)) return kMinFontPixels;
    return std::clamp(static_cast<int>(px), kMinFontPixels, kMaxFontPixels);
}

struct Fitted {
    Attempt attempt;
    int size = 0;
    bool fits = false;
};

// The largest size in [low, high] at which the whole text fits, its words whole ("122,592K"
// shrinks rather than leave its "K" on a line of its own); failing that, the largest at which it
// fits at all; the smallest if none does.
Fitted BestFit(std::string_view text, const engine::TextStyle& style, TextMeasure& measure, int low, int high,
               float rectWidth, float rectHeight) {
    auto fits = [&](const Attempt& a, bool wholeWords) {
        return a.Height() <= rectHeight + 0.5f && a.widest <= rectWidth + 0.5f &&
               !(wholeWords && a.splitAWord);
    };
    // The lowest size is the answer if nothing fits; `fits` then stays false, which LayoutText
    // uses to fall back from the one-line try.
    Fitted best{Try(text, style, measure, low, rectWidth), low, false};
    for (bool wholeWords : {true, false}) {
        int from = low, to = high;
        bool found = false;
        while (from < to) {
            // Rounding up keeps the search moving: with from 15 and to 16 it tries 16, where
            // rounding down would try 15 for ever. Halving relies on larger sizes failing once a
            // size is too large.
            int mid = (from + to + 1) / 2;
            Attempt candidate = Try(text, style, measure, mid, rectWidth);
            if (fits(candidate, wholeWords)) {
                from = mid;
                best.size = mid;
                best.attempt = std::move(candidate);
                found = true;
            } else {
                to = mid - 1;
            }
        }
        // The loop starts above `low`, so when it finds nothing the attempt made at `low` still
        // has to be checked.
        if (found || fits(best.attempt, wholeWords)) {
            best.fits = true;
            break;
        }
    }
    return best;
}

}  // namespace

TextBlock LayoutText(std::string_view text, const engine::TextStyle& style, float pixelsPerUnit,
                     float rectWidth, float rectHeight, TextMeasure& measure) {
    int size = ToPixels(style.fontSize, pixelsPerUnit);
    Attempt attempt;
    if (style.bestFit) {
        int low = ToPixels(std::min(style.minSize, style.maxSize), pixelsPerUnit);
        int high = ToPixels(std::max(style.minSize, style.maxSize), pixelsPerUnit);
        Fitted fitted;
        // A short text reads better on one line a little smaller than broken over two.
        if (style.oneLineDownTo > 0 && style.horizontalOverflow == HorizontalWrapMode::Wrap) {
            engine::TextStyle oneLine = style;
            oneLine.horizontalOverflow = HorizontalWrapMode::Overflow;
            // With low 10, high 40 and a one-line limit of 30 pixels, sizes 30 to 40 are tried
            // unwrapped first; if none fits, the search below wraps the text at 10 to 40.
            int from = std::clamp(ToPixels(style.oneLineDownTo, pixelsPerUnit), low, high);
            fitted = BestFit(text, oneLine, measure, from, high, rectWidth, rectHeight);
        }
        if (!fitted.fits) fitted = BestFit(text, style, measure, low, high, rectWidth, rectHeight);
        size = fitted.size;
        attempt = std::move(fitted.attempt);
    } else {
        attempt = Try(text, style, measure, size, rectWidth);
    }

    if (style.verticalOverflow == VerticalWrapMode::Truncate) {
        size_t keep = 0;
        float slack = attempt.metrics.height * kTruncateSlack;
        // Counts the lines whose bottom stays inside the rectangle plus the slack. With height 24,
        // step 20 and a rectangle 60 high, the limit is 63.6: bottoms at 24 and 44 pass, 64 does
        // not, so two lines stay.
        while (keep < attempt.lines.size() &&
               attempt.step * static_cast<float>(keep) + attempt.metrics.height <= rectHeight + slack)
            ++keep;
        attempt.lines.resize(keep);
    }

    TextBlock block;
    block.pixelSize = size;
    block.lineHeight = attempt.metrics.height;
    float blockHeight = attempt.Height();
    // Height was taken after the cut, so only the remaining lines are aligned. A block taller than
    // the rectangle makes the spare space negative, and a fraction above 0 then moves its top
    // above the rectangle.
    float top = (rectHeight - blockHeight) * engine::VerticalFractionFromTop(style.alignment);
    float h = engine::HorizontalFraction(style.alignment);
    Setter setter{style, measure, size};
    float minX = 0, maxX = 0;
    for (size_t i = 0; i < attempt.lines.size(); ++i) {
        TextLine line;
        line.text = std::move(attempt.lines[i]);
        line.width = setter.Width(line.text);
        line.x = (rectWidth - line.width) * h;
        line.top = top + attempt.step * static_cast<float>(i);
        // The first line sets both bounds; starting from 0 would stretch the box to the left edge
        // when the lines are centred or set right.
        if (i == 0 || line.x < minX) minX = line.x;
        if (i == 0 || line.x + line.width > maxX) maxX = line.x + line.width;
        block.lines.push_back(std::move(line));
    }
    if (!block.lines.empty()) {
        block.left = minX;
        block.top = top;
        block.width = maxX - minX;
        block.height = blockHeight;
    }
    return block;
}

}  // namespace app
