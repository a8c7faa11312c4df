// `notices`: every short notice shown since the session began, oldest first.
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/core/signal.h"
#include "game/ui/information_popup_controller.h"

namespace app {
namespace {

// Subscribes on construction to the signal that carries each notice's text and appends what
// arrives to a list, which AddState writes whole. Nothing here trims the list.
class NoticesSection : public ProtocolSection {
  public:
    NoticesSection() {
        shown_ = game::InformationPopupController::Shown().Subscribe(
            [this](const std::string& text) { notices_.push_back(text); });
    }

    void AddState(StateWriter& state) const override { state.Set("notices", notices_); }

  private:
    std::vector<std::string> notices_;
    // Declared after notices_, so it is destroyed first, before the list its callback writes to.
    engine::Connection shown_;
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeNoticesSection(const SectionContext&) {
    return std::make_unique<NoticesSection>();
}

}  // namespace app
