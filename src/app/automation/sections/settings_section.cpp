// `settings`: the player's settings ({"sfx","notifications","vibration","language"}, the language
// by its code); `notifications`: the local notifications scheduled now; `vibrations`: every
// vibration asked for, and whether the device did it. Targets: `settings` (the gear: folds the menu
// out and in), `sfx`, `notifications`, `vibration` and `language` (the rows' buttons, while the
// menu is out and the row shown), `language:CODE` (an entry of the open language list).
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/infra/device.h"
#include "game/ui/foldout_menu.h"
#include "game/ui/languages.h"
#include "game/ui/notification_manager.h"
#include "game/ui/translation.h"
#include "game/ui/vibration_controller.h"
#include "platform/local_notifications.h"
#include "platform/preferences.h"

namespace app {
namespace {

// Reports settings, scheduled notifications and a log of vibration requests, and resolves targets
// to objects of the foldout menu. The settings and notifications are read at the time of the call,
// while the vibrations are gathered by a subscription made on construction, so requests made
// before that are missing. Resolve goes from claim to menu object through the small lookup
// helpers, which give null when a part is absent. A claim that matches none of the fixed names is
// taken as a language entry.
engine::GameObject* First(const std::vector<engine::Ref<engine::Image>>& toggles) {
    // The empty test must stay first, as front() on an empty vector is undefined.
    return toggles.empty() || !toggles.front() ? nullptr : &toggles.front()->gameObject();
}

// The path is resolved from the parent's transform; a null parent or a path that finds nothing
// both give null.
engine::GameObject* Child(const engine::Ref<engine::GameObject>& parent, const char* path) {
    engine::Transform* found = parent ? parent->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

class SettingsSection : public ProtocolSection {
  public:
    SettingsSection() {
        // The callback captures this, so the section must stay at the same address while
        // subscribed.
        vibrated_ =
            game::VibrationController::Requested().Subscribe([this](game::VibrationType type, bool done) {
                // The type is stored by name, ready for AddState to write as it is.
                vibrations_.push_back({game::VibrationTypeName(type), done});
            });
    }

    void AddState(StateWriter& state) const override {
        platform::Preferences& prefs = game::Device::Preferences();
        state.Object("settings", [&](StateWriter& s) {
            s.Set("sfx", game::FoldoutMenu::SoundOn());
            // The default of 1 makes a missing preference count as enabled; a stored value other
            // than 1 reads as off.
            s.Set("notifications", prefs.GetInt(game::NotificationManager::kEnabledKey, 1) == 1);
            s.Set("vibration", game::VibrationController::IsEnabled());
            s.Set("language", game::Translation::CurrentLanguageCode());
        });
        state.List("notifications", [](StateWriter& list) {
            for (const platform::LocalNotification& n : game::Device::Notifications().Scheduled())
                list.AppendObject([&](StateWriter& entry) {
                    entry.Set("title", n.title);
                    entry.Set("body", n.body);
                    entry.Set("fireAfter", n.fireAfterSeconds);
                });
        });
        state.List("vibrations", [this](StateWriter& list) {
            for (const auto& [type, done] : vibrations_)
                list.AppendObject([&](StateWriter& entry) {
                    entry.Set("type", type);
                    entry.Set("performed", done);
                });
        });
    }

    std::vector<std::string> Targets() const override {
        std::vector<std::string> targets{"settings", "sfx", "notifications", "vibration", "language"};
        // Each language gets its own full target name, unlike the `spot:I` pattern of the parking
        // spots, so the claim in Resolve carries the code itself.
        for (const game::Language& language : game::kLanguages)
            targets.push_back("language:" + std::string(language.code));
        return targets;
    }

    Resolved Resolve(const TargetRequest& request) const override {
        game::FoldoutMenu* menu = game::FoldoutMenu::Instance;
        if (!menu) return Resolved::Refused("this scene has no settings menu");
        std::string_view claim = request.claim;
        if (claim == "settings") return Resolved::To(Child(menu->androidUI, "SettingsButton"));
        if (claim == "sfx") return Resolved::To(First(menu->sfxButtons));
        if (claim == "notifications") return Resolved::To(First(menu->notificationsButtons));
        if (claim == "vibration") return Resolved::To(First(menu->hapticFeedbackButtons));
        if (claim == "language") {
            // The menu refers to the label's text, so the object to press is the text's parent. An
            // empty list, a null text or a text without a parent each end in null.
            engine::Text* shown = menu->languageButton.empty() ? nullptr : menu->languageButton.front().get();
            engine::Transform* button = shown ? shown->transform().parent() : nullptr;
            return Resolved::To(button ? &button->gameObject() : nullptr);
        }
        // From here on the claim is a language entry, and those can be pressed only while the list
        // is folded out.
        if (!menu->languageFoldoutVisible)
            return Resolved::Refused("the language list is closed (tap language)");
        // Keeps what follows the colon: in `language:xx` the colon is at 8, so the code is read
        // from 9 and gives "xx".
        std::string code(claim.substr(claim.find(':') + 1));
        int id = game::FoldoutMenu::GetLanguageId(code);
        // The id doubles as the index into the menu's buttons. An id past their end, or an empty
        // entry, returns a default Resolved with no refusal text of its own.
        if (id >= static_cast<int>(menu->languageButtons.size()) || !menu->languageButtons[id]) return {};
        return Resolved::To(&menu->languageButtons[id]->gameObject());
    }

    engine::GameObject* PopupButton(std::string_view popup, std::string_view button) const override {
        game::FoldoutMenu* menu = game::FoldoutMenu::Instance;
        // The menu answers to close alone; its button is looked up under bgAnim, not under
        // androidUI where the gear is.
        if (popup != "FoldoutMenu" || button != "close" || !menu) return nullptr;
        return Child(menu->bgAnim, "Title/CloseButton");
    }

  private:
    std::vector<std::pair<std::string, bool>> vibrations_;
    // Declared after vibrations_, so it is destroyed before the log its callback appends to.
    engine::Connection vibrated_;
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeSettingsSection(const SectionContext&) {
    return std::make_unique<SettingsSection>();
}

}  // namespace app
