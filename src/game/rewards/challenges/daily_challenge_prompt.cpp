/*
 * Opens, fills and closes the daily challenge panel for players in the cohort. Opening shows the
 * panel, makes its rows if that has not been done and starts a routine that once a second updates
 * the manager's challenges and redraws the rows. Closing plays the menu animations backwards and
 * hides the panel only when they have ended; promptOpen stays true until then and keeps the
 * routine running. HideHUD and ShowHUD count their calls in isHiddenCount, and the panel does not
 * open while that is above zero. The challenge state belongs to DailyChallengeManager, which is
 * asked to save when the app loses focus, pauses or quits and when the panel is destroyed.
 */
#include "game/rewards/challenges/daily_challenge_prompt.h"

#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ads/advertising.h"
#include "game/ads/cohorts.h"
#include "game/rewards/challenges/challenge_error.h"
#include "game/rewards/challenges/challenge_save_data.h"
#include "game/rewards/challenges/daily_challenge_layout.h"
#include "game/rewards/challenges/reward_custom_value.h"
#include "game/rewards/daily_challenge_manager.h"
#include "game/ui/open_popups.h"
#include "game/ui/translation.h"

namespace game {
namespace {

// The name links a pending Invoke to the CancelInvoke that takes it back, so opening and closing
// must use the same one.
constexpr const char* kDisableAfterAnimation = "DisableAfterAnimation";

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

bool DailyChallengePrompt::InCohort() {
    return Plinthkit::IsPlayerPartOfCohort(Cohorts::kTimelyChallenges);
}

void DailyChallengePrompt::Start() {
    Show(Prompt, false);
    if (InCohort()) {
        Show(openPromptButton, true);
        UpdateChallengeIndicators.Emit();
        isHidden = false;
        DailyChallengeManager::InitializeDailyChallengeManager();
    } else {
        Show(openPromptButton, false);
        // Counts as hidden from the start, so PlayHideAnimation has nothing to do for a player
        // outside the cohort.
        isHidden = true;
    }
}

void DailyChallengePrompt::OnDestroying() {
    // A panel destroyed while open or closing may not get as far as DisableAfterAnimation, so it
    // is reported closed here too.
    OpenPopups::Closed(kName);
    DailyChallengeManager::SaveChallengeData();
}

void DailyChallengePrompt::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) DailyChallengeManager::SaveChallengeData();
}

// On a desktop the app can go to the background or close without losing focus first.
void DailyChallengePrompt::OnApplicationPause(bool paused) {
    if (paused) DailyChallengeManager::SaveChallengeData();
}

void DailyChallengePrompt::OnApplicationQuit() {
    DailyChallengeManager::SaveChallengeData();
}

// ---- opening and closing ----

void DailyChallengePrompt::OpenPrompt() {
    // A panel that could not be filled does not stay over the field with nothing to close it by.
    if (!GuardChallengeCall("OpenPrompt", [this] { Open(); }) && !promptOpen) Show(Prompt, false);
}

void DailyChallengePrompt::Open() {
    // Returning here counts as success for the guard in OpenPrompt; nothing has been shown yet, so
    // there is nothing to take back.
    if (!InCohort() || isHiddenCount > 0) return;
    // Calls off the hiding that a recent close may still have waiting; otherwise a panel reopened
    // during its closing animation would vanish when that time ran out.
    CancelInvoke(kDisableAfterAnimation);
    world().Service<engine::Sound>().Play("ButtonPress");
    Show(Prompt, true);
    // `initialized` is set further down, so an error thrown while filling leaves it unset and the
    // next opening tries again.
    if (!initialized) Initialize();
    // Set after the filling, so that a first opening that fails leaves it false and OpenPrompt
    // hides the panel again. It must also come before the routine starts, whose loop runs only
    // while it is true.
    promptOpen = true;
    OpenPopups::Opened(kName);
    // One refresh routine, also when the panel opens again while it is closing.
    StopCoroutine(refresh_);
    refresh_ = StartCoroutine(RefreshWhileOpen());
    initialized = true;
    for (const auto& animation : defaultMenuAnimations)
        if (animation) animation->DORestart();
    DisableChallengeIndicators.Emit();
}

float DailyChallengePrompt::ClosePrompt() {
    float seconds = 0;
    // The guard returns only whether the work finished, so the time comes out through the captured
    // variable. After an error it is still 0 and the caller has nothing to wait for.
    GuardChallengeCall("ClosePrompt", [this, &seconds] { seconds = Close(); });
    return seconds;
}

float DailyChallengePrompt::Close() {
    world().Service<engine::Sound>().Play("ButtonPress");
    float seconds = 0;
    for (const auto& animation : defaultMenuAnimations) {
        if (!animation) continue;
        animation->DOPlayBackwards();
        // The animations run side by side, so the wait is the longest delay plus duration, not the
        // sum. Delays of 0.1 and 0 with durations of 0.3 and 0.5 give 0.4 and 0.5, so 0.5 is kept;
        // without animations it is 0.
        seconds = std::max(seconds, animation->delay() + animation->duration());
    }
    UpdateChallengeIndicators.Emit();
    // A second close replaces the waiting one, so the panel is hidden once, timed by the latest
    // call.
    CancelInvoke(kDisableAfterAnimation);
    Invoke(kDisableAfterAnimation, seconds, [this] { DisableAfterAnimation(); });
    return seconds;
}

void DailyChallengePrompt::TogglePrompt() {
    if (promptOpen) {
        ClosePrompt();
    } else {
        OpenPrompt();
    }
}

void DailyChallengePrompt::DisableAfterAnimation() {
    promptOpen = false;
    Show(Prompt, false);
    OpenPopups::Closed(kName);
}

// Draws at once and then after each second, which keeps the countdowns moving. The flag is tested
// after the wait, so the routine can outlast the closing by up to a second. UpdatePrompt logs its
// own errors, so one failed redraw does not end the loop.
engine::Routine DailyChallengePrompt::RefreshWhileOpen() {
    while (promptOpen) {
        UpdatePrompt();
        co_await engine::Seconds(1);
    }
}

// ---- filling the panel ----

void DailyChallengePrompt::InitializeDailyChallengePrompt() {
    GuardChallengeCall("InitializeDailyChallengePrompt", [this] { Initialize(); });
}

void DailyChallengePrompt::Initialize() {
    ChallengeSaveData* data = DailyChallengeManager::GetSaveData();
    if (!data) {
        Show(mainReward, false);
        return;
    }
    FillMainReward(*data);
    DailyChallengeManager::UpdateDailyChallenges();
    if (!dailyChallengePrefab || !container) return;
    // Rows already made (by an opening that stopped half-way) are kept, not made again.
    for (size_t i = layouts.size(); i < data->activeChallenges.size(); ++i) {
        engine::GameObject* row = world().Instantiate(*dailyChallengePrefab, {}, 0, &container->transform());
        auto* layout = row->GetComponent<DailyChallengeLayout>();
        if (!layout) {
            engine::Log::Error("The challenge row template has no DailyChallengeLayout");
            // The loop ends here as well, since another copy of the same template would lack the
            // component too.
            world().Destroy(row);
            return;
        }
        // Listed before it is filled. If UpdateLayout throws, the row still counts as made, and
        // the next attempt goes on with the following slot instead of adding a second row for this
        // one.
        layouts.emplace_back(layout);
        layout->UpdateLayout(data->activeChallenges[i], this);
    }
}

void DailyChallengePrompt::UpdatePrompt() {
    GuardChallengeCall("UpdatePrompt", [this] { Refresh(); });
}

void DailyChallengePrompt::Refresh() {
    // The update comes first and the state is fetched after it, so the rows show what the update
    // left behind.
    DailyChallengeManager::UpdateDailyChallenges();
    ChallengeSaveData* data = DailyChallengeManager::GetSaveData();
    if (!data) return;
    FillMainReward(*data);
    // Row and slot are paired by index, and the shorter list ends the loop: three slots with two
    // rows redraw two.
    for (size_t i = 0; i < data->activeChallenges.size() && i < layouts.size(); ++i)
        if (layouts[i]) layouts[i]->UpdateLayout(data->activeChallenges[i], this);
}

void DailyChallengePrompt::FillMainReward(const ChallengeSaveData& data) {
    if (!data.mainRewardActive) {
        Show(mainReward, false);
        return;
    }
    Show(mainReward, true);
    const MainRewardData& reward = data.currentReward;
    if (mainRewardProgress)
        mainRewardProgress->SetText(std::to_string(data.mainRewardProgress) + "/" +
                                    std::to_string(reward.goal));
    // Both operands are whole numbers, so they are cast before dividing: 3 of 10 gives 0.3, where
    // an integer division would give 0. A goal of 0 or less shows a full bar.
    if (mainRewardSlider)
        mainRewardSlider->SetValue(reward.goal > 0 ? static_cast<float>(data.mainRewardProgress) /
                                                         static_cast<float>(reward.goal)
                                                   : 1.0f);
    if (mainRewardText) mainRewardText->SetText(Translation::Translate(reward.rewardTitle));
    if (mainRewardDescription)
        mainRewardDescription->SetText(Translation::Translate(reward.rewardDecription));
    // The icon comes last, so an unknown reward kind throws with the texts and bar already
    // written. Refresh fills this part before the rows, so they are left as they were in that
    // pass.
    if (mainRewardIcon) {
        const std::string& kind = reward.generalRewardData.rewardType;
        RewardCustomValue* rewardKind = DailyChallengeManager::GetRewardValueByName(kind);
        if (!rewardKind)
            throw ChallengeError("Custom reward type :" + kind +
                                 " could not be found, must be active in the scene");
        mainRewardIcon->SetSprite(rewardKind->rewardIcon);
    }
}

// ---- the challenge HUD ----

void DailyChallengePrompt::HideHUD() {
    GuardChallengeCall("HideHUD", [this] {
        ++isHiddenCount;
        engine::Log::Info("HideHUD!isHiddenCount:" + std::to_string(isHiddenCount));
        // Only the call that takes the count from 0 to 1 hides anything. After two hides and one
        // show the count is 1, and the HUD stays hidden until the second show.
        if (isHiddenCount != 1) return;
        if (promptOpen) {
            // The hide animations wait for the time Close returns, so they start when the panel's
            // own closing has ended.
            const float closing = Close();
            CancelInvoke("PlayHideAnimation");
            Invoke("PlayHideAnimation", closing, [this] { PlayHideAnimation(); });
        } else {
            PlayHideAnimation();
        }
    });
}

void DailyChallengePrompt::PlayHideAnimation() {
    // Keeps the animations from restarting on a HUD that is already hidden; ShowHUD clears the
    // flag.
    if (isHidden) return;
    isHidden = true;
    for (const auto& animation : hideAnimations)
        if (animation) animation->DORestart();
}

void DailyChallengePrompt::ShowHUD() {
    GuardChallengeCall("ShowHUD", [this] {
        --isHiddenCount;
        engine::Log::Info("ShowHUD!isHiddenCount:" + std::to_string(isHiddenCount));
        if (isHiddenCount > 0) return;
        // A show without a matching hide takes the count to -1. Bringing it back to 0 lets the
        // next HideHUD reach 1, the count at which it acts.
        isHiddenCount = 0;
        // The panel itself comes back only if it is open: a closed one stays out of the way.
        if (promptOpen) Show(Prompt, true);
        isHidden = false;
        for (const auto& animation : hideAnimations)
            if (animation) animation->DOPlayBackwards();
        UpdateChallengeIndicators.Emit();
    });
}

// ---- diagnostics ----

bool DailyChallengePrompt::ShouldShowButton() const {
    return started() && InCohort();
}

// Both reasons can apply at once, so they are appended, each with its own closing space. The text
// is empty exactly when ShouldShowButton is true.
std::string DailyChallengePrompt::GetWarningMessage() const {
    std::string message;
    if (!started()) message += "Game must be playing to open challenge prompt. ";
    if (!InCohort()) message += "Player must be part of challenge cohort to open challenge prompt. ";
    return message;
}

}  // namespace game
