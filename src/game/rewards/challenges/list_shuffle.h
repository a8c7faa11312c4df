#pragma once
// The shuffle of the challenge draw: each position from the first to the second-to-last is swapped
// with one drawn uniformly from itself to the last.
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace game::IListExtensions {

template <class T>
void Shuffle(std::vector<T>& list, engine::Random& random = engine::Random::Shared()) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) {
        const int j = random.Range(i, count);
        if (j != i) std::swap(list[i], list[j]);
    }
}

}  // namespace game::IListExtensions
