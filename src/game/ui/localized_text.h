#pragma once
// A label in the player's language: it shows the translation of its English term (with `{0}` …
// filled from its arguments) on the text of its object, and shows it again whenever the language
// changes.
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace game {

class LocalizedText : public engine::Component {
  public:
    LocalizedText() = default;
    explicit LocalizedText(std::string term, std::vector<std::string> args = {})
        : term_(std::move(term)), args_(std::move(args)) {}

    const std::string& term() const { return term_; }
    const std::vector<std::string>& args() const { return args_; }
    void SetTerm(std::string term, std::vector<std::string> args = {});

    // Puts the current translation on the object's text.
    void Refresh();

    void Awake() override;
    void OnEnable() override { Refresh(); }

  private:
    std::string term_;
    std::vector<std::string> args_;
    engine::Connection languageChanged_;
};

}  // namespace game
