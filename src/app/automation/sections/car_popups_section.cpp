// The buttons of the popups about cars, for `tap close` and `tap video`: the unlock popup (its
// button closes it), the upgrade offer (close, and the video that upgrades the car) and the
// offer of the best car for a video (close, and its video).
#include <memory>
#include <string_view>

#include "app/automation/protocol_section.h"
#include "engine/scene/game_object.h"
#include "game/ui/unlock_popup_controller.h"
#include "game/ui/upgrade_car_popup.h"
#include "game/ui/video_free_popup_controller.h"

namespace app {
namespace {

class CarPopupsSection : public ProtocolSection {
  public:
    engine::GameObject* PopupButton(std::string_view popup, std::string_view button) const override {
        if (popup == "UnlockPopupController" && game::UnlockPopupController::Instance)
            return button == "close" ? game::UnlockPopupController::Instance->closeButton.get() : nullptr;
        if (popup == "UpgradeCarPopup" && game::UpgradeCarPopup::Instance) {
            game::UpgradeCarPopup& upgrade = *game::UpgradeCarPopup::Instance;
            if (button == "close") return upgrade.closeButton.get();
            return button == "video" ? upgrade.rewardVidBtn.get() : nullptr;
        }
        if (popup == "VideoFreePopupController" && game::VideoFreePopupController::Instance) {
            game::VideoFreePopupController& offer = *game::VideoFreePopupController::Instance;
            if (button == "close") return offer.closeButton.get();
            return button == "video" ? offer.videoButton.get() : nullptr;
        }
        return nullptr;
    }
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeCarPopupsSection(const SectionContext&) {
    return std::make_unique<CarPopupsSection>();
}

}  // namespace app
