#pragma once
// A UI callback list (a button's clicks, a slider's changes). Unlike a Signal, its owner decides
// what it calls: handlers are replaced wholesale (RemoveAllListeners, then AddListener), the way
// screens rebind a button to a new action.
#include <functional>
#include <utility>
#include <vector>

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
    void Invoke(Args... args) {
        auto snapshot = listeners_;
        for (auto& entry : snapshot) {
            bool stillThere = false;
            for (auto& e : listeners_) stillThere |= e.id == entry.id;
            if (stillThere && entry.listener) entry.listener(args...);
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
