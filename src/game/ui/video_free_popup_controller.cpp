/*
 * Runs the offer of a car for a rewarded video. ShowVideoFree opens the panel and stores the level
 * in carLevel, ShowAd starts the video if a parking spot is free, and VideoEnded spawns the car
 * and closes the panel.
 */
#include "game/ui/video_free_popup_controller.h"

#include "engine/audio/sound.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/playfield/parking_controller.h"
#include "game/ui/information_popup_controller.h"

namespace game {

void VideoFreePopupController::OnAwake() {
    presence_.Bind(*this, "VideoFreePopupController", bgAnim.get(), kAnimationId);
}

void VideoFreePopupController::Start() {
    // OnAwake has to bind the panel before it can be hidden here.
    presence_.HideNow();
}

void VideoFreePopupController::ShowVideoFree(int level) {
    presence_.Open();
    world().Service<engine::Sound>().Play("sfx_button");
    carLevel = level;
    if (carImage && GameController::Instance)
        carImage->SetSprite(GameController::Instance->GetIsoSprite(level));
}

void VideoFreePopupController::ShowAd() {
    // A video watched with nowhere to park the car would pay nothing: say so before asking for it.
    ParkingController* parking = ParkingController::Instance;
    if (!parking || !parking->GetFirstAvailableSpot()) {
        InformationPopupController::Show("No more space");
        return;
    }
    if (!TQ_AdController::Instance) {
        InformationPopupController::Show("Sorry, Ad is not available");
        return;
    }
    // The video ends later, when the popup may be gone; the callback then does nothing.
    engine::Ref<VideoFreePopupController> self(this);
    TQ_AdController::Instance->ShowFreeBuyVideo([self](bool watched) {
        if (self) self->VideoEnded(watched);
    });
}

void VideoFreePopupController::VideoEnded(bool watched) {
    if (!watched) return;
    // Uses the level stored by the latest ShowVideoFree, not one captured when the video started.
    if (GameController* gc = GameController::Instance) gc->SpawnNewCar(carLevel, false, true, true);
    HideVideoFree();
}

void VideoFreePopupController::HideVideoFree() {
    // Also reached from VideoEnded; a panel already closed stays silent.
    if (!presence_.Close()) return;
    world().Service<engine::Sound>().Play("sfx_button");
}

}  // namespace game
