// The real window loop under SDL's offscreen video driver: events go through SDL's queue as the
// desktop's would.
#include "app/window/game_window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/pointer_input.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/wheel_scroll.h"
#include "platform/demo_ad_network.h"
#include "platform/preferences.h"
#include "support/log_capture.h"
#include "support/recorder.h"
#include "support/temp_folder.h"

namespace {

using app::WindowEvent;
using testing_support::Journal;

// Counts exact matches only: "game.Pause:1" is not counted for "game.Pause".
int Count(const Journal& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// Holds one world with a recorder in it, and the options for a window of 270 x 480. A test changes
// the options first and then calls Open; the window is a local of the test, so it is gone before
// the world it refers to.
class GameWindowTest : public testing::Test {
  protected:
    GameWindowTest() {
        // A window without a display: SDL's dummy video driver (the offscreen one loads EGL and the
        // desktop bus, whose leftovers the leak checker reports) and the software renderer.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Both variables have to be set before SDL starts up, which is why they are set here and
        // not in the tests. The final 1 overwrites an existing value, so a test that unsets one
        // does not affect the next.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        world.CreateObject("game")->AddComponent<testing_support::Recorder>(journal, "game");
        // Drops whatever the recorder wrote while it was being attached, so the tests see only
        // what the window causes.
        journal.clear();
        options.width = 270;
        options.height = 480;
        options.capFrameRate = false;
        options.paintAllSprites = false;
    }
    // Reports a failed window but still returns it, since a method with a result cannot use
    // ASSERT. The tests therefore assert ok() themselves before they run the loop.
    std::unique_ptr<app::GameWindow> Open() {
        auto window = std::make_unique<app::GameWindow>(world, options);
        EXPECT_TRUE(window->ok()) << window->error();
        return window;
    }
    Journal journal;  // outlives the world, whose objects write into it until they go
    engine::World world;
    app::WindowOptions options;
};

TEST_F(GameWindowTest, NoFramesRunWhileMinimisedAndTheNoticesComeInOrder) {
    auto window = Open();
    ASSERT_TRUE(window->ok());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(window->RunOnce());
    EXPECT_EQ(window->framesStepped(), 3);
    EXPECT_EQ(Count(journal, "game.Update"), 3);

    // Posting only queues the event; it takes effect in the next RunOnce. The first of the five
    // turns below must already step no frame.
    window->PostWindowEvent(WindowEvent::Minimized);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(window->RunOnce());
    EXPECT_EQ(window->framesStepped(), 3);
    EXPECT_EQ(Count(journal, "game.Update"), 3) << "no game frame in the background";

    window->PostWindowEvent(WindowEvent::Restored);
    ASSERT_TRUE(window->RunOnce());
    EXPECT_EQ(window->framesStepped(), 4);
    // The journal also holds the Update entries, so the pause and focus notices are filtered out,
    // in their order, before comparing. Pause comes before the loss of focus, and on the way back
    // the pause is lifted before focus returns.
    Journal notices;
    for (const std::string& entry : journal)
        if (entry.find("Pause") != std::string::npos || entry.find("Focus") != std::string::npos)
            notices.push_back(entry);
    EXPECT_EQ(notices, (Journal{"game.Pause:1", "game.Focus:0", "game.Pause:0", "game.Focus:1"}));
}

TEST_F(GameWindowTest, AnUnfocusedWindowKeepsSteppingAndClosingEndsTheLoopOnce) {
    auto window = Open();
    ASSERT_TRUE(window->ok());
    int closes = 0;
    window->onClose = [&closes] { ++closes; };
    window->PostWindowEvent(WindowEvent::FocusLost);
    ASSERT_TRUE(window->RunOnce());
    EXPECT_EQ(window->framesStepped(), 1);
    // Out of focus the target drops to 15 frames a second, but frames still run, unlike when
    // minimised.
    EXPECT_EQ(window->lifecycle().framesPerSecond(), 15);

    window->PostWindowEvent(WindowEvent::CloseRequested);
    EXPECT_FALSE(window->RunOnce());
    // A second turn after closing must answer false again without calling onClose a second time.
    EXPECT_FALSE(window->RunOnce());
    EXPECT_EQ(closes, 1);
    // Still the one frame from before: the turn that handles the close request steps none.
    EXPECT_EQ(window->framesStepped(), 1);
}

// framesStepped counts the turns in which the game ran and framesShown those in which the window
// was drawn; the test tells them apart.
TEST_F(GameWindowTest, AFrameThatLooksTheSameIsNotDrawnAgain) {
    auto window = Open();
    ASSERT_TRUE(window->ok());
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(window->RunOnce());
    EXPECT_EQ(window->framesStepped(), 4);
    EXPECT_EQ(window->framesShown(), 1) << "an empty world looks the same every frame";

    // A new sprite changes the picture, so exactly one more frame is drawn.
    world.CreateObject("sign")->AddComponent<engine::SpriteRenderer>("spot_free", engine::Vec2{1, 1});
    ASSERT_TRUE(window->RunOnce());
    EXPECT_EQ(window->framesShown(), 2);
    // Both events are queued before a single turn, so the window goes to the background and
    // returns within it. The picture is the same as before, so only the return can account for the
    // third drawing.
    window->PostWindowEvent(WindowEvent::Minimized);
    window->PostWindowEvent(WindowEvent::Restored);
    ASSERT_TRUE(window->RunOnce());
    EXPECT_EQ(window->framesShown(), 3) << "back from the background, the window is drawn again";
}

TEST_F(GameWindowTest, AnAdvertTakesEveryPressAndItsCloseControlEndsIt) {
    double now = 0;  // the advert's own clock, so the window's frame times do not matter
    // The lambda holds a reference, so assigning to now moves the advert's clock. It has to be
    // declared before the network that reads it.
    platform::DemoAdNetwork ads([&now] { return now; });
    ads.Call("init", {});
    ads.Call("setHandleName", {std::string("AdVedioCallBack")});
    options.adverts = &ads;
    auto window = Open();
    ASSERT_TRUE(window->ok());
    ASSERT_TRUE(window->RunOnce());
    // The network was initialised at time 0, so this is the moment when its loading time is over,
    // and showAd is called only then.
    now = platform::DemoAdNetwork::kLoadSeconds;
    ads.Call("showAd", {7});
    // Taken after showAd but before the next turn, so that the one extra drawing can only be the
    // advert's.
    std::int64_t shown = window->framesShown();
    ASSERT_TRUE(window->RunOnce());
    EXPECT_EQ(window->framesShown(), shown + 1) << "the advert is drawn";

    auto& pointer = world.Service<engine::PointerInput>();
    window->PostMouseButton(135, 240, true);  // the middle of the field
    ASSERT_TRUE(window->RunOnce());
    EXPECT_FALSE(pointer.held()) << "the game hears no press";
    // Releasing the button completes a click in the middle of the advert, which must leave it on
    // the screen.
    window->PostMouseButton(135, 240, false);
    ASSERT_TRUE(window->RunOnce());
    ASSERT_TRUE(ads.OnScreen());

    // The close control, in the top-right corner (the field fills the 270 x 480 window).
    window->PostMouseButton(242, 28, true);
    // The press lies 28 pixels from the right edge (270 - 242) and 28 from the top.
    ASSERT_TRUE(window->RunOnce());
    EXPECT_FALSE(ads.OnScreen());
    // The press that closes the advert is used up by it and must not reach the game underneath.
    EXPECT_FALSE(pointer.held());
    now += 0.1;
    auto answers = ads.TakeMessages();
    // Asserted because the next line indexes the first answer.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].argument, "0") << "closed early: not watched";

    // No release was posted for the press that closed the advert, and this new press must reach
    // the game all the same.
    window->PostMouseButton(135, 240, true);
    ASSERT_TRUE(window->RunOnce());
    EXPECT_TRUE(pointer.held()) << "the game takes presses again";
}

TEST_F(GameWindowTest, TheMouseWheelScrollsTheListUnderThePointer) {
    // A list over the whole field, its content four screens long.
    engine::GameObject* canvas = engine::CreateCanvas(world, "Canvas");
    engine::GameObject* list = engine::CreateUiObject(world, "list", &canvas->transform());
    auto& listRect = *list->GetComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the list over the whole canvas, so
    // the pointer in the middle of the window is over it.
    listRect.SetAnchors({0, 0}, {1, 1});
    listRect.SetSizeDelta({0, 0});
    list->AddComponent<engine::Image>();
    engine::GameObject* content = engine::CreateUiObject(world, "content", &list->transform());
    auto& contentRect = *content->GetComponent<engine::RectTransform>();
    // The content is tied to the top edge of the list and its pivot is at its own top, so it hangs
    // down from there. An anchored y of 0 shows the start of the list, and a larger y has moved
    // the content up to show what lies further down.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 4000});
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    // The scroll rect moves only what it is pointed at, so the content has to be set before the
    // wheel can have an effect.
    scroll->content = &contentRect;

    auto window = Open();
    ASSERT_TRUE(window->ok());
    ASSERT_TRUE(window->RunOnce());
    window->PostMouseWheel(135, 240, -2);  // two notches towards the player: down the list
    ASSERT_TRUE(window->RunOnce());
    // Two notches of -1 move the content up by two steps, and the whole distance is covered within
    // one turn.
    EXPECT_FLOAT_EQ(contentRect.anchoredPosition().y, 2 * engine::kWheelStep);
    window->PostMouseWheel(135, 240, 1);
    ASSERT_TRUE(window->RunOnce());
    // One notch the other way takes back one of the two steps, so the wheel adds to the present
    // position.
    EXPECT_FLOAT_EQ(contentRect.anchoredPosition().y, engine::kWheelStep);
}

TEST_F(GameWindowTest, AWindowWithoutOpenGlDrawsWithTheSoftwareRenderer) {
    // Removes the choice made by the fixture, so the window has to find a renderer by itself.
    unsetenv("SDL_RENDER_DRIVER");  // the dummy video driver has no OpenGL to offer
    // Has to exist before Open, because the line it looks for is logged while the window is being
    // opened.
    testing_support::LogCapture log;
    auto window = Open();
    ASSERT_TRUE(window->ok());
    EXPECT_TRUE(log.Mentions("carmerge: drawing with SDL's software renderer"));
    ASSERT_TRUE(window->RunOnce());
    EXPECT_EQ(window->framesShown(), 1);
}

TEST_F(GameWindowTest, ThePlayFieldFillsAPortraitWindowAndTheScreenHasItsSize) {
    auto window = Open();
    ASSERT_TRUE(window->ok());
    ASSERT_TRUE(window->RunOnce());
    // 270 x 480 is exactly 9 to 16, the shape of the field, so the letterbox is the whole window
    // with no bars.
    app::Letterbox box = window->letterbox();
    EXPECT_EQ(box.width, 270);
    EXPECT_EQ(box.height, 480);
    EXPECT_EQ(world.Service<engine::Screen>().width(), 270);
    EXPECT_EQ(world.Service<engine::Screen>().height(), 480);
}

TEST_F(GameWindowTest, TheWindowComesBackAtItsRememberedSize) {
    testing_support::TempFolder folder;
    platform::Preferences prefs(folder.path());
    // 360 x 640 differs from the 270 x 480 in the options, so the sizes checked below can only
    // come from the preferences. It has the field's shape too, so the letterbox equals the window.
    prefs.SetInt(app::kWindowWidthKey, 360);
    prefs.SetInt(app::kWindowHeightKey, 640);
    options.preferences = &prefs;
    {
        // The window lives in a block of its own, so it has been closed and destroyed before the
        // preferences are read back.
        auto window = Open();
        ASSERT_TRUE(window->ok());
        ASSERT_TRUE(window->RunOnce());
        EXPECT_EQ(window->letterbox().width, 360);
        EXPECT_EQ(window->letterbox().height, 640);
        window->PostWindowEvent(WindowEvent::CloseRequested);
        EXPECT_FALSE(window->RunOnce());
    }
    EXPECT_EQ(prefs.GetInt(app::kWindowWidthKey), 360);
    EXPECT_EQ(prefs.GetInt(app::kWindowHeightKey), 640);
    // Only the presence of the position is checked, since its value is up to the video driver.
    EXPECT_TRUE(prefs.HasKey(app::kWindowXKey));
}

TEST_F(GameWindowTest, FullscreenComesBackAfterARestartAndNeverBecomesTheWindowedSize) {
    testing_support::TempFolder folder;
    platform::Preferences prefs(folder.path());
    prefs.SetInt(app::kWindowWidthKey, 360);
    prefs.SetInt(app::kWindowHeightKey, 640);
    options.preferences = &prefs;
    {
        auto window = Open();
        ASSERT_TRUE(window->ok());
        ASSERT_TRUE(window->RunOnce());
        window->ToggleFullscreen();
        // Several turns give the events that follow the change time to pass through the loop, so
        // that a size wrongly remembered from fullscreen would show up below.
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(window->RunOnce());
        // The flag is stored while the window is still open, not only when it closes.
        EXPECT_EQ(prefs.GetInt(app::kWindowFullscreenKey), 1);
        window->PostWindowEvent(WindowEvent::CloseRequested);
        EXPECT_FALSE(window->RunOnce());
    }
    EXPECT_EQ(prefs.GetInt(app::kWindowWidthKey), 360) << "the windowed size, not the screen's";
    EXPECT_EQ(prefs.GetInt(app::kWindowHeightKey), 640);
    {
        // A second window on the same preferences stands for the restart.
        auto window = Open();
        ASSERT_TRUE(window->ok());
        ASSERT_TRUE(window->RunOnce());
        EXPECT_TRUE(window->fullscreen()) << "back as it was left";
        window->ToggleFullscreen();
        ASSERT_TRUE(window->RunOnce());
        EXPECT_FALSE(window->fullscreen());
        EXPECT_EQ(prefs.GetInt(app::kWindowFullscreenKey), 0);
    }
    // Leaving fullscreen must not have replaced the remembered width either.
    EXPECT_EQ(prefs.GetInt(app::kWindowWidthKey), 360);
}

TEST_F(GameWindowTest, ARememberedSizeTallerThanTheDisplayShrinksToFitItInItsShape) {
    // Kept on a taller monitor than this one (SDL's dummy display is 1024 x 768): at that size the
    // buy button and the shop would open below the bottom of the screen, out of the mouse's reach.
    testing_support::TempFolder folder;
    platform::Preferences prefs(folder.path());
    // 844 x 1500 is 9 to 16 to the nearest pixel, so the size is wrong for this display only in
    // being too large.
    prefs.SetInt(app::kWindowWidthKey, 844);
    prefs.SetInt(app::kWindowHeightKey, 1500);
    prefs.SetInt(app::kWindowXKey, 0);
    prefs.SetInt(app::kWindowYKey, 0);
    options.preferences = &prefs;
    auto window = Open();
    ASSERT_TRUE(window->ok());
    ASSERT_TRUE(window->RunOnce());
    app::Letterbox box = window->letterbox();
    // The limit is 704 pixels. At that height the field's shape gives a width of 396, and the
    // lower bound of 600 below catches a window that was shrunk far more than needed.
    EXPECT_LE(box.height, 768 - 64) << "room left for the title bar and the desktop's panels";
    EXPECT_GE(box.height, 600) << "yet as large as fits";
    EXPECT_NEAR(box.width, box.height * 9 / 16, 1) << "still the field's shape: no bars";
}

TEST_F(GameWindowTest, ARememberedSizeThatMakesNoSenseIsIgnored) {
    testing_support::TempFolder folder;
    platform::Preferences prefs(folder.path());
    // One value is positive but far too small to use and the other is negative. Neither is taken,
    // and the window opens at the size given in the options.
    prefs.SetInt(app::kWindowWidthKey, 3);
    prefs.SetInt(app::kWindowHeightKey, -40);
    options.preferences = &prefs;
    auto window = Open();
    ASSERT_TRUE(window->ok());
    ASSERT_TRUE(window->RunOnce());
    EXPECT_EQ(window->letterbox().width, 270);
    EXPECT_EQ(window->letterbox().height, 480);
}

}  // namespace
