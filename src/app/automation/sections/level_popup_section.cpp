// The level-up popup has one button for the protocol: close.
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/world.h"
#include "scenes/level_popup_builder.h"

namespace app {
namespace {

// Matches the popup and button names, then looks the close object up by name in the world on each
// call, so no object pointer is kept between calls.
class LevelPopupSection : public ProtocolSection {
  public:
    explicit LevelPopupSection(engine::World& world) : world_(world) {}

    engine::GameObject* PopupButton(std::string_view popup, std::string_view button) const override {
        if (popup != "LevelPopupController" || button != "close") return nullptr;
        return world_.Find(scenes::kLevelPopupCloseName);
    }

  private:
    // Held by reference, so the world must outlive this section.
    engine::World& world_;
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeLevelPopupSection(const SectionContext& context) {
    return std::make_unique<LevelPopupSection>(context.world);
}

}  // namespace app
