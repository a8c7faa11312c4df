/*
 * Passes texts and language changes to the device's translator, and adds the filling of numbered
 * markers and one shared signal for language switches.
 */
#include "game/ui/translation.h"

#include "game/infra/device.h"
#include "platform/translator.h"

namespace game {

std::string Translation::Translate(const std::string& englishText) {
    return Device::Translator().Translate(englishText);
}

std::string Translation::Format(const std::string& englishText, const std::vector<std::string>& args) {
    std::string text = Translate(englishText);
    for (size_t i = 0; i < args.size(); ++i) {
        std::string marker(1, '{');  // appended: the release build's string warning trips over "{" + ...
        marker += std::to_string(i);
        marker += '}';
        // The search resumes after the inserted value, so a value that itself contains "{0}"
        // cannot make the loop replace it forever.
        for (size_t at = text.find(marker); at != std::string::npos;
             at = text.find(marker, at + args[i].size()))
            text.replace(at, marker.size(), args[i]);
    }
    return text;
}

std::string Translation::CurrentLanguageCode() {
    return Device::Translator().LanguageCode();
}

void Translation::SetCurrentLanguage(const std::string& name, const std::string& code) {
    Device::Translator().SetLanguage(name, code);
    // Emitted after the switch, so a listener that translates again at once gets the new language.
    LanguageChanged().Emit();
}

engine::Signal<>& Translation::LanguageChanged() {
    static engine::Signal<> changed;
    return changed;
}

}  // namespace game
