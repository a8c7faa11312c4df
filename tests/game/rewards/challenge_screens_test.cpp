// The challenge panel on the play field the player sees: the HUD button, the rows and their three
// views, the claim view held after a claim, the countdown, rerolls, the hidden HUD, and nothing at
// all for players outside the cohort.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spot.h"
#include "game/rewards/challenges/challenge_save_data.h"
#include "game/rewards/challenges/daily_challenge_layout.h"
#include "game/rewards/challenges/daily_challenge_prompt.h"
#include "game/ui/popups.h"
#include "support/challenge_sandbox.h"
#include "support/log_capture.h"
#include "support/playfield_fixture.h"

namespace {

using game::DailyChallengeLayout;
using game::DailyChallengeManager;
using game::DailyChallengePrompt;
using View = DailyChallengeLayout::View;
using testing_support::MakeChallenge;
using testing_support::MakeConfiguration;
using testing_support::MakeMainReward;

// One merge completes the first challenge, which pays 500 and 4 of the 10 points of the main
// reward. The three challenges without conditions fill the three slots, so each test knows what is
// on the panel, though not in which row.
game::ChallengeData ScreenConfiguration() {
    game::Challenge merge = MakeChallenge("Merge {X} cars", "CarMerged", 1, "CurrencyReward", 500, 4);
    game::Challenge laps = MakeChallenge("Drive {X} laps", "LapDriven", 10, "FreeHypermodeReward", 60);
    game::Challenge boost = MakeChallenge("Boost a car", "CarSpedUp", 1, "MassCrateDropReward", 2);
    boost.challengeType = game::ChallengeTypes::Toggle;
    // Two more for refills and rerolls, drawn only once a level-2 car has been unlocked: a new field
    // starts with the three above.
    game::Challenge buy = MakeChallenge("Buy {X} cars", "CarBought", 30);
    game::Challenge open = MakeChallenge("Open {X} crates", "CrateOpened", 9);
    for (game::Challenge* later : {&buy, &open}) {
        later->hasUnlockConditions = true;
        // Greater than 0 holds once the highest unlocked level is 1, which Merge brings about by
        // play and the reroll test sets by hand.
        later->unlockConditions = {{"HighestUnlockedCar", game::ConditionType::GreaterThan, 0}};
    }
    game::ChallengeData data = MakeConfiguration({merge, laps, boost, buy, open}, 3);
    data.mainRewardActive = true;
    data.mainRewards = {MakeMainReward("Big prize", 10)};
    return data;
}

// Installs the configuration before the field starts, so the panel starts on it.
struct Installed {
    explicit Installed(game::ChallengeData data) { game::ChallengeData::Install(std::move(data)); }
};

class ChallengeScreens : public ::testing::Test {
  protected:
    // The defaults serve the ordinary tests; derived fixtures pass another cohort or
    // configuration, because the field starts inside this constructor and it would be too late
    // afterwards.
    explicit ChallengeScreens(bool cohortOn = true, game::ChallengeData data = ScreenConfiguration())
        : on(cohortOn), installed(std::move(data)) {}

    DailyChallengePrompt& Prompt() { return *DailyChallengePrompt::Instance; }
    game::ChallengeSaveData& Data() { return *DailyChallengeManager::GetSaveData(); }
    // Returns the slot's ID, which the tests also use as its row number. It is -1 when no slot has
    // the stat, so callers check it before asking for a row.
    int SlotOf(const std::string& stat) {
        for (const game::ActiveChallenge& slot : Data().activeChallenges)
            if (slot.challenge.statType == stat) return slot.challengeID;
        return -1;
    }
    DailyChallengeLayout& Row(int slot) { return *Prompt().layouts.at(static_cast<size_t>(slot)); }
    // Looks at the whole hierarchy, so an object under a hidden parent counts as hidden. An empty
    // reference counts as not shown too.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    template <class T>
    static bool Shown(const engine::Ref<T>& component) {
        return component && component->gameObject().activeInHierarchy();
    }
    // Goes through the real button and gives the panel half a second to open. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void Open() {
        ASSERT_TRUE(field.Tap(*Prompt().openPromptButton));
        field.loop.Seconds(0.5);
        ASSERT_TRUE(Prompt().promptOpen);
    }
    // Completes the merge challenge and also unlocks level 2, which makes the two held-back
    // challenges available for the next draw. The announcement has to be closed before the test
    // can go on tapping.
    void Merge() {
        game::Car* a = field.PlaceCar(0, 0);
        field.PlaceCar(1, 0);
        field.Settle();
        ASSERT_TRUE(field.DragCarTo(*a, field.Spot(1)->gameObject()));
        field.Settle();
        field.CloseAnnouncement();  // the first level-2 car
    }

    // Declared first so that it already listens while the field starts and can catch messages from
    // that start. The switch and the configuration likewise have to come before the field.
    testing_support::LogCapture log;
    testing_support::ChallengeSwitch on;
    Installed installed;
    testing_support::Playfield field;
};

TEST_F(ChallengeScreens, TheHudButtonOpensThePanelWithARowPerSlotAndItsCloseButtonClosesIt) {
    ASSERT_NE(DailyChallengePrompt::Instance, nullptr);
    EXPECT_TRUE(Shown(Prompt().openPromptButton));
    EXPECT_FALSE(Shown(Prompt().Prompt)) << "the panel starts hidden";
    ASSERT_NE(DailyChallengeManager::GetSaveData(), nullptr) << "the panel's start starts the engine";

    Open();
    EXPECT_TRUE(Shown(Prompt().Prompt));
    EXPECT_EQ(game::OpenPopupNames(), std::vector<std::string>{"DailyChallengePrompt"});
    ASSERT_EQ(Prompt().layouts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Row(i).challengeName->text(),
                  Data().activeChallenges[static_cast<size_t>(i)].GetChallengeDescription());
        EXPECT_EQ(Row(i).ShownView(), View::Challenge);
    }
    EXPECT_EQ(Prompt().mainRewardText->text(), "Big prize");
    EXPECT_EQ(Prompt().mainRewardProgress->text(), "0/10");
    EXPECT_EQ(Prompt().mainRewardIcon->sprite(), "icon_coin");
    // One tap so far, so one sound: opening must not play it twice.
    EXPECT_EQ(field.SoundCount("ButtonPress"), 1);

    engine::Transform* close = Prompt().Prompt->transform().Find("Window/CloseButton");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(field.Tap(close->gameObject()));
    EXPECT_TRUE(Prompt().promptOpen) << "open while its closing animation plays";
    field.loop.Seconds(0.5);
    EXPECT_FALSE(Prompt().promptOpen);
    EXPECT_FALSE(Shown(Prompt().Prompt));
    EXPECT_TRUE(game::OpenPopupNames().empty());

    // Opening again must reuse the rows, or the panel would grow to six.
    Open();
    EXPECT_EQ(Prompt().layouts.size(), 3u) << "the rows are made once";
}

TEST_F(ChallengeScreens, AClaimedRowKeepsItsClaimViewForTwoSecondsThenCountsDown) {
    const int merge = SlotOf("CarMerged");
    ASSERT_GE(merge, 0);
    // The merge comes before the opening, so the row is first seen already completed.
    Merge();
    Open();
    // The reference is kept through the claim and the new draw, which works because a row is
    // refreshed in place and not made anew.
    DailyChallengeLayout& row = Row(merge);
    EXPECT_EQ(row.ShownView(), View::Claim);
    EXPECT_TRUE(Shown(row.claimRewardButton));
    EXPECT_FALSE(Shown(row.rerollButton));
    EXPECT_FALSE(Shown(row.challengeProgressParent));
    for (const auto& decoration : row.claimRewardObjects) EXPECT_TRUE(Shown(decoration));

    const game::Value before = field.gc->CurrCurrency();
    ASSERT_TRUE(field.Tap(row.claimRewardButton->gameObject()));
    EXPECT_EQ(field.gc->CurrCurrency(), before + game::Value(500)) << "paid into the balance";
    EXPECT_EQ(Data().mainRewardProgress, 4);
    field.loop.Seconds(1.5);
    EXPECT_EQ(row.ShownView(), View::Claim) << "still the claim view";
    // This press comes 1.5 seconds after the claim, while the button is still there to be hit. The
    // balance is compared with the same starting value, so a second payment would show. One more
    // second then passes the two-second hold.
    ASSERT_TRUE(field.Tap(row.claimRewardButton->gameObject()));
    EXPECT_EQ(field.gc->CurrCurrency(), before + game::Value(500)) << "a second press pays nothing";
    field.loop.Seconds(1);
    EXPECT_EQ(row.ShownView(), View::Countdown);
    EXPECT_TRUE(Shown(row.challengeTimerParent));
    EXPECT_FALSE(Shown(row.challengeInfoParent));
    EXPECT_FALSE(Shown(row.claimRewardButton));
    EXPECT_FALSE(Shown(row.rerollButton));
    for (const auto& decoration : row.claimRewardObjects) EXPECT_FALSE(Shown(decoration));
    EXPECT_EQ(row.resetTimer->text(), "01:01")
        << "the whole hour of rest is left on a clock that stood still";

    // The game loop does not move this clock, so the rest is shortened by hand. From 60 minutes,
    // 30 seconds leave 59 whole minutes, shown as 60; another 59 minutes leave 30 seconds, shown
    // as 1. The loop then runs 1.1 seconds to get past the next one-second refresh.
    field.clock().AdvanceSeconds(30);
    field.loop.Seconds(1.1);
    EXPECT_EQ(row.resetTimer->text(), "00:60") << "refreshed every second while open";
    field.clock().AdvanceSeconds(59 * 60);
    field.loop.Seconds(1.1);
    EXPECT_EQ(row.resetTimer->text(), "00:01");
    EXPECT_FLOAT_EQ(DailyChallengeManager::GetEarliestChallengeTime(), 30);
    field.clock().AdvanceSeconds(30);
    field.loop.Seconds(1.1);
    EXPECT_EQ(row.ShownView(), View::Challenge) << "the rest is over: a new challenge in view";
    // The other two starting challenges still hold their slots, so the new one comes from the pair
    // that the merge unlocked.
    EXPECT_NE(row.activeChallenge.challenge.statType, "CarMerged");
}

TEST(ChallengeCountdown, ShowsHoursAndMinutesPlusOne) {
    const platform::DateTime now(2026, 12, 23, 12, 0, 0);
    // Minutes are cut to whole ones and raised by one, so they run from 1 to 60: 59 seconds give
    // 01 and 60 give 02. Hours wrap at a day, so 25 hours show as 01. A moment already past counts
    // as no time left.
    const std::pair<double, const char*> cases[] = {{1 * 3600 + 59 * 60 + 30, "01:60"},
                                                    {30, "00:01"},
                                                    {25 * 3600, "01:01"},
                                                    {59, "00:01"},
                                                    {60, "00:02"},
                                                    {23 * 3600 + 59 * 60 + 59, "23:60"},
                                                    {0, "00:01"},
                                                    {-120, "00:01"}};
    for (auto [left, text] : cases)
        EXPECT_EQ(DailyChallengeLayout::CountdownText(now.AddSeconds(left), now), text) << left << " s";
}

TEST_F(ChallengeScreens, TheRerollButtonShowsOnlyWhileARerollIsLeft) {
    Open();
    const int laps = SlotOf("LapDriven");
    ASSERT_GE(laps, 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(Row(i).rerollButton)) << "slot " << i;
    field.gc->highestCarLevelUnlock = 1;  // so that there is another challenge to reroll to
    ASSERT_TRUE(field.Tap(Row(laps).rerollButton->gameObject()));
    EXPECT_NE(Row(laps).activeChallenge.challenge.statType, "LapDriven") << "the row shows the new challenge";
    EXPECT_EQ(DailyChallengeManager::GetAvailableRerolls(), 0);
    // The remaining rerolls are shared by all slots, so using the one in a single row takes the
    // button from every row.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(Row(i).rerollButton)) << "none left today: slot " << i;

    // A reroll is given back first, so that only the switched-off setting can be what hides the
    // buttons.
    Data().reRollsRemaining = 1;
    game::ChallengeData off = ScreenConfiguration();
    off.rerollAvailable = false;
    game::ChallengeData::Install(off);
    Prompt().UpdatePrompt();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(Row(i).rerollButton)) << "rerolls off: slot " << i;
}

TEST_F(ChallengeScreens, AToggleRowShowsNoProgress) {
    Open();
    const int boost = SlotOf("CarSpedUp");
    ASSERT_GE(boost, 0);
    EXPECT_FALSE(Shown(Row(boost).challengeProgressParent));
    EXPECT_EQ(Row(boost).challengeProgress->text(), "");
    const int laps = SlotOf("LapDriven");
    EXPECT_TRUE(Shown(Row(laps).challengeProgressParent));
    EXPECT_EQ(Row(laps).challengeProgress->text(), "0/10");
    EXPECT_EQ(Row(laps).rewardAmount->text(), "60");
    EXPECT_EQ(Row(laps).rewardImage->sprite(), "icon_speed");
    // This challenge names no amount of its own, so the 1 is the default that MakeChallenge gives.
    EXPECT_EQ(Row(laps).mainRewardAmount->text(), "1");
}

TEST_F(ChallengeScreens, HidingTheHudNestsAndThePanelOpensOnlyOnceAllHaveShownItAgain) {
    Open();
    // Requests to hide are counted: two calls to hide and one to show leave one, and the HUD
    // returns only when the second call to show brings the count to zero.
    Prompt().HideHUD();
    EXPECT_TRUE(log.Contains("HideHUD!isHiddenCount:1"));
    field.loop.Seconds(0.5);
    EXPECT_FALSE(Prompt().promptOpen) << "the open panel closes first";
    EXPECT_TRUE(Prompt().isHidden) << "then the HUD goes";
    Prompt().HideHUD();
    Prompt().ShowHUD();
    EXPECT_TRUE(log.Contains("ShowHUD!isHiddenCount:1"));
    EXPECT_TRUE(Prompt().isHidden) << "one of two requests is still on";
    // A request to open while the HUD is hidden is dropped, not remembered: the panel is still
    // closed after the last ShowHUD and needs a new call.
    Prompt().OpenPrompt();
    EXPECT_FALSE(Prompt().promptOpen);
    Prompt().ShowHUD();
    EXPECT_FALSE(Prompt().isHidden);
    EXPECT_FALSE(Shown(Prompt().Prompt)) << "a closed panel stays closed";
    Prompt().OpenPrompt();
    EXPECT_TRUE(Prompt().promptOpen);
}

TEST_F(ChallengeScreens, TheChallengesAreSavedWhenTheAppLosesFocus) {
    Merge();
    const std::filesystem::path file = field.dataFolder() / "challengedata.txt";
    // The first launch has already saved a file, so it is deleted to make sure that the one found
    // below was written on losing focus.
    std::filesystem::remove(file);
    field.world.SendApplicationFocus(false);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(ChallengeScreens, TheDiagnosticsSayWhyTheButtonWouldNotShow) {
    EXPECT_TRUE(Prompt().ShouldShowButton());
    EXPECT_EQ(Prompt().GetWarningMessage(), "");
}

class ChallengeScreensWithAMissingKind : public ChallengeScreens {
  protected:
    // Changes only the reward type, to a name no kind in the scene registers. It is static because
    // it is called for the base constructor's argument, before this object is built.
    static game::ChallengeData WithGems() {
        game::ChallengeData data = ScreenConfiguration();
        for (game::Challenge& challenge : data.challenges)
            challenge.dailyReward.generalRewardData.rewardType = "GemReward";
        return data;
    }
    ChallengeScreensWithAMissingKind() : ChallengeScreens(true, WithGems()) {}
};

TEST_F(ChallengeScreensWithAMissingKind, ARowThatCannotShowItsRewardStopsTheOpeningAndIsLogged) {
    ASSERT_TRUE(field.Tap(*Prompt().openPromptButton));
    EXPECT_TRUE(
        log.Mentions("Daily challenges: OpenPrompt stopped by an error: Custom reward type :GemReward could "
                     "not be found, must be active in the scene"));
    EXPECT_FALSE(Prompt().promptOpen);
    EXPECT_FALSE(Shown(Prompt().Prompt)) << "a panel that could not be filled does not cover the field";
    // The first opening made one row before it stopped; these two presses make the second and
    // third, and each stops again.
    for (int press = 0; press < 2; ++press)
        ASSERT_TRUE(field.Tap(*Prompt().openPromptButton)) << "the game goes on; the button still answers";
    EXPECT_EQ(Prompt().layouts.size(), 3u) << "each opening gets a row further, and no row is made twice";
    EXPECT_FALSE(Prompt().promptOpen);
    // Clears the earlier errors, so the message checked below must come from the fourth press. All
    // rows exist by then, so the error now arises while they are filled, which does not keep the
    // panel shut.
    log.Clear();
    ASSERT_TRUE(field.Tap(*Prompt().openPromptButton));
    EXPECT_TRUE(Prompt().promptOpen) << "with every row made the panel opens, incomplete";
    EXPECT_TRUE(
        log.Mentions("Daily challenges: UpdatePrompt stopped by an error: Custom reward type :GemReward"));
    EXPECT_EQ(Prompt().layouts.size(), 3u);
}

class ChallengeScreensOutsideTheCohort : public ChallengeScreens {
  protected:
    ChallengeScreensOutsideTheCohort() : ChallengeScreens(false) {}
};

TEST_F(ChallengeScreensOutsideTheCohort, NothingIsDrawnCountedSavedOrShown) {
    EXPECT_FALSE(Shown(Prompt().openPromptButton));
    EXPECT_TRUE(Prompt().isHidden);
    Prompt().OpenPrompt();
    EXPECT_FALSE(Prompt().promptOpen);
    EXPECT_FALSE(Shown(Prompt().Prompt));
    // Play itself goes on as usual: the merge still works and losing focus is harmless, but
    // neither may create a state or a file.
    Merge();
    field.world.SendApplicationFocus(false);
    EXPECT_EQ(DailyChallengeManager::GetSaveData(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(field.dataFolder() / "challengedata.txt"));
    EXPECT_FALSE(log.Mentions("challenge")) << "not even a registration";
    EXPECT_FALSE(Prompt().ShouldShowButton());
    // The text is compared exactly, including the space at its end.
    EXPECT_EQ(Prompt().GetWarningMessage(),
              "Player must be part of challenge cohort to open challenge prompt. ");
}

}  // namespace
