// The rating prompt's pacing from its counters in the preferences, its three buttons, and that it
// is gone for good once the player rated (online) or chose never.
#include <gtest/gtest.h>

#include "engine/input/keyboard.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/ui/improved_rate_us_prompt.h"
#include "platform/desktop_store_opener.h"
#include "platform/preferences.h"
#include "platform/reachability.h"
#include "support/playfield_fixture.h"
#include "support/recording_device.h"

using game::ImprovedRateUsPrompt;
using testing_support::PlayfieldOptions;

namespace {

// Asks for the rating prompt the way the game does, taps its buttons on a real play field and
// follows the counters it keeps in the preferences. The network and the store are replaced, so a
// test decides whether the player is online and can see which pages were opened. Each request runs
// the loop for a moment before looking, and each press runs it long enough for the thanks to pass.
// A prompt that is gone for good leaves a null instance, which later requests must cope with.
class Connection : public platform::Reachability {
  public:
    bool online = false;
    platform::NetworkReachability Current() const override {
        return online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                      : platform::NetworkReachability::NotReachable;
    }
};

struct Prompt {
    explicit Prompt(PlayfieldOptions options = {}) : field(std::move(options)) {}

    // Read afresh each time, since the prompt may have been destroyed by the last press or reload.
    ImprovedRateUsPrompt* prompt() const { return ImprovedRateUsPrompt::Instance; }
    // Asks as the upgrade offer does; true when the panel showed.
    bool Ask() {
        ImprovedRateUsPrompt::Request();
        field.loop.Seconds(0.5);
        // True for any showing panel, even one left open by an earlier request, so tests close it
        // before asking again.
        return prompt() && prompt()->isActive;
    }
    void Press(const char* button) {
        engine::Transform* found = prompt()->panel->transform().Find(std::string("Panel/") + button);
        // A failed assertion here ends only this helper; the calling test goes on.
        ASSERT_NE(found, nullptr) << button;
        ASSERT_TRUE(field.Tap(found->gameObject())) << button;
        // Two seconds cover the thanks and, after a final answer, the destruction of the prompt.
        field.loop.Seconds(2);
    }
    int Pref(const char* key, int fallback = 0) { return field.preferences().GetInt(key, fallback); }

    Connection connection;
    platform::RecordingStoreOpener store;
    testing_support::RecordingDevice device;
    // Stands after the fakes it points to and before the field, so the prompt finds them from its
    // first moment.
    game::Device::Scope scope{{.reachability = &connection, .storeOpener = &store}};
    testing_support::Playfield field;
};

TEST(RatePrompt, AFreshInstallShowsAtOnceAndLaterSpacesItOut) {
    Prompt p;
    // Each request after the first "later", in order: shown or not.
    const std::vector<bool> afterFirstLater{false, false, false, true};
    const std::vector<bool> afterSecondLater{false, true};

    ASSERT_TRUE(p.Ask()) << "the first request on a fresh install";
    EXPECT_EQ(p.field.gc->UIIsOpen(), 1);
    p.Press("LaterButton");
    EXPECT_EQ(p.field.gc->UIIsOpen(), 0);
    // The fallback of 1 means that the 0 was really stored by "later".
    EXPECT_EQ(p.Pref(ImprovedRateUsPrompt::kCanRequestKey, 1), 0);
    for (size_t i = 0; i < afterFirstLater.size(); ++i)
        EXPECT_EQ(p.Ask(), afterFirstLater[i]) << "request " << i + 2 << " after the first later";
    // Read while the 5th request's panel is open: it is still 3, so the request that shows adds
    // nothing.
    EXPECT_EQ(p.Pref(ImprovedRateUsPrompt::kTryCountKey), 3) << "the 2nd to 4th requests counted";
    p.Press("LaterButton");
    for (size_t i = 0; i < afterSecondLater.size(); ++i)
        EXPECT_EQ(p.Ask(), afterSecondLater[i]) << "request " << i + 1 << " after the second later";
}

TEST(RatePrompt, RatingWithoutAConnectionIsALaterWithOtherThanks) {
    Prompt p;
    ASSERT_TRUE(p.Ask());
    p.Press("RateButton");
    // The store page is opened even without a connection; only the lasting "shown" mark is held
    // back.
    EXPECT_EQ(p.store.opened, std::vector<std::string>{p.prompt()->storePageUrl});
    EXPECT_EQ(p.Pref(ImprovedRateUsPrompt::kShownKey), 0);
    EXPECT_EQ(p.prompt()->thankYouText->text(), ImprovedRateUsPrompt::kRatedThanks);
    EXPECT_FALSE(p.Ask()) << "disarmed, as after later";
}

TEST(RatePrompt, RatedOnlineOrNeverItIsGoneForGood) {
    for (const char* button : {"RateButton", "NeverButton"}) {
        SCOPED_TRACE(button);
        // A new prompt and field for each button, so the first answer cannot silence the second
        // pass.
        Prompt p;
        p.connection.online = true;
        ASSERT_TRUE(p.Ask());
        p.Press(button);
        EXPECT_EQ(p.Pref(ImprovedRateUsPrompt::kShownKey), 1);
        EXPECT_EQ(p.prompt(), nullptr) << "destroyed a moment after the thanks";
        // Six is more than the four requests after which a mere "later" would have shown the panel
        // again.
        for (int i = 0; i < 6; ++i) EXPECT_FALSE(p.Ask());
        p.field.Reload();
        EXPECT_EQ(p.prompt(), nullptr) << "and in every later scene";
        EXPECT_FALSE(p.Ask());
    }
}

TEST(RatePrompt, SwitchedOffItNeverShowsAndRequestsCountNothing) {
    Prompt p({.preferences = {{ImprovedRateUsPrompt::kEnabledKey, 0}}});
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(p.Ask());
    // Still 0 after six requests, so the switch is checked before anything is counted.
    EXPECT_EQ(p.Pref(ImprovedRateUsPrompt::kTryCountKey), 0);
}

TEST(RatePrompt, TheButtonsOfAHiddenPromptDoNothing) {
    Prompt p;
    // Called directly, because the buttons of a hidden panel cannot be tapped.
    p.prompt()->PressedNever();
    p.prompt()->PressedRateUs();
    EXPECT_EQ(p.Pref(ImprovedRateUsPrompt::kShownKey), 0);
    EXPECT_TRUE(p.store.opened.empty());
    EXPECT_TRUE(p.Ask()) << "still armed";
}

TEST(RatePrompt, TheTestSwitchForgetsTheCountersAndTheSpaceKeyAsks) {
    Prompt p(
        {.preferences = {{ImprovedRateUsPrompt::kShownKey, 1}, {ImprovedRateUsPrompt::kTryCountKey, 7}}});
    EXPECT_EQ(p.prompt(), nullptr) << "rated before: gone";
    ImprovedRateUsPrompt* prompt = nullptr;
    {
        // The batch holds back the component's start until the block ends. Without it the prompt
        // would start before the flag is set, and the counters would stay.
        engine::World::ConstructionBatch batch(p.field.world);
        prompt = p.field.world.CreateObject("TestPrompt")->AddComponent<ImprovedRateUsPrompt>();
        prompt->clearRateUsPreferences = true;
    }
    EXPECT_FALSE(p.field.preferences().HasKey(ImprovedRateUsPrompt::kShownKey));
    EXPECT_FALSE(p.field.preferences().HasKey(ImprovedRateUsPrompt::kTryCountKey));
    p.field.world.Service<engine::Keyboard>().Press(engine::Key::Space);
    p.field.loop.Frames(1);
    // Shows only because the stored "shown" mark is gone; with it the first prompt removed itself.
    EXPECT_TRUE(prompt->isActive);
}

}  // namespace
