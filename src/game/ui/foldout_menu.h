#pragma once
// The fold-out settings menu of the main screen: the sound, notification and vibration switches
// and the language list. Its settings live in the preferences ("SFX", "VibrationEnabled",
// "NotificationManager_NotificationsEnabledSaveKey"; the language with the translation service)
// and are applied when the menu is made. Each fold-out counts as an open screen (`UIIsOpen`).
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_singleton.h"

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace game {

class FoldoutMenu : public engine::SceneSingleton<FoldoutMenu> {
  public:
    static constexpr const char* kSfxKey = "SFX";
    static constexpr const char* kShowFoldoutMenu = "ShowFoldoutMenu";
    static constexpr const char* kShowLanguageFoldout = "ShowLanguageFoldout";

    // ---- scene wiring ----
    engine::Ref<engine::GameObject> bgAnim;  // carries the "ShowFoldoutMenu" animation
    engine::Ref<engine::GameObject> iosUI, androidUI;
    std::string activeLanguageButton, inactiveLanguageButton;
    std::vector<engine::Ref<engine::Image>> languageButtons;  // by language id
    std::vector<engine::Ref<engine::Text>> languageButton;    // show the current language's name
    std::vector<std::string> languageTexts;                   // each language's name, by id
    std::vector<engine::Ref<engine::Image>> sfxButtons;
    std::string inactiveSFX, activeSFX;
    std::vector<engine::Ref<engine::Image>> notificationsButtons;
    std::string inactiveNotifications, activeNotifications;
    std::vector<engine::Ref<engine::Image>> hapticFeedbackButtons;
    std::string inactiveHapticFeedback, activeHapticFeedback;
    // Scenes from this build index on are game scenes: loading one applies a stored mute again.
    int firstGameSceneIndex = 0;

    // ---- state ----
    bool isVisible = false;
    bool languageFoldoutVisible = false;
    int prevIndex = 0;
    bool fromAwake = true;

    // ---- buttons ----
    void PressedShowFoldout();
    void PressedCloseFoldout();
    void PressedToggleSFX();
    void PressedToggleNotifications();
    void ToggleHapticFeedback();
    void PressedToggleMusic();
    void PressedLeaderboard();
    void PressedLanguageFoldout();
    void PressedLanguage(int langId);

    // While a popup is open the menu is hidden.
    void DeactivateFoldout();
    void ActivateFoldout();

    // The id of the language with exactly this code; English for any other.
    static int GetLanguageId(const std::string& langCode);
    static bool SoundOn();

    void Start() override;

  protected:
    void OnAwake() override;
    void OnDestroying() override;

  private:
    void PlayButtonSound();
    void FoldOut();
    void FoldIn();
    void SetLanguageListOpen(bool open);
    void ShowSound(bool on);
    void ShowNotifications();
    void ShowVibration(bool vibrateWhenOn);
    void SetUpVibrationToggles();
    void OnSceneLoaded(const engine::Scene& scene);

    engine::Connection sceneLoaded_;
};

}  // namespace game
