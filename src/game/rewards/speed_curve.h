#pragma once
// An authored curve over 0..1, as the wheels' slow-downs are drawn: keys joined by straight lines,
// flat before the first key and after the last.
#include <initializer_list>
#include <vector>

namespace game {

class SpeedCurve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    SpeedCurve() = default;
    // Keys in any order; they are sorted by time.
    SpeedCurve(std::initializer_list<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

  private:
    std::vector<Key> keys_;
};

}  // namespace game
