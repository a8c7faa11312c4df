#pragma once
// An error of the challenge engine or screens, with its fixed text. It ends the operation it is
// raised in: their entry points run their work through GuardChallengeCall, which logs the error
// and returns, so the game's frame (and a merge or a purchase that reported a stat) goes on.
#include <functional>
#include <stdexcept>

namespace game {

class ChallengeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Runs `work`; an error it raises is logged as "Daily challenges: <operation> stopped by an error:
// <text>" and ends it. False when it was stopped.
bool GuardChallengeCall(const char* operation, const std::function<void()>& work);

}  // namespace game
