#pragma once
// Texts in the player's language, by the device's translation service. The English text is the
// key of its translation; `{0}`, `{1}` … in a text stand for values filled in after translating
// ("Fill for {0}"). Switching the language tells every translated text on screen to refresh.
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace game {

class Translation {
  public:
    static std::string Translate(const std::string& englishText);
    // The translation with `{i}` replaced by `args[i]`.
    static std::string Format(const std::string& englishText, const std::vector<std::string>& args);

    static std::string CurrentLanguageCode();
    // Switches the service to the language and refreshes every translated text.
    static void SetCurrentLanguage(const std::string& name, const std::string& code);
    static engine::Signal<>& LanguageChanged();
};

}  // namespace game
