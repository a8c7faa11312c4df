#pragma once
// A reward text that rises and fades each time it is shown (it comes from a pool, so it plays
// again whenever it wakes). Texts shown one after another at about the same place — the laps of
// a busy track, paid at its finish line — stack instead of covering each other: the newest rises
// from where it was put, and the older ones of its column are kept a line above it.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace game {

class FloatingText : public engine::Component {
  public:
    float rise = 0.7f;
    float seconds = 1.2f;
    // Texts put closer than this side by side share a column; in world units, like the line.
    float columnWidth = 1.2f;
    float lineHeight = 0.36f;

    // Showing: from the first frame it is seen to the end of its rise.
    bool Rising() const { return started_ && age_ < seconds; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Play();
    void Update() override;
    // Places every text of this world for the frame, newest first, each column a line apart.
    void LayOutTexts();
    float NaturalY() const;

    engine::TweenHandle fade_;
    engine::Vec3 from_;
    float age_ = 0;
    float lift_ = 0;             // how far older texts have been pushed above their own rise
    std::uint64_t shownAs_ = 0;  // the order texts were shown in
    std::int64_t agedInFrame_ = -1;
    bool started_ = false;
};

}  // namespace game
