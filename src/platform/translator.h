#pragma once
// Texts in the player's language. The English text is the key of its translation; the service
// keeps the chosen language itself.
#include <string>

namespace platform {

class Translator {
  public:
    virtual ~Translator() = default;
    virtual std::string Translate(const std::string& englishText) const = 0;
    virtual std::string LanguageCode() const = 0;
    virtual void SetLanguage(const std::string& name, const std::string& code) = 0;
};

// English only: every text is its own translation and the language stays "en".
class EnglishTranslator : public Translator {
  public:
    std::string Translate(const std::string& englishText) const override { return englishText; }
    std::string LanguageCode() const override { return "en"; }
    void SetLanguage(const std::string&, const std::string&) override {}
};

}  // namespace platform
