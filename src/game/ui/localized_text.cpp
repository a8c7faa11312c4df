/*
 * Subscribes on waking, then writes the label; a new term or a language change goes through the
 * same Refresh, which does nothing on an object without a text.
 */
#include "game/ui/localized_text.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/ui/translation.h"

namespace game {

void LocalizedText::Awake() {
    languageChanged_ = Translation::LanguageChanged().Subscribe([this] { Refresh(); });
    Refresh();
}

void LocalizedText::SetTerm(std::string term, std::vector<std::string> args) {
    term_ = std::move(term);
    args_ = std::move(args);
    Refresh();
}

void LocalizedText::Refresh() {
    if (auto* text = gameObject().GetComponent<engine::Text>())
        text->SetText(Translation::Format(term_, args_));
}

}  // namespace game
