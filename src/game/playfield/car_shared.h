#pragma once
// What the car's source files share: its picture layers, where it rests on a spot, and the
// controllers it asks.
#include "engine/core/math.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/core/game_controller.h"
#include "game/playfield/parking_spot.h"

namespace game::car_detail {

inline constexpr const char* kForegroundLayer = "Foreground";
inline constexpr const char* kDragLayer = "Drag";
// Where a car heads for on its spot.
inline constexpr engine::Vec3 kSpotTargetOffset{0, 0.1f, -0.1f};
// Higher levels sound lower.
inline constexpr float kPitchPerLevel = -0.05f;

inline GameController* Controller() {
    return GameController::Instance;
}

inline bool PopupOpen() {
    return Controller() && Controller()->UIIsOpen() > 0;
}

inline engine::Vec3 SpotTarget(const ParkingSpot& spot, engine::Vec3 offset) {
    return spot.transform().position() + offset;
}

inline void PlayParticles(const engine::Ref<engine::ParticleSystem>& particles) {
    if (particles) particles->Play();
}
inline void StopParticles(const engine::Ref<engine::ParticleSystem>& particles) {
    if (particles) particles->Stop();
}

}  // namespace game::car_detail
