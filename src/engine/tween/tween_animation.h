#pragma once
// An animation placed on an object in the scene: an authored tween (a recipe that builds it on
// the object, see tween_recipes.h) and the id by which the game starts it ("Merge", "Unlock",
// "Shop" …). The tween is built when the component wakes and kept for replay: played forward to
// open, backwards to close, restarted from its start. See animation_by_id.h for acting on every
// animation with an id on an object, its children or the whole scene.
// A DO call made before the component's Start (right after the object is made) already plays.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class GameObject;

using TweenRecipe = std::function<TweenHandle(GameObject&)>;

class TweenAnimation : public Component {
  public:
    TweenAnimation(std::string id, TweenRecipe recipe);

    const std::string& id() const { return id_; }

    // Plays from the component's Start; otherwise waits at its start for a DO call. Read at Start,
    // so a scene builder may set it after adding the component.
    bool autoplay = true;
    // False (the default) keeps the tween when it ends, so it can be played backwards or again.
    // True kills it at its end; the next DO call then builds it afresh from the object as it is.
    // Read at Start and whenever the tween is built.
    bool autoKill = false;
    // Scene wiring. The component takes these four callbacks of the tween for them.
    Tween::Callback onComplete;
    Tween::Callback onRewind;
    Tween::Callback onStepComplete;
    Tween::Callback onUpdate;

    void DOPlay();
    void DOPause();
    void DOPlayForward();
    void DOPlayBackwards();
    void DORestart(bool includeDelay = true);
    void DORewind();
    void DOComplete();
    void DOKill();

    // Of the built tween (0 before it is built); duration counts every loop.
    float delay() const { return tween_.Delay(); }
    float duration() const { return tween_.Duration(true); }
    const TweenHandle& tween() const { return tween_; }
    // Woken (and not destroyed): only then does it have, or can it build, its tween.
    bool awake() const { return awake_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // The tween, built now if the component is awake and has none alive.
    const TweenHandle& Built();

    std::string id_;
    TweenRecipe recipe_;
    TweenHandle tween_;
    bool awake_ = false;
    bool played_ = false;  // a DO call came before Start
};

}  // namespace engine
