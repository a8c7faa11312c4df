#pragma once
// Counters of changes to what the game shows, so the window and the UI layout can tell at a glance
// that nothing has changed since they last looked, and do no work then.
//
// `visible` moves with anything that may change the picture: placements, the object tree, objects
// and components switched on or off, and the properties of renderers, cameras and the UI.
// `layout` moves with the plain fields the UI layout reads (layout groups, layout elements, size
// fitters, canvases, fading groups, picture sizes): the next layout pass then looks at the whole
// UI. Rectangles, texts and images that change through their setters mark only what depends on
// them (see ui_system.h). The counters only ever grow; one game runs on one thread.
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

struct ChangeCount {
    static inline std::uint64_t visible = 0;
    static inline std::uint64_t layout = 0;

    static void Visible() { ++visible; }
    static void Layout() {
        ++layout;
        ++visible;
    }
};

enum class Affects { Picture, Layout };

// A public field that counts its changes: it reads like the value it holds, and an assignment that
// changes the value moves the counters. A member of a struct-valued field is read through get().
template <class T, Affects kAffects = Affects::Picture>
class Watched {
  public:
    Watched() = default;
    Watched(T value) : value_(std::move(value)) {}
    Watched(const Watched& other) : value_(other.value_) {}

    Watched& operator=(T value) {
        if (!(value == value_)) {
            value_ = std::move(value);
            kAffects == Affects::Layout ? ChangeCount::Layout() : ChangeCount::Visible();
        }
        return *this;
    }
    Watched& operator=(const Watched& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

    bool operator==(const Watched& other) const { return value_ == other.value_; }
    template <class U>
    requires(!std::is_same_v<U, Watched>) && requires(const T& t, const U& u) { t == u; }
    bool operator==(const U& other) const { return value_ == other; }

  private:
    T value_{};
};

template <class T>
using LayoutField = Watched<T, Affects::Layout>;

}  // namespace engine
