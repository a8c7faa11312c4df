#include "engine/time/delayed_calls.h"

#include <algorithm>

#include "engine/scene/callback_guard.h"
#include "engine/scene/component.h"
#include "engine/time/time_state.h"

namespace engine {

void DelayedCalls::Add(const Component* owner, std::string name, double dueTime, double repeatSeconds,
                       std::function<void()> call) {
    calls_.push_back({nextId_++, owner, std::move(name), dueTime, repeatSeconds, std::move(call)});
}

void DelayedCalls::Cancel(const Component* owner, const std::string& name) {
    for (auto& c : calls_)
        if (c.owner == owner && c.name == name) c.cancelled = true;
}

void DelayedCalls::CancelAll(const Component* owner) {
    for (auto& c : calls_)
        if (c.owner == owner) c.cancelled = true;
}

bool DelayedCalls::IsPending(const Component* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.owner == owner && c.name == name && !c.cancelled; });
}

int DelayedCalls::size() const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; }));
}

void DelayedCalls::Run(double now) {
    // A call may add or cancel calls: walk by index and copy what runs.
    size_t count = calls_.size();
    for (size_t i = 0; i < count && i < calls_.size(); ++i) {
        if (calls_[i].cancelled || calls_[i].due > now + kTimeTolerance) continue;
        std::function<void()> call = calls_[i].call;
        if (calls_[i].repeat < 0) {
            calls_[i].cancelled = true;
        } else {
            // A repeat of 0 would run every frame; at least once per frame is all a frame loop can do.
            calls_[i].due += calls_[i].repeat;
            if (calls_[i].due <= now) calls_[i].due = now + calls_[i].repeat;
        }
        if (!call) continue;
        const Component* owner = calls_[i].owner;
        try {
            call();
        } catch (...) {
            // The call may have added calls: the list may have moved.
            ReportCallbackError("Delayed call '" + calls_[i].name + "'", owner);
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
