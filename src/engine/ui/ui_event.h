#pragma once
// A UI callback list (a button's clicks, a slider's changes). Unlike a Signal, its owner decides
// what it calls: handlers are replaced wholesale (RemoveAllListeners, then AddListener), the way
// screens rebind a button to a new action. A listener that throws is logged under its owner's
// name and the others still run.
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/callback_guard.h"

namespace engine {

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // The id removes this listener again.
    int AddListener(Listener listener) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Listeners may rebind the event while being called; one removed before its turn is not called.
    // `owner` is the component the event belongs to.
    void Invoke(const Object* owner, Args... args) {
        auto snapshot = listeners_;
        for (auto& entry : snapshot) {
            bool stillThere = false;
            for (auto& e : listeners_) stillThere |= e.id == entry.id;
            if (stillThere && entry.listener)
                GuardedCall("UI event", owner, [&] { entry.listener(args...); });
        }
    }

  private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
