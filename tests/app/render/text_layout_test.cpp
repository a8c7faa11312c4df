#include "app/render/text_layout.h"

#include <gtest/gtest.h>

namespace {

using app::LayoutText;
using app::TextBlock;
using engine::TextAnchor;
using engine::TextStyle;

// Every character is half the size wide; a line is the size tall and 1.25 sizes apart.
class FixedWidth : public app::TextMeasure {
  public:
    app::FontMetrics Metrics(int size, engine::FontStyle) override {
        return {static_cast<float>(size), static_cast<float>(size) * 1.25f};
    }
    // Counts bytes, not characters: a Japanese character takes three bytes in UTF-8 and so
    // measures 1.5 sizes, while an ASCII letter measures half a size.
    float Width(std::string_view s, int size, engine::FontStyle) override {
        return static_cast<float>(s.size()) * static_cast<float>(size) / 2;
    }
};

std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const auto& line : block.lines) lines.push_back(line.text);
    return lines;
}

class TextLayout : public testing::Test {
  protected:
    // Reads the style at the time of the call, so a test must change it beforehand.
    TextBlock Set(std::string_view text, float width, float height, float pixelsPerUnit = 1) {
        return LayoutText(text, style, pixelsPerUnit, width, height, measure);
    }
    FixedWidth measure;
    TextStyle style;  // 14 units, upper left, wrapping, truncating
};

TEST_F(TextLayout, WrapsAtSpacesAndKeepsLineBreaks) {
    style.fontSize = 10;  // 5 px a character
    TextBlock block = Set("buy new cars\nnow", 50, 200);
    // "buy new" takes 35 px, but "buy new cars" would take 60 and the width is 50. The line break
    // in the text then starts a line of its own.
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"buy new", "cars", "now"}));
    EXPECT_FLOAT_EQ(block.lines[1].top, 12.5f);
    EXPECT_FLOAT_EQ(block.lines[2].top, 25);
}

TEST_F(TextLayout, BreaksAWordLongerThanTheLine) {
    style.fontSize = 10;
    // At 5 px a character, 30 px holds six, so the twelve letters split evenly.
    EXPECT_EQ(Lines(Set("abcdefghijkl", 30, 200)), (std::vector<std::string>{"abcdef", "ghijkl"}));
}

TEST_F(TextLayout, OverflowKeepsOneLinePerParagraph) {
    style.fontSize = 10;
    style.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    TextBlock block = Set("1,000,000 coins", 20, 200);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"1,000,000 coins"}));
    // Fifteen characters of 5 px: the block reports its true width, though the rectangle is 20
    // wide.
    EXPECT_FLOAT_EQ(block.width, 75);
}

TEST_F(TextLayout, TruncatesLinesThatDoNotFitAndOverflowKeepsThem) {
    style.fontSize = 10;
    // The width of 5 holds one character, which puts each letter on its own line. The second line
    // ends at 22.5 and the third would end at 35.
    EXPECT_EQ(Set("a b c d", 5, 24).lines.size(), 2u)
        << "lines at 0 and 12.5 fit in 24, the one at 25 does not";
    style.verticalOverflow = engine::VerticalWrapMode::Overflow;
    EXPECT_EQ(Set("a b c d", 5, 24).lines.size(), 4u);
}

TEST_F(TextLayout, SizesScaleWithThePixelsPerUnit) {
    style.fontSize = 10;
    TextBlock block = Set("ab", 1000, 1000, 3);
    EXPECT_EQ(block.pixelSize, 30);
    // The size becomes 10 x 3 = 30 px, and two characters of 15 px make 30.
    EXPECT_FLOAT_EQ(block.lines[0].width, 30);
}

TEST_F(TextLayout, BestFitTakesTheLargestSizeThatFits) {
    style.bestFit = true;
    style.minSize = 4;
    style.maxSize = 40;
    style.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    // Ten characters in 100 px: at most 20 px a size; one line of the size in 30 px height.
    EXPECT_EQ(Set("0123456789", 100, 30).pixelSize, 20);
    // Here the height decides: the width would allow 20 px. A single line needs its size alone,
    // not the 1.25 spacing, so 12 px fits exactly.
    EXPECT_EQ(Set("0123456789", 100, 12).pixelSize, 12);
    // Nothing fits: the smallest size, never smaller.
    EXPECT_EQ(Set("0123456789", 1, 1).pixelSize, 4);
}

struct FitCase {
    const char* what;
    std::string text;
    float width, height;
    int size;
    std::vector<std::string> lines;
};

class BestFitWrapping : public TextLayout, public testing::WithParamInterface<FitCase> {};

// Sizes that would split a word are passed over while a smaller one keeps it whole. Splitting is
// accepted when the word does not fit even at minSize.
TEST_P(BestFitWrapping, ShrinksBeforeSplittingAWord) {
    style.bestFit = true;
    style.minSize = 4;
    style.maxSize = 20;
    TextBlock block = Set(GetParam().text, GetParam().width, GetParam().height);
    EXPECT_EQ(block.pixelSize, GetParam().size) << GetParam().what;
    EXPECT_EQ(Lines(block), GetParam().lines) << GetParam().what;
}

// A block of n lines at size s is s + (n - 1) x 1.25 s tall, so three lines take 3.5 s. For the
// Spanish text 12 px would need 42 of the 40 px, which leaves 11. The ten letters at the end need
// 20 px of width even at size 4 and have 10, so they split: at 10 px two fit on a line, and five
// lines take 60 px.
INSTANTIATE_TEST_SUITE_P(
    Words, BestFitWrapping,
    testing::Values(
        // At 17 px "GRAT" / "UIT" would fit the height; the word stays whole at 10 px instead.
        FitCase{"a word shrinks to stay whole", "GRATUIT", 35, 40, 10, {"GRATUIT"}},
        FitCase{"words wrap at spaces first", "SE DESBLOQUEA EN", 60, 40, 11, {"SE", "DESBLOQUEA", "EN"}},
        // Seven characters 1.5 sizes wide: three a line at 13 px; whole on one line only at 5 px.
        FitCase{"Japanese breaks between any characters",
                "\u4eca\u5f8c\u8868\u793a\u3057\u306a\u3044",
                60,
                60,
                13,
                {"\u4eca\u5f8c\u8868", "\u793a\u3057\u306a", "\u3044"}},
        FitCase{"a word too long at the smallest size is split",
                "abcdefghij",
                10,
                100,
                10,
                {"ab", "cd", "ef", "gh", "ij"}}));

TEST(TextLayoutOneLine, AShortTextStaysOnOneLineWhileThatNeedsNoSizeBelowTheGivenOne) {
    // "sell cars now" in 100 x 60: wrapped, 20 px fits as "sell cars" / "now"; on one line, 15 px.
    struct Case {
        // The smallest size at which staying on one line is still preferred to wrapping at a
        // larger size; 0 states no preference.
        float oneLineDownTo;
        int size;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, 20, {"sell cars", "now"}},   // no preference: the largest size, wrapped
        {14, 15, {"sell cars now"}},     // one line at 15 is no smaller than allowed
        {16, 20, {"sell cars", "now"}},  // one line would need 15: it wraps instead
    };
    // The text has 13 characters: 97.5 px wide at size 15 and 104 at 16, so one line in 100 px
    // needs 15. Wrapped at 20, "sell cars" is 90 px wide and the two lines are 45 px tall.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oneLineDownTo);
        FixedWidth measure;
        TextStyle style;
        style.bestFit = true;
        style.minSize = 4;
        style.maxSize = 20;
        style.oneLineDownTo = c.oneLineDownTo;
        TextBlock block = LayoutText("sell cars now", style, 1, 100, 60, measure);
        EXPECT_EQ(block.pixelSize, c.size);
        EXPECT_EQ(Lines(block), c.lines);
    }
}

struct AlignCase {
    TextAnchor anchor;
    float x, top;
};

class TextAlignment : public TextLayout, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PlacesTheBlockInItsRectangle) {
    style.fontSize = 10;
    style.alignment = GetParam().anchor;
    TextBlock block = Set("abcd", 100, 50);  // 20 px wide, 10 px tall
    ASSERT_EQ(block.lines.size(), 1u);
    // The rectangle has 80 px to spare across and 40 down. Left and upper take none of it, centre
    // and middle take half, and right and lower take all.
    EXPECT_FLOAT_EQ(block.lines[0].x, GetParam().x);
    EXPECT_FLOAT_EQ(block.lines[0].top, GetParam().top);
    EXPECT_FLOAT_EQ(block.left, GetParam().x);
    EXPECT_FLOAT_EQ(block.top, GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignment,
                         testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 0},
                                         AlignCase{TextAnchor::UpperRight, 80, 0},
                                         AlignCase{TextAnchor::MiddleCenter, 40, 20},
                                         AlignCase{TextAnchor::LowerCenter, 40, 40},
                                         AlignCase{TextAnchor::LowerRight, 80, 40}));

TEST_F(TextLayout, CentredLinesOfDifferentWidthsShareTheirMiddle) {
    style.fontSize = 10;
    style.alignment = TextAnchor::MiddleCenter;
    TextBlock block = Set("Your earnings are full,\ntime!", 200, 100);
    ASSERT_EQ(block.lines.size(), 2u);
    // The lines are 115 and 25 px wide, so they start at 42.5 and 87.5 and both have their middle
    // at 100.
    EXPECT_FLOAT_EQ(block.lines[0].x + block.lines[0].width / 2, 100);
    EXPECT_FLOAT_EQ(block.lines[1].x + block.lines[1].width / 2, 100);
    EXPECT_FLOAT_EQ(block.width, block.lines[0].width);
}

TEST_F(TextLayout, AnEmptyTextHasOneEmptyLine) {
    TextBlock block = Set("", 100, 100);
    // An empty text still yields a line, so a reader of lines[0] needs no special case.
    ASSERT_EQ(block.lines.size(), 1u);
    EXPECT_EQ(block.width, 0);
}

}  // namespace
