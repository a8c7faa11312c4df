#include "app/art/sprite_painting.h"

#include <gtest/gtest.h>

#include "app/art/sprite_catalogue.h"

namespace {

using app::art::ArtCache;
using app::art::SpritePainting;

TEST(SpritePainting, EachPictureIsHandedOverOnceAsPaintedWhetherOrNotAWorkerGotToIt) {
    std::vector<std::string> names = app::art::SpriteNames();
    names.resize(10);
    SpritePainting painting(names, ArtCache({}));
    // Taken at once from the back (workers start at the front), then the rest.
    for (size_t i = names.size(); i-- > 0;) {
        ASSERT_TRUE(painting.Has(names[i]));
        std::optional<app::art::Image> image = painting.Take(names[i]);
        ASSERT_TRUE(image.has_value()) << names[i];
        EXPECT_EQ(*image, app::art::PaintSprite(names[i])) << names[i];
        EXPECT_FALSE(painting.Has(names[i]));
        EXPECT_FALSE(painting.Take(names[i]).has_value()) << "handed over twice: " << names[i];
    }
    EXPECT_TRUE(painting.TakeFinished().empty());
    EXPECT_FALSE(painting.Has("no_such_picture"));
    EXPECT_FALSE(painting.Take("no_such_picture").has_value());
}

TEST(SpritePainting, AGameClosedWhileItPaintsDoesNotWaitForTheWholeCatalogue) {
    SpritePainting painting(app::art::SpriteNames(), ArtCache({}));
    EXPECT_TRUE(painting.Has(app::art::SpriteNames().back()));
}  // the workers stop at the picture they are on

}  // namespace
