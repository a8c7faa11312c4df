/*
 * Runs the tutorial as a state machine on `tutStage`. Start either shows the buy hint or shuts the
 * tutorial down; after that Update polls the game and race controllers, and when the current
 * step's goal is met it hides that hint, moves the stage on and calls the next Show method. Those
 * methods aim the hint at live scene objects before playing it. `shownRace` and `shownRecall` keep
 * one-time work from repeating while a stage lasts. The last step ends in a delayed
 * DeactivateTutorial.
 */
#include "game/ui/tutorial_controller.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween_animation.h"
#include "game/core/game_controller.h"
#include "game/debug/brisko_test.h"
#include "game/infra/analytics.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/race_controller.h"
#include "game/ui/tutorial_hint.h"

namespace game {
namespace {

TutorialHint* HintOf(const engine::Ref<engine::TweenAnimation>& animation) {
    return animation ? animation->gameObject().GetComponent<TutorialHint>() : nullptr;
}

// Show and Hide accept an unset hint, so a step still runs and can be completed without its
// animation.
void Show(const engine::Ref<engine::TweenAnimation>& hint) {
    if (hint) hint->DOPlayForward();
}

void Hide(const engine::Ref<engine::TweenAnimation>& hint) {
    if (hint) hint->DOPlayBackwards();
}

// Where a spot's recall button is, or the spot when it has none.
engine::Vec3 RecallButtonOf(const ParkingSpot& spot) {
    if (engine::GameObject* canvas = spot.recallCanvas.get()) {
        engine::Transform* button = canvas->transform().Find("RecallButton");
        // A canvas without that child gives its own position instead.
        return (button ? *button : canvas->transform()).position();
    }
    return spot.transform().position();
}

}  // namespace

const char* TutorialStageName(TutorialStage stage) {
    switch (stage) {
        case TutorialStage::Buy:
            return "Buy";
        case TutorialStage::Merge:
            return "Merge";
        case TutorialStage::Race:
            return "Race";
        case TutorialStage::Recall:
            return "Recall";
        case TutorialStage::Free:
            return "Free";
    }
    // Reached just for a value outside the enum, such as one cast from an int.
    return "Free";
}

bool TutorialController::HidesBuyButton() {
    // Checked first because it also proves that `Instance` is set before the next line reads it.
    if (!IsRunning()) return false;
    TutorialStage stage = Instance->tutStage;
    // During Recall the answer depends on `shownRecall`: Update clears it once the car is back, so
    // the button may show again while the stage is still Recall, before the delayed shutdown.
    return stage == TutorialStage::Merge || stage == TutorialStage::Race ||
           (stage == TutorialStage::Recall && Instance->shownRecall);
}

// The buy hint needs all of the conditions to hold. Otherwise the tutorial is deactivated, which
// also marks it as watched, so a skipped run is recorded like a finished one.
void TutorialController::Start() {
    GameController* gc = GameController::Instance;
    if (!skip && gc && !gc->WatchedTutorial() && !BriskoTest::Present() &&
        gameObject().scene().name() == TutorialSceneName) {
        ShowBuyTutorial();
        return;
    }
    DeactivateTutorial();
}

void TutorialController::DeactivateTutorial() {
    tutStage = TutorialStage::Free;
    // Hints that still loop would go on moving unseen.
    for (auto* animation : gameObject().GetComponentsInChildren<engine::TweenAnimation>(true))
        animation->DOPause();
    gameObject().SetActive(false);
    if (GameController* gc = GameController::Instance) gc->SetWatchedTutorial(1);
}

// ---------------------------------------------------------------- the hints

void TutorialController::ShowBuyTutorial() {
    PlaceBuyHint();
    Show(buyTutorial);
}

void TutorialController::ShowMergeTutorial() {
    tutStage = TutorialStage::Merge;
    // The car on spot 1 onto the one on spot 0: the only merge the step allows.
    ParkingController* parking = ParkingController::Instance;
    ParkingSpot* from = parking ? parking->GetParkingSpotById(1) : nullptr;
    ParkingSpot* onto = parking ? parking->GetParkingSpotById(0) : nullptr;
    if (TutorialHint* hint = HintOf(mergeTutorial); hint && from && onto) {
        // PointAt keeps the hint's own depth and takes only x and y from the spot.
        hint->PointAt(from->transform().position());
        hint->dragTo = onto->transform().position();
    }
    // Must follow the new `dragTo`, because the drag animation reads it when it is rebuilt;
    // restarted earlier, the hand would drag to the old place.
    RestartMergeTutorial();
    Show(mergeTutorial);
}

void TutorialController::ShowRaceTutorial() {
    tutStage = TutorialStage::Race;
    ParkingSpot* spot =
        ParkingController::Instance ? ParkingController::Instance->GetFirstSpotWithCar() : nullptr;
    GameController* gc = GameController::Instance;
    engine::GameObject* start = gc ? gc->StartObject() : nullptr;
    if (TutorialHint* hint = HintOf(raceTutorial); hint && spot) {
        hint->PointAt(spot->transform().position());
        // Without a start object the drag ends where it begins, on the car's spot.
        hint->dragTo = start ? start->transform().position() : spot->transform().position();
    }
    RestartRaceTutorial();
    Show(raceTutorial);
}

void TutorialController::ShowRecallTutorial() {
    Car* racer = RaceController::Instance ? RaceController::Instance->GetFirstActiveRacer() : nullptr;
    ParkingSpot* spot = racer ? racer->CurrParkingSpot() : nullptr;
    // If no car is racing or it has no spot, the hint still shows, at the place it already had.
    if (TutorialHint* hint = HintOf(recallTutorial); hint && spot) hint->PointAt(RecallButtonOf(*spot));
    Show(recallTutorial);
}

void TutorialController::RestartMergeTutorial() {
    RestartHint(mergeTutorial, kMergeAnimation);
}

void TutorialController::RestartRaceTutorial() {
    RestartHint(raceTutorial, kRaceAnimation);
}

// Built afresh, so the hand drags to where the hint points now.
void TutorialController::RestartHint(const engine::Ref<engine::TweenAnimation>& hint, const char* id) {
    if (!hint) return;
    for (auto* animation : hint->gameObject().GetComponentsInChildren<engine::TweenAnimation>(true)) {
        // Other animations under the hint, with another id, are left as they are.
        if (animation->id() != id) continue;
        animation->DOKill();
        animation->DORestart();
    }
}

// The buy button moves with the screen's shape, so its hint follows it.
void TutorialController::PlaceBuyHint() {
    GameController* gc = GameController::Instance;
    engine::GameObject* buy = gc ? gc->buyButton.get() : nullptr;
    if (TutorialHint* hint = HintOf(buyTutorial); hint && buy) hint->PointAt(buy->transform().position());
}

// ---------------------------------------------------------------- the steps

void TutorialController::Update() {
    GameController* gc = GameController::Instance;
    RaceController* race = RaceController::Instance;
    if (!gc) return;
    switch (tutStage) {
        case TutorialStage::Buy:
            PlaceBuyHint();
            // The second car ends the step, since a merge needs two.
            if (gc->CarsOwned() > 1) {
                GameAnalytics::NewDesignEvent("FTUE:Funnel:BuyCarsCompleted");
                Hide(buyTutorial);
                tutStage = TutorialStage::Merge;
                ShowMergeTutorial();
            }
            return;
        case TutorialStage::Merge:
            // Repeated on each update of this step, so the button is hidden again if something
            // else turns it on.
            if (gc->buyButton && gc->buyButton->activeSelf()) gc->buyButton->SetActive(false);
            // Level 1 counts as unlocked once the two starting cars have merged, so this is the
            // sign of the merge.
            if (gc->CheckCarUnlocked(1)) {
                GameAnalytics::NewDesignEvent("FTUE:Funnel:MergeCarCompleted");
                Hide(mergeTutorial);
                tutStage = TutorialStage::Race;
                ShowRaceTutorial();
            }
            return;
        case TutorialStage::Race:
            // `shownRace` starts true and is cleared here, so the event is sent and the hint
            // hidden once, though the stage goes on until money comes in.
            if (race && race->CurrCarsOnTrack() > 0 && shownRace) {
                shownRace = false;
                GameAnalytics::NewDesignEvent("FTUE:Funnel:RaceCarCompleted");
                Hide(raceTutorial);
            }
            // The racing car has earned its first money.
            if (gc->CurrencyToAdd() > Value(0) && !shownRecall) {
                shownRecall = true;
                tutStage = TutorialStage::Recall;
                ShowRecallTutorial();
            }
            return;
        case TutorialStage::Recall:
            // A missing race controller counts as an empty track, so the tutorial can still end.
            // Clearing `shownRecall` below stops this block from running again during the half
            // second before the shutdown.
            if ((!race || race->CurrCarsOnTrack() == 0) && shownRecall) {
                if (gc->buyButton) gc->buyButton->SetActive(true);
                shownRecall = false;
                GameAnalytics::NewDesignEvent("FTUE:Funnel:RecallCarCompleted");
                Hide(recallTutorial);
                // Recorded now and not left to the delayed call, so the tutorial counts as watched
                // even if that call never comes.
                gc->SetWatchedTutorial(1);
                GameAnalytics::NewDesignEvent("FTUE:Funnel:CompletedTutorial");
                engine::Ref<TutorialController> self(this);
                // The delay gives the recall hint time to play backwards before its object is
                // switched off. The reference is tested inside because the controller may be gone
                // by then.
                Invoke("DeactivateTutorial", 0.5f, [self] {
                    if (self) self->DeactivateTutorial();
                });
            }
            return;
        case TutorialStage::Free:
            return;
    }
}

}  // namespace game
