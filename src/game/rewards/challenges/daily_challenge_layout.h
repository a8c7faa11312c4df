#pragma once
// One row of the challenge panel, showing one slot in one of three views: the challenge with its
// progress, reward, points and reroll button; once complete, the claim button (kept for two
// seconds after a claim); while the slot rests, the countdown to its next challenge.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/rewards/challenges/active_challenge.h"
#include "platform/date_time.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class DailyChallengePrompt;

// A game's own reaction to a claim or a reroll on a row; this game has none.
class GameSpecificLayout : public engine::Component {
  public:
    virtual void ClaimRewardPressed(const ActiveChallenge& challenge) = 0;
    virtual void RerollChallengePressed(const ActiveChallenge& challenge) = 0;
};

class DailyChallengeLayout : public engine::Component {
  public:
    enum class View { Challenge, Claim, Countdown };

    engine::Ref<engine::Text> challengeName;         // optional; shows the description sentence
    engine::Ref<engine::Text> challengeDescription;  // not written
    engine::Ref<engine::GameObject> challengeProgressParent;
    engine::Ref<engine::Text> challengeProgress;
    engine::Ref<engine::Slider> challengeProgressSlider;
    engine::Ref<engine::Text> resetTimer;
    engine::Ref<engine::Text> rewardAmount;
    engine::Ref<engine::Text> mainRewardAmount;
    std::vector<engine::Ref<engine::GameObject>> claimRewardObjects;
    engine::Ref<engine::Button> claimRewardButton;
    engine::Ref<engine::Button> rerollButton;
    engine::Ref<engine::Image> rewardImage;  // optional
    engine::Ref<engine::GameObject> challengeInfoParent;
    engine::Ref<engine::GameObject> challengeTimerParent;
    engine::Ref<DailyChallengePrompt> parent;
    std::vector<engine::Ref<GameSpecificLayout>> gameSpecificLayouts;
    ActiveChallenge activeChallenge;  // the slot as last shown
    float collectRewardTimer = 0;
    float collectRewardTime = 2;

    void UpdateLayout(const ActiveChallenge& challenge, DailyChallengePrompt* panel);
    void SetupActiveChallengeData(const ActiveChallenge& challenge);
    void ClaimRewardPressed();
    void RerollChallengePressed();

    View ShownView() const { return shownView_; }
    // The view a slot takes, with or without the claim view held after a claim.
    static View ViewFor(const ActiveChallenge& challenge, bool holdingClaimView);
    // The countdown's text: hours (whole days left out) and minutes plus one, "01:60" for 1 h 59 min
    // 30 s, "00:01" for 30 s.
    static std::string CountdownText(platform::DateTime resetTime, platform::DateTime now);

    void Start() override;
    // A panel that closes ends the claim view's hold, so the row is not left in it.
    void OnDisable() override { collectRewardTimer = 0; }

  private:
    engine::Routine CollectRewardDelay();
    void RefreshPanel();

    View shownView_ = View::Challenge;
};

// The name the rows and the panel show for a view ("challenge", "claim", "countdown").
const char* ViewName(DailyChallengeLayout::View view);

}  // namespace game
