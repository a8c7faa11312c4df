/*
 * Wraps cars as gifts or crates and opens them. The wrapping picture doubles as the state: while
 * it is enabled the car counts as wrapped, and DetonateGift has something to do. The opening is a
 * coroutine steered by two flags, detonateFromClick to let it proceed and pressedGiftBox to end
 * any sequence that comes too late.
 */
#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "game/playfield/car.h"
#include "game/playfield/car_shared.h"
#include "game/ui/vibration_controller.h"

namespace game {

using namespace car_detail;

void Car::EnableGiftWrapping() {
    if (giftWrapping) giftWrapping->SetEnabled(true);
    // After 5 to 7.5 seconds this only starts the sequence, which still waits for
    // detonateFromClick.
    Invoke("DetonateGift", engine::Random::Shared().Range(5.0f, 7.5f), [this] { DetonateGift(); });
}

void Car::EnableAsCrate() {
    if (giftWrapping) {
        giftWrapping->SetSprite(crateSprite);
        giftWrapping->SetEnabled(true);
    }
    pressedGiftBox = false;
    giftWrapped = true;
    // Sends a tap to the card flip instead of straight to the opening, and picks the box particles
    // at the end.
    isGiftBox = false;
}

void Car::DetonateGift() {
    if (IsWrapped()) StartCoroutine(OpeningSequence());
}

engine::Routine Car::OpeningSequence() {
    // Waits for the player's tap. Every wait goes back to the first check, so a sequence started
    // by the delayed call ends once a tap has begun the opening.
    while (true) {
        if (pressedGiftBox) co_return;
        if (PopupOpen()) {
            co_await engine::Seconds(world().time().deltaTime);
            continue;
        }
        if (!detonateFromClick) {
            co_await engine::Seconds(engine::Random::Shared().Range(0.25f, 1.0f));
            continue;
        }
        break;
    }
    if (engine::GameObject* animation = giftAnim.get())
        engine::DORestartByIdInChildren(*animation, "GiftAnimation");
    // Set before the wait, so another sequence that checks during the animation ends instead of
    // opening the car twice.
    pressedGiftBox = true;
    co_await engine::Seconds(1.125);

    VibrationController::Vibrate(VibrationType::Light);
    // From here IsWrapped is false, and further calls to DetonateGift do nothing.
    if (giftWrapping) giftWrapping->SetEnabled(false);
    giftWrapped = false;
    if (ParkingSpot* spot = currParkingSpot.get())
        if (spot->occupiedSprite) spot->occupiedSprite->SetSprite(GetCarSprite());
    canDrag = true;
    world().Service<engine::Sound>().Play("sfx_open_gift");
    if (isGiftBox) {
        PlayParticles(mergeParticles);
        PlayParticles(confettiParticles);
    } else {
        PlayParticles(boxParticles);
    }
}

}  // namespace game
