#pragma once
// The new-player tutorial: four steps (buy a second car, merge two, send a car racing and, once it
// has earned, recall it), each with a hint over the place to touch, in the scene "Main" of a game
// that has not watched it. To the rest of the game it is running exactly while its object is
// active, and then only the actions of its current step are allowed. When the last step is done it
// marks the game controller's `watchedTutorial` and never runs again.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene_singleton.h"
#include "game/ui/tutorial_stage.h"

namespace engine {
class TweenAnimation;
}

namespace game {

class TutorialController : public engine::SceneSingleton<TutorialController> {
  public:
    // The hint animations of the drags, restarted when their hint is shown.
    static constexpr const char* kMergeAnimation = "ShowMerge";
    static constexpr const char* kRaceAnimation = "ShowRace";

    // The four hints: played forward to show, backwards to hide.
    engine::Ref<engine::TweenAnimation> buyTutorial;
    engine::Ref<engine::TweenAnimation> mergeTutorial;
    engine::Ref<engine::TweenAnimation> raceTutorial;
    engine::Ref<engine::TweenAnimation> recallTutorial;
    TutorialStage tutStage = TutorialStage::Buy;
    bool shownRecall = false;  // the recall hint is showing
    bool shownRace = true;     // the race hint has not been hidden yet
    std::string TutorialSceneName = "Main";
    // For testers and tools: the tutorial counts as watched from the start.
    bool skip = false;

    TutorialStage TutStage() const { return tutStage; }

    // The tutorial is on screen: it exists and its object is active.
    static bool IsRunning() { return Instance && Instance->gameObject().activeInHierarchy(); }
    // On screen at a step other than `stage`.
    static bool RunningOtherThan(TutorialStage stage) { return IsRunning() && Instance->tutStage != stage; }
    // From the merge step until the car has been recalled the main buy button stays hidden,
    // whatever the HUD would show.
    static bool HidesBuyButton();

    // Ends it at once: over, hidden and watched.
    void DeactivateTutorial();
    void ShowBuyTutorial();
    void ShowMergeTutorial();
    void ShowRaceTutorial();
    void ShowRecallTutorial();
    void RestartMergeTutorial();
    void RestartRaceTutorial();

    void Start() override;
    void Update() override;

  private:
    void PlaceBuyHint();
    void RestartHint(const engine::Ref<engine::TweenAnimation>& hint, const char* id);
};

// The step's name as tools show it: "Buy" … "Free".
const char* TutorialStageName(TutorialStage stage);

}  // namespace game
