/*
 * Tests that painted pictures kept on disk come back exactly, and that a damaged, misfit or
 * outdated one is replaced by painting. Each test gets a fresh temporary folder and a cache inside
 * it, and some reach past the cache to alter its files directly. Results are compared with
 * pictures painted without the cache, which serve as the truth.
 */
#include "app/art/art_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "app/art/sprite_catalogue.h"
#include "support/temp_folder.h"

namespace {

using app::art::ArtCache;
using app::art::Image;

// Red follows the column and green the row, so swapped or shifted pixels show up. At 9 by 5 the
// largest values are 56 and 52, well short of wrapping at 256.
Image Pattern(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y, {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13), 40, 200});
    return image;
}

class ArtCacheTest : public testing::Test {
  protected:
    // Must stay above the cache, which is built from this folder's path.
    testing_support::TempFolder folder;
    ArtCache cache{folder.path()};
    // Repeats the cache's own file naming, so it has to change along with it.
    std::filesystem::path FileOf(const std::string& key) const { return cache.folder() / (key + ".rgba"); }
};

TEST_F(ArtCacheTest, APictureAndItsNumbersComeBackAsStored) {
    Image image = Pattern(9, 5);
    cache.Store("sample", image, {1.5f, -2});
    auto back = cache.Load("sample");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->image, image);
    EXPECT_EQ(back->extras, (std::vector<float>{1.5f, -2}));
    EXPECT_FALSE(cache.Load("other").has_value());
    // The folder is named after the art version, so pictures of another version are not found in
    // it.
    EXPECT_EQ(cache.folder().filename(), app::art::ArtVersion());
}

TEST_F(ArtCacheTest, ADamagedFileIsNeverTrusted) {
    // Each entry spoils a whole file in one way. The changed pixel flips a single bit and leaves
    // the length alone, so only a check of the contents can notice it.
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() - 3); }},
        {"a pixel changed", [](std::string& bytes) { bytes[bytes.size() - 5] ^= 0x40; }},
        {"not a picture file", [](std::string& bytes) { bytes[0] = 'X'; }},
        {"longer than it says", [](std::string& bytes) { bytes += "more"; }},
        {"a size past any picture", [](std::string& bytes) { bytes[11] = 0x7f; }},
        {"empty", [](std::string& bytes) { bytes.clear(); }},
    };
    for (const auto& [what, damage] : damages) {
        // Stored afresh for each case, so damages do not add up.
        cache.Store("sample", Pattern(6, 4));
        std::string bytes;
        {
            std::ifstream in(FileOf("sample"), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        damage(bytes);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the load.
        std::ofstream(FileOf("sample"), std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(cache.Load("sample").has_value()) << what;
    }
}

TEST_F(ArtCacheTest, ADamagedOrMisfitSpriteIsPaintedAgainAndStoredWhole) {
    const std::string name = "icon_coin";
    Image painted = app::art::PaintSprite(name);
    EXPECT_EQ(app::art::PaintSpriteCached(name, cache), painted);
    ASSERT_TRUE(cache.Load(name).has_value()) << "kept after painting";

    std::ofstream(FileOf(name), std::ios::binary | std::ios::trunc) << "rubbish";
    // The caller gets the right picture even though the file is unreadable; the next step covers a
    // file that reads well but has the wrong size.
    EXPECT_EQ(app::art::PaintSpriteCached(name, cache), painted);
    cache.Store(name, Pattern(3, 3));  // whole, but not the catalogue's size
    EXPECT_EQ(app::art::PaintSpriteCached(name, cache), painted);
    // Loading directly shows that the misfit was overwritten, not just passed over.
    auto kept = cache.Load(name);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->image, painted);
}

TEST_F(ArtCacheTest, PicturesPaintedOnWorkersMatchThoseOfOneThread) {
    std::vector<std::string> names = app::art::SpriteNames();
    names.resize(12);
    // The unknown name checks that the workers give the same result as a single call for a picture
    // the catalogue lacks, and in the same position.
    names.push_back("no_such_picture");
    std::vector<Image> images = app::art::PaintSprites(names, ArtCache({}));
    ASSERT_EQ(images.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(images[i], app::art::PaintSprite(names[i])) << names[i];
}

TEST_F(ArtCacheTest, PicturesOfOlderArtAreRemoved) {
    std::filesystem::create_directories(folder.path() / "an-older-version");
    // Cleaning happens on construction. The fixture's cache was built before the old folder
    // existed, so a second one is needed here.
    ArtCache again(folder.path());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "an-older-version"));
    EXPECT_TRUE(std::filesystem::exists(again.folder()));
}

TEST_F(ArtCacheTest, ATrackComesBackWhereItWasPaintedAndANewShapeIsPainted) {
    std::vector<app::art::Point> loop{{-2, 2}, {2, 2}, {2, -2}, {-2, -2}};
    app::art::TrackImage first = app::art::PaintTrackCached(loop, 40, {}, cache);
    app::art::TrackImage again = app::art::PaintTrackCached(loop, 40, {}, cache);
    EXPECT_EQ(again.image, first.image);
    EXPECT_EQ(again.originX, first.originX);
    EXPECT_EQ(again.originY, first.originY);
    EXPECT_EQ(again.pixelsPerUnit, first.pixelsPerUnit);
    // Moving one corner must lead to a new painting; a cache that ignored the points would hand
    // back the first track.
    loop[1].y = 3;
    app::art::TrackImage other = app::art::PaintTrackCached(loop, 40, {}, cache);
    EXPECT_EQ(other.image, app::art::PaintTrack(loop, 40).image);
}

}  // namespace
