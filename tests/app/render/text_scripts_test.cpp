// Every script the game's languages are written in is drawn: the main font for Latin and Cyrillic,
// the fallback font for the Chinese and Japanese glyphs it lacks, set on one line.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "app/render/text_renderer.h"
#include "platform/translation_tables.h"
#include "render_fixture.h"
#include "scenes/area_data.h"

namespace render_test {
namespace {

class TextScripts : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(texts().ok()) << texts().error();
        ASSERT_TRUE(texts().hasFallback()) << "fonts-droid-fallback is one of the project's packages";
    }
    app::TextRenderer& texts() { return renderer.scene().texts(); }
};

std::string Hex(const std::vector<std::uint32_t>& codepoints) {
    std::ostringstream out;
    for (std::uint32_t c : codepoints)
        out << " U+" << std::hex << std::uppercase << std::setw(4) << std::setfill('0') << c;
    return out.str();
}

TEST_F(TextScripts, EveryShippedTranslationHasEveryGlyph) {
    std::vector<std::string> problems;
    platform::TranslationTables tables =
        platform::TranslationTables::Load(scenes::AssetsFolder() / "translations", problems);
    ASSERT_GE(tables.Codes().size(), 10u);
    for (const std::string& code : tables.Codes())
        for (const auto& [english, text] : *tables.TableOf(code))
            for (engine::FontStyle style : {engine::FontStyle::Normal, engine::FontStyle::Bold}) {
                std::vector<std::uint32_t> missing = texts().MissingGlyphs(text, style);
                EXPECT_TRUE(missing.empty()) << code << ": \"" << text << "\" lacks" << Hex(missing);
            }
}

TEST_F(TextScripts, GlyphsTheMainFontLacksComeFromTheFallbackOnTheSameLine) {
    auto runs = texts().Runs("Level 空きスペース ok", 20, engine::FontStyle::Bold);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Level ");
    EXPECT_EQ(runs[1].text, "空きスペース");
    EXPECT_EQ(runs[2].text, " ok");
    EXPECT_EQ(runs[0].font, runs[2].font);
    EXPECT_NE(runs[0].font, runs[1].font);
    EXPECT_EQ(texts().Runs("Нет места", 20, engine::FontStyle::Bold).size(), 1u)
        << "Cyrillic is the main font's";
    float wide = texts().Width("空きスペース", 20, engine::FontStyle::Bold);
    EXPECT_GT(wide, 6 * 14.0f) << "six full-width glyphs";
}

TEST_F(TextScripts, ManySizesOfAMixedTextKeepTheirFontsWhileTheyAreSet) {
    // Each size of a mixed text opens the main font and the fallback: more fonts than the renderer
    // keeps, and an odd count first, so a clear-out would fall between the two of one text.
    texts().Width("ok", 300, engine::FontStyle::Normal);
    for (int size = 8; size < 120; ++size)
        EXPECT_GT(texts().Width("空き ok", size, engine::FontStyle::Bold), 0) << size;
    engine::TextStyle style;
    style.bestFit = true;
    style.minSize = 4;
    style.maxSize = 200;
    for (int box = 20; box < 400; box += 7)
        EXPECT_NE(
            texts().Render("空きスペース ok", style, 1, static_cast<float>(box) * 3, static_cast<float>(box)),
            nullptr);
}

}  // namespace
}  // namespace render_test
