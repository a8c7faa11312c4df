#include "engine/tween/tween_animation.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

TweenAnimation::TweenAnimation(std::string id, TweenRecipe recipe)
    : id_(std::move(id)), recipe_(std::move(recipe)) {}

// Built at once, so the game can play it by id before its first frame; it waits for Start to
// autoplay, because the scene may still be setting the component up.
void TweenAnimation::Awake() {
    awake_ = true;
    Built().Pause();
}

void TweenAnimation::Start() {
    tween_.SetAutoKill(autoKill);
    if (autoplay && !played_) tween_.Play();
}

// The tween's callbacks reach into this component, so the tween must not outlive it.
void TweenAnimation::OnDestroy() {
    tween_.Kill();
    awake_ = false;
}

const TweenHandle& TweenAnimation::Built() {
    if (tween_ || !awake_ || destroyRequested()) return tween_;
    tween_ = recipe_ ? recipe_(gameObject()) : TweenHandle();
    if (!tween_) {
        Log::Warning("Animation '" + id_ + "' on '" + gameObject().name() + "' has nothing to play");
        return tween_;
    }
    tween_.SetId(id_)
        .SetAutoKill(autoKill)
        .OnComplete([this] {
            if (onComplete) onComplete();
        })
        .OnRewind([this] {
            if (onRewind) onRewind();
        })
        .OnStepComplete([this] {
            if (onStepComplete) onStepComplete();
        })
        .OnUpdate([this] {
            if (onUpdate) onUpdate();
        });
    return tween_;
}

// Any DO call before Start is the game's wish, which autoplay must not override.
void TweenAnimation::DOPlay() {
    played_ = true;
    Built().Play();
}
void TweenAnimation::DOPause() {
    played_ = true;
    tween_.Pause();
}
void TweenAnimation::DOPlayForward() {
    played_ = true;
    Built().PlayForward();
}
void TweenAnimation::DOPlayBackwards() {
    played_ = true;
    Built().PlayBackwards();
}
void TweenAnimation::DORestart(bool includeDelay) {
    played_ = true;
    Built().Restart(includeDelay);
}
void TweenAnimation::DORewind() {
    played_ = true;
    Built().Rewind();
}
void TweenAnimation::DOComplete() {
    played_ = true;
    Built().Complete();
}
void TweenAnimation::DOKill() {
    played_ = true;
    tween_.Kill();
}

}  // namespace engine
