#pragma once
// The one boundary where the engine calls game code. An exception thrown there ends only that
// call: it is written as one error line naming the callback and its object, and the frame goes
// on for everything else.
#include <string_view>
#include <utility>

namespace engine {

class Object;

// Writes the exception being handled as "<callback> of '<object>' stopped by an error: <text>"
// (without the object part when there is none). Call it only from inside a catch block.
void ReportCallbackError(std::string_view callback, const Object* owner) noexcept;

// Runs the call; false when it threw (and the error has been logged).
template <class F>
bool GuardedCall(std::string_view callback, const Object* owner, F&& call) noexcept {
    try {
        std::forward<F>(call)();
        return true;
    } catch (...) {
        ReportCallbackError(callback, owner);
        return false;
    }
}

}  // namespace engine
