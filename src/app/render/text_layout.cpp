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

struct Setter {
    const engine::TextStyle& style;
    TextMeasure& measure;
    int size;

    float Width(std::string_view s) const { return measure.Width(s, size, style.fontStyle); }

    // Splits a word too long for any line at character boundaries.
    void BreakWord(std::string_view word, float maxWidth, std::vector<std::string>& out,
                   std::string& current) const {
        size_t i = 0;
        while (i < word.size()) {
            size_t n = std::min(Utf8CharLength(static_cast<unsigned char>(word[i])), word.size() - i);
            std::string candidate = current + std::string(word.substr(i, n));
            if (!current.empty() && Width(candidate) > maxWidth) {
                out.push_back(current);
                current.assign(word.substr(i, n));
            } else {
                current = std::move(candidate);
            }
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
        if (!current.empty() || !any) out.push_back(std::move(current));
    }
};

struct Attempt {
    std::vector<std::string> lines;
    FontMetrics metrics;
    float widest = 0;
    float step = 0;
    float Height() const {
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
    for (const std::string& line : a.lines) a.widest = std::max(a.widest, setter.Width(line));
    return a;
}

int ToPixels(float units, float pixelsPerUnit) {
    float px = std::round(units * pixelsPerUnit);
    if (!std::isfinite(px)) return kMinFontPixels;
    return std::clamp(static_cast<int>(px), kMinFontPixels, kMaxFontPixels);
}

}  // namespace

TextBlock LayoutText(std::string_view text, const engine::TextStyle& style, float pixelsPerUnit,
                     float rectWidth, float rectHeight, TextMeasure& measure) {
    int size = ToPixels(style.fontSize, pixelsPerUnit);
    Attempt attempt;
    if (style.bestFit) {
        // The largest size in [minSize, maxSize] at which the whole text fits; the smallest if none does.
        int low = ToPixels(std::min(style.minSize, style.maxSize), pixelsPerUnit);
        int high = ToPixels(std::max(style.minSize, style.maxSize), pixelsPerUnit);
        auto fits = [&](const Attempt& a) {
            return a.Height() <= rectHeight + 0.5f && a.widest <= rectWidth + 0.5f;
        };
        size = low;
        attempt = Try(text, style, measure, low, rectWidth);
        while (low < high) {
            int mid = (low + high + 1) / 2;
            Attempt candidate = Try(text, style, measure, mid, rectWidth);
            if (fits(candidate)) {
                low = mid;
                size = mid;
                attempt = std::move(candidate);
            } else {
                high = mid - 1;
            }
        }
    } else {
        attempt = Try(text, style, measure, size, rectWidth);
    }

    if (style.verticalOverflow == VerticalWrapMode::Truncate) {
        size_t keep = 0;
        float slack = attempt.metrics.height * kTruncateSlack;
        while (keep < attempt.lines.size() &&
               attempt.step * static_cast<float>(keep) + attempt.metrics.height <= rectHeight + slack)
            ++keep;
        attempt.lines.resize(keep);
    }

    TextBlock block;
    block.pixelSize = size;
    block.lineHeight = attempt.metrics.height;
    float blockHeight = attempt.Height();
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
