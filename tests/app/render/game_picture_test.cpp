// Pictures of the real game, drawn headless: `carmerge --screenshot` on a fresh game, and a bought
// car showing where its parking spot is.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "app/art/png_file.h"
#include "app/render/offscreen_renderer.h"
#include "app/render/screenshot_runner.h"
#include "app/render/sprite_textures.h"
#include "app/scenarios/scenario_fixture.h"
#include "engine/input/pointer_driver.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "support/temp_folder.h"

namespace {

using app::art::Image;
using app::art::Rgba8;

// Looks at every second pixel in both directions, about a quarter of the picture, and packs red,
// green and blue into one integer for the set to tell apart. Alpha is left out, so pixels that
// differ in nothing else count as one colour.
int DistinctColours(const Image& image) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            Rgba8 p = image.At(x, y);
            colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 |
                           p.b);
        }
    return static_cast<int>(colours.size());
}

TEST(GameScreenshot, AFreshGameIsAPortraitPictureWithTheFieldAndTheHud) {
    testing_support::TempFolder folder;
    app::Options options;
    options.mode = app::Mode::Screenshot;
    options.seed = 1;
    options.dataDir = (folder.path() / "data").string();
    options.screenshotFile = (folder.path() / "fresh.png").string();
    options.frames = 60;  // past the splash, which fades as the first area comes
    std::ostringstream out, err;
    ASSERT_EQ(app::RunScreenshot(options, out, err), 0) << err.str();

    Image shot = app::art::LoadPng(options.screenshotFile);
    ASSERT_EQ(shot.width(), 540);
    ASSERT_EQ(shot.height(), 960);
    EXPECT_GT(DistinctColours(shot), 200) << "not a blank or flat picture";
    // The grass covers much of the field, but far from all of it.
    Rgba8 grass = shot.At(270, 700);
    // The pixel above is taken as the grass colour and must be matched exactly, so it has to lie
    // on bare ground for this seed.
    int onGrass = 0, total = 0;
    for (int y = 0; y < 960; y += 4)
        for (int x = 0; x < 540; x += 4, ++total) onGrass += shot.At(x, y) == grass;
    // Steps of 4 give 240 rows of 135 samples, 32400 in all, so the count must lie between 6480
    // and 29160.
    EXPECT_GT(onGrass, total / 5);
    EXPECT_LT(onGrass, total * 9 / 10);
    // The balance ("1,000") is written in white at the top.
    int white = 0;
    for (int y = 10; y < 80; ++y)
        for (int x = 180; x < 380; ++x) {
            Rgba8 p = shot.At(x, y);
            white += p.r > 230 && p.g > 230 && p.b > 230;
        }
    EXPECT_GT(white, 100);
}

TEST(GameScreenshot, AFileThatCannotBeWrittenFailsWithAReason) {
    testing_support::TempFolder folder;
    app::Options options;
    options.mode = app::Mode::Screenshot;
    options.dataDir = (folder.path() / "data").string();
    // The folder "missing" is never made, so the picture cannot be saved there.
    options.screenshotFile = (folder.path() / "missing" / "shot.png").string();
    std::ostringstream out, err;
    EXPECT_EQ(app::RunScreenshot(options, out, err), 1);
    EXPECT_NE(err.str().find("shot.png"), std::string::npos) << err.str();
}

class GamePicture : public scenario::ScenarioTest {};

// Red pixels (the first car is red) around a spot's place on screen.
int RedAround(const Image& image, engine::Vec2 screen) {
    int red = 0;
    // Screen points count y from the bottom and picture rows from the top, so y is turned over: a
    // screen y of 300 becomes row 660.
    int cx = static_cast<int>(screen.x), cy = 960 - static_cast<int>(screen.y);
    for (int y = cy - 35; y < cy + 35; ++y)
        for (int x = cx - 35; x < cx + 35; ++x) {
            // Clamping keeps the 70 by 70 square readable at the picture's edge; edge pixels may
            // then be counted more than once.
            Rgba8 p = image.At(std::clamp(x, 0, 539), std::clamp(y, 0, 959));
            red += p.r > 150 && p.g < 90 && p.b < 90;
        }
    return red;
}

TEST_F(GamePicture, ABoughtCarIsDrawnOverItsSpot) {
    Start();
    app::RegisterArtSizes(*world);
    app::OffscreenRenderer renderer(540, 960);
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    game::ParkingSpot* spot = game::ParkingController::Instance->GetParkingSpotById(0);
    ASSERT_NE(spot, nullptr);
    engine::Vec2 onScreen = engine::Camera::main(*world)->WorldToScreenPoint(spot->transform().position());

    renderer.Draw(*world);
    // This is the baseline, so red that was already near the spot is not taken for the car.
    int before = RedAround(renderer.Capture(), onScreen);
    Run("tap buy");
    Run("frames 60");
    // Makes sure the purchase landed in spot 0, the one being measured, before its pixels are
    // judged.
    ASSERT_TRUE(Spot(0)["taken"].get<bool>());
    renderer.Draw(*world);
    int after = RedAround(renderer.Capture(), onScreen);
    // The square holds 4900 pixels, so a rise of more than 300 asks for a visible car, not for a
    // full square.
    EXPECT_GT(after, before + 300) << "before " << before << ", after " << after;
}

// A car held over the sell button is drawn over the button, so the player sees what is sold.
TEST_F(GamePicture, ADraggedCarIsDrawnOverTheHud) {
    Start();
    Run("tap buy");
    Run("seconds 1");
    game::Car* car = game::ParkingController::Instance->GetParkingSpotById(0)->CurrCar();
    ASSERT_NE(car, nullptr);
    engine::GameObject* sell = world->Find("SellButton");
    ASSERT_NE(sell, nullptr);
    engine::PointerDriver driver(*world, session->loop());
    driver.PressAtWorld(car->transform().position());
    session->loop().Frames(1);
    // Both ends are in screen pixels, so the points between them can be worked out directly.
    engine::Vec2 from = driver.pointer().WorldToScreen(car->transform().position());
    engine::Vec2 to = sell->GetComponent<engine::RectTransform>()->screenRect().Center();
    // Ten equal moves with a frame after each let the game follow the drag; at i = 10 the factor
    // is 1 and the pointer is on the button's centre.
    for (int i = 1; i <= 10; ++i) {
        driver.MoveTo(from + (to - from) * (static_cast<float>(i) / 10));
        session->loop().Frames(1);
    }
    // The list is taken while the car is still held, because letting go ends the state being
    // tested.
    engine::DrawList list = engine::CollectDrawList(*world);
    // Gives the index of the item a component produced. Later items are painted over earlier ones,
    // so the larger index is on top. The search covers the world list alone: a component drawn
    // through the overlay gives -1 and stops the test at the checks below.
    auto at = [&](const engine::Component* source) {
        for (size_t i = 0; i < list.world.size(); ++i)
            if (list.world[i].source == source) return static_cast<int>(i);
        return -1;
    };
    int carAt = at(car->SR.get()), buttonAt = at(sell->GetComponent<engine::Image>());
    ASSERT_GE(carAt, 0);
    ASSERT_GE(buttonAt, 0);
    EXPECT_GT(carAt, buttonAt);
    driver.ReleaseAt(to);
    session->loop().Frames(1);
}

}  // namespace
