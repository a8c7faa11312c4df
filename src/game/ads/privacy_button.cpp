/*
 * Lets the consent answer decide whether the button's object is active, with waiting set from the
 * request until that answer.
 */
#include "game/ads/privacy_button.h"

#include "engine/scene/game_object.h"
#include "game/ads/plinthkit.h"

namespace game {

void PrivacyButton::OnEnable() {
    waiting = true;
    engine::Ref<PrivacyButton> self(this);
    Plinthkit::RequestGdprApplicability([self](bool isApplicable) {
        // An answer for a button that is gone is dropped.
        if (self) self->GDPRFinished(isApplicable);
    });
}

void PrivacyButton::ButtonPressed() {
    Plinthkit::ShowGDPRSettings(OnSettingsClosed);
}

void PrivacyButton::GDPRFinished(bool isApplicable) {
    gameObject().SetActive(isApplicable);
    waiting = false;
}

}  // namespace game
