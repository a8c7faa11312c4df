#pragma once
// Notice texts in the player's language. The English text is the key. Until the language tables
// and the settings menu arrive, English is the only language and a text is its own translation.
#include <string>

namespace game {

class Translation {
  public:
    static std::string Translate(const std::string& englishText) { return englishText; }
};

}  // namespace game
