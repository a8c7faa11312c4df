#include "game/ui/unlock_popup_controller.h"

#include "engine/audio/sound.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/areas/level_manager.h"
#include "game/core/game_controller.h"
#include "game/ui/vibration_controller.h"

namespace game {
namespace {

void UpdateAreaRequirements() {
    if (LevelManager::Instance) LevelManager::Instance->UpdateUnlockRequirements();
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UnlockPopupController::OnAwake() {
    presence_.Bind(*this, "UnlockPopupController", bgAnim.get(), kAnimationId);
    // A postcard that is due comes once the car's popup has gone.
    presence_.onHidden = [this] { ShowAreaUnlock(); };
    presence_.HideNow();
    Show(postCardObject.get(), false);
}

// On the first frame rather than at creation, so the area's saved progress has been loaded.
void UnlockPopupController::Start() {
    GameController* gc = GameController::Instance;
    if (!gc || gc->areaUnlocked || gc->GetHighestCarLevel() < gc->unlockCarLevel) return;
    if (gc->unlockArea.empty()) {
        // Nothing to show the area with: it is unlocked all the same, without an empty postcard.
        gc->areaUnlocked = true;
        UpdateAreaRequirements();
        return;
    }
    ShowUnlockObject(gc->unlockArea, true, true);
    UpdateAreaRequirements();
}

void UnlockPopupController::ShowUnlockObject(const std::string& sprite, bool showAfterUnlockCar, bool area) {
    GameController* gc = GameController::Instance;
    if (area && gc) gc->areaUnlocked = true;
    Show(postCardObject.get(), area);
    if (unlockedObject) unlockedObject->gameObject().SetActive(!area);
    presence_.Open();
    world().Service<engine::Sound>().Play("sfx_unlock");
    VibrationController::Vibrate(VibrationType::Success);
    if (area) {
        if (engine::GameObject* postcard = postCardObject.get())
            if (auto* picture = postcard->GetComponent<engine::Image>()) picture->SetSprite(sprite);
    } else if (unlockedObject) {
        unlockedObject->SetSprite(sprite);
    }
    UpdateAreaRequirements();
    // The car that reaches the area's level is announced first; the postcard follows it.
    if (gc && gc->GetHighestCarLevel() == gc->unlockCarLevel && !showAfterUnlockCar && !gc->areaUnlocked)
        newArea = true;
}

void UnlockPopupController::HideUnlockPopup() {
    if (!presence_.Close()) return;
    world().Service<engine::Sound>().Play("sfx_button");
}

void UnlockPopupController::ShowAreaUnlock() {
    if (!newArea || presence_.IsOpen()) return;
    newArea = false;
    GameController* gc = GameController::Instance;
    if (!gc || gc->unlockArea.empty()) return;
    Show(postCardObject.get(), true);
    if (unlockedObject) unlockedObject->gameObject().SetActive(false);
    UpdateAreaRequirements();
    ShowUnlockObject(gc->unlockArea, false, true);
}

bool UnlockPopupController::ShowsPostcard() const {
    engine::GameObject* postcard = postCardObject.get();
    return postcard && postcard->activeSelf();
}

}  // namespace game
