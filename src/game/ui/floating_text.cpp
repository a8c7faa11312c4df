#include "game/ui/floating_text.h"

#include "engine/scene/game_object.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"

namespace game {

void FloatingText::OnEnable() {
    started_ = false;
}

// Played on the first frame it is seen, after whoever spawned it has put it in place.
void FloatingText::Update() {
    if (started_) return;
    started_ = true;
    Play();
}

void FloatingText::Play() {
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(1);
    engine::Vec3 from = transform().position();
    move_ =
        engine::DOMove(transform(), from + engine::Vec3{0, rise, 0}, seconds).SetEase(engine::Ease::OutCubic);
    fade_ = engine::DOFade(*group, 0, seconds * 0.5f).SetDelay(seconds * 0.5f);
}

void FloatingText::OnDisable() {
    move_.Kill();
    fade_.Kill();
}

}  // namespace game
