#pragma once
// The button that opens the privacy-consent settings. It asks, whenever it is enabled, whether
// consent applies to this player and shows itself as the answer says; the kit never answers, so
// the button keeps the visibility the scene gives it.
#include <functional>

#include "engine/scene/component.h"

namespace game {

class PrivacyButton : public engine::Component {
  public:
    bool waiting = false;
    std::function<void()> OnSettingsClosed;

    void ButtonPressed();
    void GDPRFinished(bool isApplicable);

    void OnEnable() override;
};

}  // namespace game
