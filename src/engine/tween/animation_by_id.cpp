/*
 * Applies one playback action to matching TweenAnimations and counts them. The entry points only
 * pick a reach, an id filter and an action; OnObject does the filtering and calling, and OnWorld
 * repeats it over the world's list, adding up the counts. Nothing is kept between calls.
 */
#include "engine/tween/animation_by_id.h"

#include <optional>

#include "engine/scene/world.h"
#include "engine/tween/tween_animation.h"

namespace engine {
namespace {

enum class Scope { Object, Children };

template <class Action>
int OnObject(GameObject& object, Scope scope, std::optional<std::string_view> id, Action action) {
    // Destroyed objects stay in the world until the frame's destruction step, so they can still be
    // met here.
    if (object.destroyRequested()) return 0;
    auto animations = scope == Scope::Children ? object.GetComponentsInChildren<TweenAnimation>(true)
                                               : object.GetComponents<TweenAnimation>();
    int reached = 0;
    for (TweenAnimation* animation : animations) {
        // An empty optional switches the filter off; a given id must match exactly.
        if (id && animation->id() != *id) continue;
        if (!animation->awake()) continue;
        action(*animation);
        ++reached;
    }
    return reached;
}

// Each child has its own entry in the world's list, so the scope stays Object: with Children, an
// animation two levels down would be acted on three times. The size is read anew on each pass,
// since growth would invalidate the iterators of a range-for.
template <class Action>
int OnWorld(World& world, std::string_view id, Action action) {
    int reached = 0;
    // By index: an animation's recipe may make objects.
    for (size_t i = 0; i < world.objects().size(); ++i)
        reached += OnObject(*world.objects()[i], Scope::Object, id, action);
    return reached;
}

void Forward(TweenAnimation& a) {
    a.DOPlayForward();
}
void Backwards(TweenAnimation& a) {
    a.DOPlayBackwards();
}
void Restart(TweenAnimation& a) {
    a.DORestart();
}

}  // namespace

int DOPlayForwardById(GameObject& object, std::string_view id) {
    return OnObject(object, Scope::Object, id, Forward);
}
int DOPlayBackwardsById(GameObject& object, std::string_view id) {
    return OnObject(object, Scope::Object, id, Backwards);
}
int DORestartById(GameObject& object, std::string_view id) {
    return OnObject(object, Scope::Object, id, Restart);
}

int DOPlayForwardByIdInChildren(GameObject& root, std::string_view id) {
    return OnObject(root, Scope::Children, id, Forward);
}
int DOPlayBackwardsByIdInChildren(GameObject& root, std::string_view id) {
    return OnObject(root, Scope::Children, id, Backwards);
}
int DORestartByIdInChildren(GameObject& root, std::string_view id) {
    return OnObject(root, Scope::Children, id, Restart);
}
int DORestartInChildren(GameObject& root) {
    return OnObject(root, Scope::Children, std::nullopt, Restart);
}

int DOPlayForwardAllById(World& world, std::string_view id) {
    return OnWorld(world, id, Forward);
}
int DOPlayBackwardsAllById(World& world, std::string_view id) {
    return OnWorld(world, id, Backwards);
}
int DORestartAllById(World& world, std::string_view id) {
    return OnWorld(world, id, Restart);
}

}  // namespace engine
