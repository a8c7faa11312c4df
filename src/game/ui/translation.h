#pragma once
// Notice texts in the player's language, by the device's translation service. The English text
// is the key.
#include <string>

namespace game {

class Translation {
  public:
    static std::string Translate(const std::string& englishText);
};

}  // namespace game
