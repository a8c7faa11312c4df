#pragma once
// A list of listeners that a notice is sent to. Subscribing hands back a connection that
// unsubscribes when it is destroyed, so a listener can never outlive its subscription. A listener
// that throws is logged and the others still hear the notice.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/callback_guard.h"

namespace engine {

class Connection {
  public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (disconnect_) std::exchange(disconnect_, nullptr)();
    }
    bool connected() const { return static_cast<bool>(disconnect_); }

  private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    // `label` names the notice in the error line of a listener that throws.
    explicit Signal(const char* label = "Notice") : label_(label), state_(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // `owner`, if given, is the object named when the listener throws; the connection must not
    // outlive it (keep it in the owner).
    [[nodiscard]] Connection Subscribe(Listener listener, const Object* owner = nullptr) {
        int id = state_->nextId++;
        state_->listeners.push_back({id, std::move(listener), owner});
        std::weak_ptr<State> weak = state_;
        return Connection([weak, id] {
            if (auto state = weak.lock())
                std::erase_if(state->listeners, [id](auto& e) { return e.id == id; });
        });
    }

    // Listeners may subscribe or unsubscribe while being called; those removed are not called.
    void Emit(Args... args) {
        auto snapshot = state_->listeners;
        for (auto& entry : snapshot) {
            bool stillThere = false;
            for (auto& e : state_->listeners) stillThere |= e.id == entry.id;
            if (stillThere) GuardedCall(label_, entry.owner, [&] { entry.listener(args...); });
        }
    }

    bool empty() const { return state_->listeners.empty(); }

  private:
    struct Entry {
        int id;
        Listener listener;
        const Object* owner;
    };
    struct State {
        std::vector<Entry> listeners;
        int nextId = 1;
    };
    const char* label_;
    std::shared_ptr<State> state_;
};

}  // namespace engine
