/*
 * Checks the painted art as a set: the names, sizes and clear borders of the pictures, how far
 * cars differ from one another, and what an unknown name gives. The fixture paints the catalogue
 * once for the suite into a static map, and its tests look pictures up there by name, read-only.
 * The tests without the fixture need no painted map; they call the name functions and PaintSprite
 * directly. Picture checks rest on alpha for what is visible and on alpha-weighted colour for how
 * much two pictures differ.
 */
#include "app/art/sprite_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "app/art/art_cache.h"
#include "app/art/car_art.h"
#include "app/art/sprite_names.h"
#include "support/log_capture.h"

namespace {

using app::art::Image;
using app::art::PaintSprite;
using app::art::SpriteCatalogue;
using app::art::SpriteInfo;

// Painting the whole catalogue is the slow part: the test run keeps it in the cache of painted art.
class Catalogue : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        painted_ = new std::map<std::string, Image>;
        std::vector<std::string> names = app::art::SpriteNames();
        std::vector<Image> images =
            app::art::PaintSprites(names, app::art::ArtCache(app::art::ArtCache::DefaultRoot()));
        // Pairing by index relies on PaintSprites answering in the order of the names it was
        // given.
        for (size_t i = 0; i < names.size(); ++i) (*painted_)[names[i]] = std::move(images[i]);
    }
    // The null after the delete leaves no dangling pointer between suites; a repeated run
    // allocates a new map in SetUpTestSuite.
    static void TearDownTestSuite() {
        delete painted_;
        painted_ = nullptr;
    }
    // at() throws on a name that was not painted, where operator[] would quietly insert an empty
    // picture.
    static const Image& Painted(const std::string& name) { return painted_->at(name); }

  private:
    static std::map<std::string, Image>* painted_;
};
std::map<std::string, Image>* Catalogue::painted_ = nullptr;

// Mean colour difference over the pixels where either picture shows something, 0..255.
double Difference(const Image& a, const Image& b) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Both pictures are read at the same coordinates within a's bounds, so the measure is
        // meant for pictures of equal size.
        for (int x = 0; x < a.width(); ++x) {
            auto p = a.At(x, y), q = b.At(x, y);
            // Background shared by both pictures is left out, or wide empty margins would dilute
            // the mean. A pixel that shows in just one of them still counts, so a changed outline
            // raises the result.
            if (p.a < 128 && q.a < 128) continue;
            // Weighting by alpha keeps the colour stored in a transparent pixel from counting: 200
            // at alpha 255 stays 200, at alpha 0 it becomes 0. Opaque white against nothing
            // therefore differs by the full 255.
            auto premul = [](std::uint8_t c, std::uint8_t alpha) { return c * alpha / 255.0; };
            sum += (std::fabs(premul(p.r, p.a) - premul(q.r, q.a)) +
                    std::fabs(premul(p.g, p.a) - premul(q.g, q.a)) +
                    std::fabs(premul(p.b, p.a) - premul(q.b, q.a))) /
                   3;
            ++count;
        }
    }
    // Two pictures that show nothing give 0 instead of a division by zero, and so fail a check for
    // a minimum difference.
    return count ? sum / count : 0;
}

TEST_F(Catalogue, NamesAreUniqueAndCoverEveryCarAndFieldPicture) {
    std::set<std::string> names;
    // insert() reports false in second when the name is already in the set, which is how a
    // duplicate is found.
    for (const SpriteInfo& info : SpriteCatalogue()) EXPECT_TRUE(names.insert(info.name).second) << info.name;
    for (int level = 0; level < app::art::kCarLevelCount; ++level) {
        EXPECT_TRUE(names.count(app::art::CarIsoSpriteName(level))) << level;
        EXPECT_TRUE(names.count(app::art::CarTopSpriteName(level))) << level;
    }
    // Special cars are addressed by negative levels starting at -1, because 0 is the first
    // ordinary level.
    for (int k = 1; k <= app::art::kSpecialCarCount; ++k) {
        EXPECT_TRUE(names.count(app::art::CarIsoSpriteName(-k))) << -k;
        EXPECT_TRUE(names.count(app::art::CarTopSpriteName(-k))) << -k;
    }
    using namespace app::art::sprite;
    for (std::string_view n :
         {kSpotFree,     kSpotLocked, kSpotHover, kMergeMarker, kGiftWrap,   kCrate,       kCrateShadow,
          kArrowFill,    kArrowEmpty, kBonusSign, kStartLine,   kFinishLine, kButtonGreen, kButtonBlue,
          kButtonOrange, kButtonGrey, kIconCoin,  kIconShop,    kIconSell,   kIconSpeed,   kIconVideo,
          kIconRecall,   kBarBg,      kBarFill,   kStar,        kOrb,        kConfetti,    kSmoke,
          kSpark,        kNoticeBg,   kPanel,     kTruckTop,    kChest0,     kChest1,      kChest2})
        EXPECT_TRUE(names.count(std::string(n))) << n;
    // This compares the counts alone; that the catalogue has no duplicates was settled by the
    // first loop.
    EXPECT_EQ(app::art::SpriteNames().size(), SpriteCatalogue().size());
}

TEST_F(Catalogue, EveryPictureHasItsSizeShowsSomethingAndIsNotCutOffAtTheEdge) {
    for (const SpriteInfo& info : SpriteCatalogue()) {
        const Image& image = Painted(info.name);
        // A wrong size ends the test here, since the border and coverage checks below are only
        // meaningful at the declared size.
        ASSERT_EQ(image.width(), info.width) << info.name;
        ASSERT_EQ(image.height(), info.height) << info.name;
        // More than a twentieth of the area must be visible: a 64 by 64 picture needs over 4096 /
        // 20 = 204 pixels.
        EXPECT_GT(image.CountVisiblePixels(), info.width * info.height / 20) << info.name;
        // The renderer scales and turns pictures: anything touching the border would show a cut.
        int edge = 0;
        // The unary plus turns the alpha into an int, because std::max over a list needs all its
        // values to have one type.
        for (int x = 0; x < image.width(); ++x)
            edge = std::max({edge, +image.At(x, 0).a, +image.At(x, image.height() - 1).a});
        for (int y = 0; y < image.height(); ++y)
            edge = std::max({edge, +image.At(0, y).a, +image.At(image.width() - 1, y).a});
        // A faint fringe below alpha 24 of 255 is tolerated at the border.
        EXPECT_LT(edge, 24) << info.name;
        EXPECT_GE(info.pivotX, 0.0f);
        EXPECT_LE(info.pivotX, 1.0f);
        EXPECT_GE(info.pivotY, 0.0f);
        EXPECT_LE(info.pivotY, 1.0f);
        // The insets from two opposite sides must fit into the shorter side. For a 40 by 64
        // picture an inset of 20 passes (40 < 41) and 21 fails (42 < 41).
        EXPECT_LT(info.sliceInset * 2, std::min(info.width, info.height) + 1) << info.name;
        EXPECT_FALSE(info.about.empty()) << info.name;
    }
}

TEST_F(Catalogue, EveryCarLevelLooksDifferentFromTheLevelBelowIt) {
    // A merge must visibly pay off: each level differs clearly from the one it is made of, and no
    // two cars of the whole catalogue share a picture.
    for (int level = 1; level < app::art::kCarLevelCount; ++level) {
        // The difference is a mean over the visible pixels, so a small changed detail on an
        // otherwise equal car does not reach 20.
        EXPECT_GT(Difference(Painted(app::art::CarIsoSpriteName(level)),
                             Painted(app::art::CarIsoSpriteName(level - 1))),
                  20.0)
            << "level " << level;
        EXPECT_GT(Difference(Painted(app::art::CarTopSpriteName(level)),
                             Painted(app::art::CarTopSpriteName(level - 1))),
                  20.0)
            << "level " << level;
    }
    // Starting at the lowest special car and taking b above a visits each pair once. With 4
    // special cars and 30 levels that is 34 cars and 561 pairs. Here the pictures need only be
    // unequal, not clearly different.
    for (int a = -app::art::kSpecialCarCount; a < app::art::kCarLevelCount; ++a) {
        for (int b = a + 1; b < app::art::kCarLevelCount; ++b) {
            EXPECT_NE(Painted(app::art::CarIsoSpriteName(a)), Painted(app::art::CarIsoSpriteName(b)))
                << a << " " << b;
            EXPECT_NE(Painted(app::art::CarTopSpriteName(a)), Painted(app::art::CarTopSpriteName(b)))
                << a << " " << b;
        }
    }
}

TEST_F(Catalogue, ParkedCarsKeepTheCornerForTheLevelNumberClear) {
    auto clearAround = [](const Image& image) {
        // The anchor is a fraction of the picture's size, so the checked spot moves along with the
        // size.
        int cx = static_cast<int>(app::art::kLevelBadgeAnchorX * static_cast<float>(image.width()));
        int cy = static_cast<int>(app::art::kLevelBadgeAnchorY * static_cast<float>(image.height()));
        int worst = 0;
        // The square is 29 pixels a side, and its most opaque pixel decides. The anchor has to lie
        // at least 14 pixels inside the picture for the square to fit.
        for (int y = cy - 14; y <= cy + 14; ++y)
            for (int x = cx - 14; x <= cx + 14; ++x) worst = std::max(worst, +image.At(x, y).a);
        return worst;
    };
    for (int level = -app::art::kSpecialCarCount; level < app::art::kCarLevelCount; ++level)
        EXPECT_LT(clearAround(Painted(app::art::CarIsoSpriteName(level))), 40) << "level " << level;
}

TEST_F(Catalogue, RacingCarsAreLongerThanWideSoTheyPointAlongTheImage) {
    for (int level = -app::art::kSpecialCarCount; level < app::art::kCarLevelCount; ++level) {
        const Image& image = Painted(app::art::CarTopSpriteName(level));
        // The box starts inside out, so the first solid pixel sets all four sides. If none is
        // found, maxX stays -1 below minX and the assertion after the loops fails.
        int minX = image.width(), maxX = -1, minY = image.height(), maxY = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.At(x, y).a > 200) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        ASSERT_GE(maxX, minX) << level;
        // Only pixels above alpha 200 shape the box, so soft edges and shadows do not stretch it.
        // A car spanning 50 across must span more than 80 down.
        EXPECT_GT(maxY - minY, 1.6 * (maxX - minX)) << "level " << level;
    }
}

TEST(CarSpriteNames, MapLevelsAndSpecialCarsAndClampOutsideTheCatalogue) {
    struct Case {
        int level;
        const char* iso;
        const char* top;
    };
    // Level 30 falls back to 29, the last ordinary car. Negative levels count from -1 to index 0,
    // so -4 gives index 3, and -9 stays at that last special car.
    const Case cases[] = {{0, "car_iso_0", "car_top_0"},        {29, "car_iso_29", "car_top_29"},
                          {30, "car_iso_29", "car_top_29"},     {-1, "car_iso_sp_0", "car_top_sp_0"},
                          {-4, "car_iso_sp_3", "car_top_sp_3"}, {-9, "car_iso_sp_3", "car_top_sp_3"}};
    for (const Case& c : cases) {
        EXPECT_EQ(app::art::CarIsoSpriteName(c.level), c.iso) << c.level;
        EXPECT_EQ(app::art::CarTopSpriteName(c.level), c.top) << c.level;
    }
}

TEST(Placeholder, AnUnknownNameGivesAMagentaChequerAndAWarning) {
    testing_support::LogCapture log;
    for (const char* name : {"car_iso_99", "", "spot"}) {
        Image image = PaintSprite(name);
        EXPECT_EQ(image, app::art::PlaceholderImage()) << name;
        EXPECT_EQ(app::art::FindSprite(name), nullptr) << name;
    }
    // One warning for each of the three PaintSprite calls: neither FindSprite nor PlaceholderImage
    // may log one of its own.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(log.Mentions("car_iso_99"));
    Image placeholder = app::art::PlaceholderImage();
    EXPECT_EQ(placeholder.width(), 64);
    // Two samples eight pixels apart on the top row must fall on different colours of the chequer.
    EXPECT_EQ(placeholder.At(0, 0), (app::art::Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(placeholder.At(8, 0), (app::art::Rgba8{255, 0, 255, 255}));
    EXPECT_EQ(placeholder.CountVisiblePixels(), 64 * 64);
}

}  // namespace
