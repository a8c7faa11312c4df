// Texts drawn with the DejaVu fonts: ink where the text is set, none outside, and glyphs made at
// the size they take on screen.
#include <gtest/gtest.h>

#include "app/render/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// Bounds and count of the light pixels `FindInk` meets, both ends inclusive, so rows 90 to 103
// make a `Height` of 14. With no pixel found the bounds keep their impossible start values and
// `CentreX` and `Height` mean nothing, so look at `count` first.
struct Ink {
    int count = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    float CentreX() const { return (static_cast<float>(minX) + static_cast<float>(maxX)) / 2; }
    int Height() const { return maxY - minY + 1; }
};

// Pixels clearly lighter than the green background.
Ink FindInk(const app::art::Image& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            Rgba8 p = image.At(x, y);
            // The background is (0,128,0), so green tells nothing; a pixel counts only when red
            // and blue both reach 128. White text passes, while pure red text fails on its blue.
            if (p.r < 128 || p.b < 128) continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    return ink;
}

class TextRenderTest : public RenderTest {
  protected:
    // A fatal failure here makes gtest skip the test body, so no test goes on to look for ink
    // without its fonts.
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(renderer.scene().texts().ok()) << renderer.scene().texts().error();
    }
    // A text in a 100×40 box in the middle of a canvas scaled from the 540×960 reference.
    engine::Text* AddText(const std::string& value, engine::TextAnchor alignment, float size = 20) {
        engine::GameObject* canvasObject = engine::CreateCanvas(world, "HUD");
        // The reference equals the picture's own size, so one canvas unit is one pixel in the
        // 108×192 picture. The centred 100×40 box then starts at x (108 - 100) / 2 = 4 and y (192
        // - 40) / 2 = 76.
        canvasObject->GetComponent<engine::Canvas>()->referenceResolution = {kWidth, kHeight};
        engine::GameObject* box =
            engine::CreateUiObject(world, "label", &canvasObject->transform(), {100, 40});
        auto* text = box->AddComponent<engine::Text>(value);
        text->style.fontSize = size;
        text->style.fontStyle = engine::FontStyle::Bold;
        text->style.alignment = alignment;
        world.Step(1.0f / 60);
        return text;
    }
};

TEST_F(TextRenderTest, InkStaysInsideTheTextsBoxAndFollowsItsAlignment) {
    engine::Text* text = AddText("88", engine::TextAnchor::MiddleLeft);
    Ink left = FindInk(Draw());
    // Fatal, because the bounds checked below are only start values when nothing was drawn.
    ASSERT_GT(left.count, 30) << "the text is drawn";
    // The box spans x 4..104 and y 76..116 of the picture.
    EXPECT_GE(left.minX, 4);
    EXPECT_LE(left.maxX, 104);
    EXPECT_GE(left.minY, 76);
    EXPECT_LE(left.maxY, 116);
    EXPECT_LT(left.CentreX(), 30);

    // Set on the style with no world step in between, so the next draw itself has to notice the
    // new alignment.
    text->style.alignment = engine::TextAnchor::MiddleRight;
    Ink right = FindInk(Draw());
    // 78 mirrors the 30 used above about the picture's middle, x 54.
    EXPECT_GT(right.CentreX(), 78);
    EXPECT_NEAR(right.count, left.count, left.count / 10) << "the same glyphs, moved";
}

TEST_F(TextRenderTest, TheColourOfTheTextIsApplied) {
    AddText("88", engine::TextAnchor::MiddleCenter)->SetColor({1, 0, 0, 1});
    Draw();
    // This alone would also hold if no text were drawn at all, so the red pixels in the box are
    // counted as well.
    EXPECT_EQ(FindInk(picture).count, 0) << "no white ink";
    int red = 0;
    for (int y = 76; y < 116; ++y)
        for (int x = 4; x < 104; ++x) red += Near(picture.At(x, y), kRed, 30);
    EXPECT_GT(red, 30);
}

TEST_F(TextRenderTest, GlyphsAreMadeAtTheSizeTheyTakeOnScreen) {
    AddText("8", engine::TextAnchor::MiddleCenter, 30);
    int small = FindInk(Draw()).Height();
    // The same world at 216×384: the canvas keeps its 108×192 reference, so the text takes twice
    // the pixels. This renderer also has its own text cache, checked at the end.
    app::OffscreenRenderer twice(kWidth * 2, kHeight * 2);
    twice.Draw(world);
    int large = FindInk(twice.Capture()).Height();
    // A stretched small picture would be blurred; here the large one has its own crisp edges.
    EXPECT_NEAR(static_cast<float>(large) / static_cast<float>(small), 2.0f, 0.25f);
    app::art::Image big = twice.Capture();
    int crisp = 0;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) crisp += Near(big.At(x, y), kWhite, 8);
    // Only pixels within 8 of pure white count, which leaves out the blended edges.
    EXPECT_GT(crisp, 100) << "solid glyph pixels at the large size";
    EXPECT_GT(twice.scene().texts().cachedCount(), 0u);
}

TEST_F(TextRenderTest, TextsThatNoLongerShowLeaveTheCache) {
    engine::Text* text = AddText("1", engine::TextAnchor::MiddleCenter);
    // Each pass shows a different string and draws it, so every earlier one is stale by the next
    // pass.
    for (int i = 0; i < 300; ++i) {
        text->SetText(std::to_string(i));
        renderer.Draw(world);
    }
    size_t cached = renderer.scene().texts().cachedCount();
    // The limit is soft: the text just drawn may come on top of a full cache.
    EXPECT_LE(cached, app::TextRenderer::kSoftLimit + 1);
    EXPECT_GE(cached, 1u);
}

}  // namespace
}  // namespace render_test
