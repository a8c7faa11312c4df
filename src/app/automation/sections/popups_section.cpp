// `popups`: the popups and panels open now by controller class name, topmost last; `close`,
// `video` and `collect` press the topmost one's buttons, which the popup's own section names.
#include <memory>

#include "app/automation/protocol_sections.h"
#include "game/ui/popups.h"

namespace app {
namespace {

class PopupsSection : public ProtocolSection {
  public:
    explicit PopupsSection(const ProtocolSections& sections) : sections_(sections) {}

    void AddState(StateWriter& state) const override { state.Set("popups", game::OpenPopupNames()); }

    std::vector<std::string> Targets() const override { return {"close", "video", "collect"}; }

    Resolved Resolve(const TargetRequest& request) const override {
        std::vector<std::string> open = game::OpenPopupNames();
        if (open.empty()) return Resolved::Refused("no popup is open");
        if (engine::GameObject* button = sections_.PopupButton(open.back(), request.claim))
            return Resolved::To(button);
        return Resolved::Refused("the popup " + open.back() + " has no " + std::string(request.claim) +
                                 " button");
    }

  private:
    const ProtocolSections& sections_;
};

}  // namespace

std::unique_ptr<ProtocolSection> MakePopupsSection(const SectionContext& context) {
    return std::make_unique<PopupsSection>(context.sections);
}

}  // namespace app
