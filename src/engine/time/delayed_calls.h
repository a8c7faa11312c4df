#pragma once
// Calls by name that run after a delay in game time, once or repeating, until cancelled.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;

class DelayedCalls {
  public:
    void Add(const Component* owner, std::string name, double dueTime, double repeatSeconds,
             std::function<void()> call);
    void Cancel(const Component* owner, const std::string& name);
    void CancelAll(const Component* owner);
    bool IsPending(const Component* owner, const std::string& name) const;
    int size() const;

    // Runs every call that is due at `now`, in the order the calls were made.
    void Run(double now);

  private:
    struct Call {
        std::uint64_t id;
        const Component* owner;
        std::string name;
        double due;
        double repeat;  // < 0: once
        std::function<void()> call;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
