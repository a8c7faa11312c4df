// `cardFlip`: the card flip a tapped crate opens: `open`, the levels on the picked card (`normal`)
// and on the other one (`video`, the better car for a video), `picked` the card picked (null before
// a pick). `card:I` is card 0 or 1. Of its popup buttons, `collect` takes the picked card's car and
// `video` plays the other card's video; `close` takes the picked card's car too and, before a pick,
// picks card 0: the flip has no other way out.
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/game_object.h"
#include "game/rewards/fan_pai_popup_controller.h"

namespace app {
namespace {

constexpr std::string_view kPopup = "FanPaiPopupController";

engine::GameObject* Card(const game::FanPaiPopupController& flip, int index) {
    if (index != 0 && index != 1) return nullptr;
    return flip.cardButtons[static_cast<std::size_t>(index)].get();
}

class CardFlipSection : public ProtocolSection {
  public:
    void AddState(StateWriter& state) const override {
        game::FanPaiPopupController* flip = game::FanPaiPopupController::Instance;
        if (!flip) return;
        state.Object("cardFlip", [flip](StateWriter& c) {
            c.Set("open", flip->isOpen);
            c.Set("normal", flip->NormalCarLevel);
            c.Set("video", flip->VideoCarLevel);
            if (flip->selectIndex >= 0)
                c.Set("picked", flip->selectIndex);
            else
                c.SetNull("picked");
        });
    }

    std::vector<std::string> Targets() const override { return {"card:I"}; }

    Resolved Resolve(const TargetRequest& request) const override {
        game::FanPaiPopupController* flip = game::FanPaiPopupController::Instance;
        if (!flip || !flip->isOpen) return Resolved::Refused("the card flip is not open");
        if (engine::GameObject* card = Card(*flip, request.index)) return Resolved::To(card);
        return Resolved::Refused("the card flip has cards 0 and 1");
    }

    engine::GameObject* PopupButton(std::string_view popup, std::string_view button) const override {
        game::FanPaiPopupController* flip = game::FanPaiPopupController::Instance;
        if (popup != kPopup || !flip) return nullptr;
        const int picked = flip->selectIndex;
        if (button == "close") return Card(*flip, picked >= 0 ? picked : 0);
        if (picked < 0) return nullptr;
        if (button == "collect") return Card(*flip, picked);
        if (button == "video") return Card(*flip, flip->noSelectIndex());
        return nullptr;
    }
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeCardFlipSection(const SectionContext&) {
    return std::make_unique<CardFlipSection>();
}

}  // namespace app
