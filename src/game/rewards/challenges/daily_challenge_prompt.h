#pragma once
// The challenge panel over the play field and its HUD button: the main reward at the top (title,
// description, icon, points as text and bar) and one row per slot below. The rows are made from
// the row template on the first opening and kept; while the panel is open it refreshes every
// second, so countdowns tick and rested slots get their new challenge in view. Other screens may
// ask for the challenge HUD to go while they cover it (HideHUD and ShowHUD, in pairs; they nest).
// Only players in the cohort "TimelyChallenges" see the button; for the rest the panel never opens.
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_singleton.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class TweenAnimation;
}  // namespace engine

namespace game {

class ChallengeSaveData;
class DailyChallengeLayout;

class DailyChallengePrompt : public engine::SceneSingleton<DailyChallengePrompt> {
  public:
    static constexpr const char* kName = "DailyChallengePrompt";

    engine::Ref<engine::GameObject> Prompt;
    engine::Ref<engine::GameObject> mainReward;
    engine::Ref<engine::GameObject> openPromptButton;  // optional
    engine::Ref<engine::Text> mainRewardText;
    engine::Ref<engine::Text> mainRewardDescription;
    engine::Ref<engine::Text> mainRewardProgress;
    engine::Ref<engine::Slider> mainRewardSlider;
    engine::Ref<engine::Image> mainRewardIcon;
    engine::Ref<engine::GameObject> container;
    engine::TemplateRef dailyChallengePrefab;                                // carries a DailyChallengeLayout
    std::vector<engine::Ref<engine::TweenAnimation>> defaultMenuAnimations;  // forwards opens
    std::vector<engine::Ref<engine::TweenAnimation>> hideAnimations;         // forwards hides the HUD
    std::vector<engine::Ref<DailyChallengeLayout>> layouts;                  // in slot order
    // Hooks for badges on the HUD; nothing in the game listens.
    engine::Signal<> UpdateChallengeIndicators;
    engine::Signal<> DisableChallengeIndicators;
    bool initialized = false;
    bool promptOpen = false;  // open, or closing
    int isHiddenCount = 0;
    bool isHidden = false;

    void OpenPrompt();
    // The seconds the closing takes.
    float ClosePrompt();
    void TogglePrompt();
    void UpdatePrompt();
    void InitializeDailyChallengePrompt();
    void HideHUD();
    void ShowHUD();
    void PlayHideAnimation();
    void DisableAfterAnimation();

    // For tools: why the button would not show.
    bool ShouldShowButton() const;
    bool ShouldShowWarning() const { return !ShouldShowButton(); }
    std::string GetWarningMessage() const;

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  protected:
    void OnDestroying() override;

  private:
    static bool InCohort();
    void Open();
    float Close();
    void Refresh();
    void Initialize();
    void FillMainReward(const ChallengeSaveData& data);
    engine::Routine RefreshWhileOpen();

    engine::RoutineHandle refresh_;
};

}  // namespace game
