/*
 * Reports the object's lifecycle callbacks to the log as they come and works out the world size
 * afresh in Update. CheckActive puts activeSelf and activeInHierarchy side by side in one line.
 */
#include "game/debug/active_debug.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace game {
namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void ActiveDebug::CheckActive() const {
    engine::Log::Info(gameObject().name() + ".activeSelf = " + TrueFalse(gameObject().activeSelf()) +
                      " activeInHierarchy = " + TrueFalse(gameObject().activeInHierarchy()));
}

void ActiveDebug::OnEnable() {
    engine::Log::Info(gameObject().name() + " enabled");
}

void ActiveDebug::OnDisable() {
    engine::Log::Info(gameObject().name() + " disabled");
}

void ActiveDebug::OnDestroy() {
    engine::Log::Info(gameObject().name() + " destroyed");
}

void ActiveDebug::Update() {
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
        // Multiplied axis by axis: a 2 by 3 sprite at scale (0.5, 2) gives (1, 6, 0). Without a
        // sprite renderer, size keeps its last value.
        engine::Vec2 s = sprite->size;
        engine::Vec3 scale = transform().lossyScale();
        size = {s.x * scale.x, s.y * scale.y, 0};
    }
}

}  // namespace game
