// The rating prompt: `rate`, `rate-later` and `rate-never` press its buttons while it shows (and
// `tap close` on it means later); `rating` in `state` says whether the scene has a prompt that can
// still come, whether the next request shows it, and its stored counters.
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/infra/device.h"
#include "game/ui/improved_rate_us_prompt.h"
#include "platform/preferences.h"

namespace app {
namespace {

using Prompt = game::ImprovedRateUsPrompt;

engine::GameObject* Button(const char* name) {
    Prompt* prompt = Prompt::Instance;
    if (!prompt || !prompt->panel) return nullptr;
    engine::Transform* found = prompt->panel->transform().Find(std::string("Panel/") + name);
    return found ? &found->gameObject() : nullptr;
}

class RatePromptSection : public ProtocolSection {
  public:
    void AddState(StateWriter& state) const override {
        platform::Preferences& prefs = game::Device::Preferences();
        state.Object("rating", [&](StateWriter& r) {
            Prompt* prompt = Prompt::Instance;
            bool present = prompt && !prompt->gameObject().destroyRequested();
            r.Set("present", present);
            r.Set("showing", present && prompt->isActive);
            r.Set("canRequest", present && prompt->canRequest);
            r.Set("tryCount", prefs.GetInt(Prompt::kTryCountKey));
            r.Set("shown", prefs.GetInt(Prompt::kShownKey) == 1);
        });
    }

    std::vector<std::string> Targets() const override { return {"rate", "rate-later", "rate-never"}; }

    Resolved Resolve(const TargetRequest& request) const override {
        if (request.claim == "rate") return Resolved::To(Button("RateButton"));
        if (request.claim == "rate-later") return Resolved::To(Button("LaterButton"));
        return Resolved::To(Button("NeverButton"));
    }

    engine::GameObject* PopupButton(std::string_view popup, std::string_view button) const override {
        return popup == "ImprovedRateUsPrompt" && button == "close" ? Button("LaterButton") : nullptr;
    }
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeRatePromptSection(const SectionContext&) {
    return std::make_unique<RatePromptSection>();
}

}  // namespace app
