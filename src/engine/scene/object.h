#pragma once
// Base of everything the scene owns (objects and components) and the weak handle `Ref` that
// reads as empty once its target has been destroyed at the end of a frame.
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

class Object {
  public:
    Object() : life_(std::make_shared<detail::Life>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Set when Destroy has been asked for; the object goes at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

  private:
    template <class T>
    friend class Ref;
    friend class World;

    std::shared_ptr<detail::Life> life_;
    bool destroyRequested_ = false;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? static_cast<const Object*>(target)->life_ : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // True when the handle once pointed at something that has since been destroyed.
    bool expired() const { return life_ && !life_->alive; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    template <class U>
    friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
