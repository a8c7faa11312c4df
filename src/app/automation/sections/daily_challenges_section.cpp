// `challenges`: the daily challenges as one object, in `state` and as the command of that name:
// whether the player is in their cohort, whether the panel is open, the rerolls per day, every slot
// (its row's text, stat, type, numbers, reward, state, the view its row shows and the countdown)
// and the main reward. `challenges` taps the HUD button (the panel's close button while it is
// open), `claim:I` and `reroll:I` slot I's buttons on the open panel.
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/infra/device.h"
#include "game/rewards/challenges/challenge_data.h"
#include "game/rewards/challenges/challenge_save_data.h"
#include "game/rewards/challenges/daily_challenge_layout.h"
#include "game/rewards/challenges/daily_challenge_prompt.h"
#include "game/rewards/daily_challenge_manager.h"
#include "platform/clock.h"

namespace app {
namespace {

using game::ActiveChallenge;
using game::DailyChallengeLayout;
using game::DailyChallengeManager;
using game::DailyChallengePrompt;

// The order decides when several flags are set: a slot that is both collected and cooling down
// reads "resting" until its reset time. From that moment on the cooldown flag no longer matters,
// and the collected and completed flags choose the word.
const char* SlotState(const ActiveChallenge& slot, platform::DateTime now) {
    if (slot.coolDownActive && now < slot.GetResetTime()) return "resting";
    if (slot.collected) return "collected";
    if (slot.completed) return "complete";
    return "running";
}

// The row of the slot, when the panel has made it.
const DailyChallengeLayout* RowOf(size_t index) {
    DailyChallengePrompt* prompt = DailyChallengePrompt::Instance;
    if (!prompt || index >= prompt->layouts.size()) return nullptr;
    return prompt->layouts[index].get();
}

// Writes one slot. The index passed in is the position in activeChallenges and picks the panel
// row, while the "index" key holds the slot's own challengeID.
void WriteSlot(StateWriter& entry, const ActiveChallenge& slot, size_t index) {
    // Read once, so the state, the computed countdown and the rest minutes of one entry all refer
    // to the same moment.
    const platform::DateTime now = game::Device::Clock().Now();
    const game::Challenge& challenge = slot.challenge;
    entry.Set("index", slot.challengeID);
    entry.Set("name", slot.GetChallengeDescription());
    entry.Set("stat", challenge.statType);
    entry.Set("type", challenge.challengeType == game::ChallengeTypes::Toggle ? "Toggle" : "Fill");
    // Null marks a challenge that has no second value, which a plain number could not tell apart
    // from a real one.
    if (challenge.hasSecondValue) {
        entry.Set("secondValue", slot.finalSecondValue);
    } else {
        entry.SetNull("secondValue");
    }
    entry.Set("goal", slot.finalChallengeGoal);
    entry.Set("progress", slot.challengeProgress);
    entry.Set("points", challenge.mainRewardProgress);
    entry.Object("reward", [&slot](StateWriter& reward) {
        reward.Set("kind", slot.challenge.dailyReward.generalRewardData.rewardType);
        reward.Set("amount", slot.finalRewardValue);
    });
    entry.Set("state", SlotState(slot, now));
    // What the panel really shows comes first. Without a row, the view is worked out from the
    // slot's data, so the key is filled even before the panel has made its rows.
    const DailyChallengeLayout* row = RowOf(index);
    const DailyChallengeLayout::View view =
        row ? row->ShownView() : DailyChallengeLayout::ViewFor(slot, false);
    entry.Set("view", game::ViewName(view));
    if (view != DailyChallengeLayout::View::Countdown) {
        entry.SetNull("countdown");
    } else if (row && row->resetTimer) {
        entry.Set("countdown", row->resetTimer->text());
    } else {
        entry.Set("countdown", DailyChallengeLayout::CountdownText(slot.GetResetTime(), now));
    }
    // A reset time 90 seconds ahead gives 1.5 minutes. One already past gives a negative
    // difference, which is written as 0, as is a slot with no cooldown.
    const double restSeconds = slot.coolDownActive ? slot.GetResetTime().SecondsSince(now) : 0;
    entry.Set("restMinutes", restSeconds > 0 ? restSeconds / 60 : 0.0);
    // What a reroll of this slot could use now: the day's rerolls, for a slot still running.
    entry.Set("rerolls", slot.completed || slot.collected ? 0 : DailyChallengeManager::GetAvailableRerolls());
}

// Serves both the state key and the command, so the two have the same contents.
void WriteChallenges(StateWriter& out) {
    DailyChallengePrompt* prompt = DailyChallengePrompt::Instance;
    const bool cohort = DailyChallengeManager::ChallengesActive();
    out.Set("cohort", cohort);
    out.Set("open", prompt != nullptr && prompt->promptOpen);
    out.Set("rerollsPerDay", cohort ? game::ChallengeData::Instance().RerollsPerDay() : 0);
    // Outside the cohort the save data is not asked for. The null then yields an empty slot list
    // and a null main reward, so the keys are present either way.
    const game::ChallengeSaveData* data = cohort ? DailyChallengeManager::GetSaveData() : nullptr;
    out.List("slots", [data](StateWriter& slots) {
        if (!data) return;
        for (size_t i = 0; i < data->activeChallenges.size(); ++i)
            slots.AppendObject([&](StateWriter& entry) { WriteSlot(entry, data->activeChallenges[i], i); });
    });
    if (!data || !data->mainRewardActive) {
        out.SetNull("main");
        return;
    }
    out.Object("main", [data](StateWriter& main) {
        main.Set("points", data->mainRewardProgress);
        main.Set("goal", data->currentReward.goal);
        main.Set("kind", data->currentReward.generalRewardData.rewardType);
        main.Set("amount", data->mainRewardAmount);
    });
}

// Looks the button up by its path under the panel, so renaming Window or CloseButton in the scene
// makes this return null.
engine::GameObject* CloseButton(const DailyChallengePrompt& prompt) {
    engine::GameObject* panel = prompt.Prompt.get();
    engine::Transform* close = panel ? panel->transform().Find("Window/CloseButton") : nullptr;
    return close ? &close->gameObject() : nullptr;
}

// Holds no data of its own: each call reads the prompt and the manager afresh, so a prompt that
// appears or goes away between calls is noticed.
class DailyChallengesSection : public ProtocolSection {
  public:
    void AddState(StateWriter& state) const override { state.Object("challenges", WriteChallenges); }

    std::vector<std::string> Targets() const override { return {"challenges", "claim:I", "reroll:I"}; }

    Resolved Resolve(const TargetRequest& request) const override {
        DailyChallengePrompt* prompt = DailyChallengePrompt::Instance;
        if (!prompt) return Resolved::Refused("this scene has no daily challenges");
        // The same target opens and closes the panel, depending on whether it is open now. A null
        // or hidden button is left to ProtocolSections, which refuses it as not on screen.
        if (request.claim == "challenges")
            return Resolved::To(prompt->promptOpen ? CloseButton(*prompt) : prompt->openPromptButton.get());
        if (!prompt->promptOpen) return Resolved::Refused("the challenge panel is not open");
        const std::string number = std::to_string(request.index);
        // A negative index would turn into a huge size_t here and fail the bounds test in RowOf.
        const DailyChallengeLayout* row = RowOf(static_cast<size_t>(request.index));
        if (!row) return Resolved::Refused("there is no challenge slot " + number);
        // Only the two indexed claims get this far, so whatever is not "claim:I" means reroll. A
        // further target needs its own branch before this one.
        const engine::Button* button =
            request.claim == "claim:I" ? row->claimRewardButton.get() : row->rerollButton.get();
        // ProtocolSections would refuse a hidden button anyway, but testing it here lets the
        // answer name the slot and the missing button.
        if (!button || !button->gameObject().activeInHierarchy())
            return Resolved::Refused("slot " + number + " shows no " +
                                     (request.claim == "claim:I" ? "claim" : "reroll") + " button");
        return Resolved::To(&button->gameObject());
    }

    engine::GameObject* PopupButton(std::string_view popup, std::string_view button) const override {
        DailyChallengePrompt* prompt = DailyChallengePrompt::Instance;
        if (!prompt || popup != DailyChallengePrompt::kName || button != "close") return nullptr;
        return CloseButton(*prompt);
    }

    std::vector<SectionCommand> Commands() const override {
        return {{"challenges", "challenges        the daily challenges as JSON", [](const CommandArgs& a) {
                     if (!a.empty()) return CommandResult::Error("challenges takes no arguments");
                     // The answer is the object itself, without the enclosing "challenges" key
                     // that it has in the state.
                     return CommandResult::Ok(WriteStateObject(WriteChallenges));
                 }}};
    }
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeDailyChallengesSection(const SectionContext&) {
    return std::make_unique<DailyChallengesSection>();
}

}  // namespace app
