/*
 * Draws one challenge slot as a row and passes on the presses of its two buttons. The panel hands
 * a slot to UpdateLayout, where ViewFor picks the view and the matching branch shows, hides and
 * fills the parts. A press goes to DailyChallengeManager and then to the panel's UpdatePrompt,
 * which comes back to UpdateLayout with the changed slot. collectRewardTimer joins the two paths:
 * while it is above zero, the row stays in the claim view.
 */
#include "game/rewards/challenges/daily_challenge_layout.h"

#include <cstdio>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/infra/device.h"
#include "game/rewards/challenges/challenge_data.h"
#include "game/rewards/challenges/challenge_error.h"
#include "game/rewards/challenges/challenge_save_data.h"
#include "game/rewards/challenges/daily_challenge_prompt.h"
#include "game/rewards/challenges/reward_custom_value.h"
#include "game/rewards/daily_challenge_manager.h"
#include "platform/clock.h"

namespace game {
namespace {

// SetActive is called only on a change, so the panel's repeated refresh leaves objects alone that
// are already right. A null object is skipped, which lets a row do without a part.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

template <class T>
void Show(const engine::Ref<T>& component, bool shown) {
    // Switches the component's whole game object. The argument is exactly the type the function
    // above takes, so that one is chosen over this template and the call does not recurse.
    if (component) Show(engine::Ref<engine::GameObject>(&component->gameObject()), shown);
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects) Show(object, shown);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Null when there is no state or the ID is outside the list. The pointer leads into the state's
// vector, so use it at once and do not keep it across a change to the list.
const ActiveChallenge* LiveSlot(int challengeID) {
    ChallengeSaveData* data = DailyChallengeManager::GetSaveData();
    if (!data || challengeID < 0 || static_cast<size_t>(challengeID) >= data->activeChallenges.size())
        return nullptr;
    return &data->activeChallenges[static_cast<size_t>(challengeID)];
}

}  // namespace

const char* ViewName(DailyChallengeLayout::View view) {
    switch (view) {
        case DailyChallengeLayout::View::Claim:
            return "claim";
        case DailyChallengeLayout::View::Countdown:
            return "countdown";
        case DailyChallengeLayout::View::Challenge:
            break;
    }
    return "challenge";
}

DailyChallengeLayout::View DailyChallengeLayout::ViewFor(const ActiveChallenge& challenge,
                                                         bool holdingClaimView) {
    // The hold is tested ahead of the rest. A completed slot with its cooldown active would give
    // Countdown, but with the hold set it gives Claim.
    if ((challenge.completed && !challenge.coolDownActive) || holdingClaimView) return View::Claim;
    if (challenge.completed && challenge.coolDownActive) return View::Countdown;
    return View::Challenge;
}

std::string DailyChallengeLayout::CountdownText(platform::DateTime resetTime, platform::DateTime now) {
    constexpr std::int64_t kTicksPerMinute = 60 * platform::DateTime::kTicksPerSecond;
    constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    // A rest that is over shows as its last minute until the refresh gives the slot its challenge.
    const std::int64_t left = std::max<std::int64_t>(0, resetTime.Ticks() - now.Ticks());
    // The clamp above keeps both remainders from going negative. With 25 h 30 min left, 25 % 24
    // gives 1 and 30 + 1 gives 31, so the text is "01:31". The added minute does not carry into
    // the hours, so minutes run from 1 to 60.
    const int hours = static_cast<int>((left / kTicksPerHour) % 24);
    const int minutes = static_cast<int>((left / kTicksPerMinute) % 60) + 1;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hours, minutes);
    return text;
}

void DailyChallengeLayout::Start() {
    engine::Ref<DailyChallengeLayout> self(this);
    if (claimRewardButton)
        claimRewardButton->onClick.AddListener([self] {
            if (self) self->ClaimRewardPressed();
        });
    if (rerollButton)
        rerollButton->onClick.AddListener([self] {
            if (self) self->RerollChallengePressed();
        });
}

void DailyChallengeLayout::UpdateLayout(const ActiveChallenge& challenge, DailyChallengePrompt* panel) {
    // Both are kept for presses that come later. The slot is a copy and may lag behind the state,
    // so ClaimRewardPressed uses only its ID and looks the slot up again.
    parent = panel;
    activeChallenge = challenge;
    shownView_ = ViewFor(challenge, collectRewardTimer > 0);
    switch (shownView_) {
        case View::Claim:
            Show(challengeInfoParent, true);
            Show(challengeTimerParent, false);
            SetupActiveChallengeData(challenge);
            Show(rerollButton, false);
            Show(claimRewardButton, true);
            // Must follow SetupActiveChallengeData, which shows the progress part for a Fill
            // challenge; in the other order the bar would stay visible beside the claim button.
            Show(challengeProgressParent, false);
            ShowAll(claimRewardObjects, true);
            break;
        case View::Countdown:
            Show(challengeInfoParent, false);
            Show(challengeTimerParent, true);
            SetText(resetTimer, CountdownText(challenge.GetResetTime(), Device::Clock().Now()));
            Show(claimRewardButton, false);
            Show(rerollButton, false);
            Show(challengeProgressParent, false);
            ShowAll(claimRewardObjects, false);
            break;
        case View::Challenge:
            Show(challengeInfoParent, true);
            Show(challengeTimerParent, false);
            SetupActiveChallengeData(challenge);
            // The button needs both the configuration's permission and a reroll left. The progress
            // part is not set in this branch, because SetupActiveChallengeData has already decided
            // it by the challenge's type.
            Show(rerollButton, ChallengeData::Instance().DailyRerollsAvailbe() &&
                                   DailyChallengeManager::GetAvailableRerolls() > 0);
            Show(claimRewardButton, false);
            ShowAll(claimRewardObjects, false);
            break;
    }
}

void DailyChallengeLayout::SetupActiveChallengeData(const ActiveChallenge& challenge) {
    SetText(challengeName, challenge.GetChallengeDescription());
    if (rewardImage) {
        const std::string& kind = challenge.challenge.dailyReward.generalRewardData.rewardType;
        RewardCustomValue* reward = DailyChallengeManager::GetRewardValueByName(kind);
        // An unknown kind throws before the progress and amounts are written. The error travels up
        // to the guard around the panel's opening or refresh, so the rows after this one are not
        // redrawn in that pass either.
        if (!reward)
            throw ChallengeError("Custom reward type :" + kind +
                                 " could not be found, must be active in the scene");
        rewardImage->SetSprite(reward->rewardIcon);
    }
    if (challenge.challenge.challengeType == ChallengeTypes::Fill) {
        Show(challengeProgressParent, true);
        SetText(challengeProgress, GeneralNumberText(challenge.challengeProgress) + "/" +
                                       GeneralNumberText(challenge.finalChallengeGoal));
        // A goal of 0 or less shows a full bar, and the division is not made.
        if (challengeProgressSlider)
            challengeProgressSlider->SetValue(
                challenge.finalChallengeGoal > 0
                    ? static_cast<float>(challenge.challengeProgress / challenge.finalChallengeGoal)
                    : 1.0f);
    } else {
        SetText(challengeProgress, "");
        Show(challengeProgressParent, false);
    }
    SetText(rewardAmount, GeneralNumberText(challenge.finalRewardValue));
    SetText(mainRewardAmount, std::to_string(challenge.challenge.mainRewardProgress));
}

void DailyChallengeLayout::ClaimRewardPressed() {
    GuardChallengeCall("ClaimRewardPressed", [this] {
        const ActiveChallenge* slot = LiveSlot(activeChallenge.challengeID);
        // A slot already marked collected ends the press here, before the extensions, the timer or
        // the manager hear of it.
        if (!slot || slot->collected) return;
        for (const auto& extension : gameSpecificLayouts)
            if (extension) extension->ClaimRewardPressed(*slot);
        Show(claimRewardButton, false);
        // Started ahead of the claim and the refresh, because the timer it sets is what keeps the
        // row in the claim view when it is redrawn.
        StartCoroutine(CollectRewardDelay());
        DailyChallengeManager::CollectDailyChallenge(activeChallenge.challengeID);
        RefreshPanel();
    });
}

void DailyChallengeLayout::RerollChallengePressed() {
    GuardChallengeCall("RerollChallengePressed", [this] {
        // Extensions are told before the manager rerolls, so they receive the slot as the row last
        // showed it.
        for (const auto& extension : gameSpecificLayouts)
            if (extension) extension->RerollChallengePressed(activeChallenge);
        DailyChallengeManager::ReRollChallenge(activeChallenge.challengeID);
        RefreshPanel();
    });
}

void DailyChallengeLayout::RefreshPanel() {
    // `parent` is empty until the first UpdateLayout. UpdatePrompt has a guard of its own, so an
    // error while redrawing does not come back into the press.
    if (parent) parent->UpdatePrompt();
}

engine::Routine DailyChallengeLayout::CollectRewardDelay() {
    collectRewardTimer = collectRewardTime;
    // Counts down by frame time, so the hold lasts as long at a low frame rate as at a high one.
    // OnDisable also ends it by setting the timer to 0. The refresh afterwards lets ViewFor choose
    // by the slot alone again.
    while (collectRewardTimer > 0) {
        co_await engine::NextFrame();
        collectRewardTimer -= world().time().deltaTime;
    }
    RefreshPanel();
}

}  // namespace game
