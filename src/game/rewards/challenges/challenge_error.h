#pragma once
// An error of the challenge engine or screens, with its fixed text. It ends the operation it is
// raised in; the engine's entry points log it and return.
#include <stdexcept>

namespace game {

class ChallengeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
