// `tutorial`: whether the new-player tutorial is running and its step ("Buy", "Merge", "Race",
// "Recall", or "Free" once it is over or never ran).
#include <memory>

#include "app/automation/protocol_section.h"
#include "game/ui/tutorial_controller.h"

namespace app {
namespace {

class TutorialSection : public ProtocolSection {
  public:
    void AddState(StateWriter& state) const override {
        game::TutorialController* tutorial = game::TutorialController::Instance;
        state.Object("tutorial", [tutorial](StateWriter& t) {
            t.Set("running", game::TutorialController::IsRunning());
            t.Set("stage",
                  game::TutorialStageName(tutorial ? tutorial->TutStage() : game::TutorialStage::Free));
        });
    }
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeTutorialSection(const SectionContext&) {
    return std::make_unique<TutorialSection>();
}

}  // namespace app
