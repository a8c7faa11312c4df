#pragma once
// One hint of the tutorial: a hand over the place to touch, placed by the tutorial when it shows
// the hint. A drag hint also knows where its hand drags to; its drag animation reads that when it
// is (re)built.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace game {

class TutorialHint : public engine::Component {
  public:
    engine::Vec3 dragTo;  // world position

    void PointAt(engine::Vec3 world) {
        engine::Vec3 here = transform().position();
        transform().SetPosition({world.x, world.y, here.z});
    }
};

}  // namespace game
