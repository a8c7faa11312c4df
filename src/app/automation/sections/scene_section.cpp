// `scene`: the name of the scene on screen.
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/world.h"

namespace app {
namespace {

class SceneSection : public ProtocolSection {
  public:
    explicit SceneSection(engine::World& world) : world_(world) {}
    void AddState(StateWriter& state) const override { state.Set("scene", world_.activeScene().name()); }

  private:
    engine::World& world_;
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeSceneSection(const SectionContext& context) {
    return std::make_unique<SceneSection>(context.world);
}

}  // namespace app
