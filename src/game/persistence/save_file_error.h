#pragma once
// Why a save file could not be read or written. The stores catch it and log it; the game goes on.
#include <stdexcept>

namespace game {

class SaveFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
