#pragma once
// Fast `dynamic_cast` of components. Each component class gets a small index when its first
// instance is attached; for every class asked about, a table learns once per component class,
// with one real `dynamic_cast`, whether it is one. After that a lookup is two loads and a
// compare, whatever the depth of the class tree. Main thread only, as is the whole scene.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

namespace detail {

// Per asked-for class T: for each component class index, whether that class is a T.
template <class T>
struct IsATable {
    enum Answer : std::uint8_t { kUnknown, kYes, kNo };
    static inline std::vector<Answer> answers;

    [[gnu::noinline]] static Answer Learn(Component* c) {
        Answer answer = dynamic_cast<T*>(c) ? kYes : kNo;
        std::uint32_t index = c->classIndex();
        if (index >= answers.size()) answers.resize(index + 1, kUnknown);
        answers[index] = answer;
        return answer;
    }
};

}  // namespace detail

// The component as a T, or null: the same answer as dynamic_cast<T*>.
template <class T>
T* ComponentAs(Component* c) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Plain, Component>) {
        return c;
    } else if constexpr (requires { static_cast<T*>(c); }) {
        // A class derived from Component: once the answer is known the static cast is exact.
        using Table = detail::IsATable<Plain>;
        if (!c) return nullptr;
        std::uint32_t index = c->classIndex();
        if (index == 0) return dynamic_cast<T*>(c);  // not attached yet
        auto answer = index < Table::answers.size() ? Table::answers[index] : Table::kUnknown;
        if (answer == Table::kUnknown) answer = Table::Learn(c);
        return answer == Table::kYes ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);  // an interface beside Component
    }
}

}  // namespace engine
