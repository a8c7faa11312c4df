/*
 * Runs the settings menu: each button handler changes a setting, saves the preferences and redraws
 * the switches from the stored state. On waking it applies the stored language and mute, and it
 * listens for scene loads to mute again. Folding out and in must stay paired, since each changes
 * the count of open screens and the list of open popups. The language list has its own open flag,
 * which decides whether a language press is accepted, and folding the menu in closes that list as
 * well.
 */
#include "game/ui/foldout_menu.h"

#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/advertising.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "game/ui/languages.h"
#include "game/ui/notification_manager.h"
#include "game/ui/open_popups.h"
#include "game/ui/translation.h"
#include "game/ui/vibration_controller.h"
#include "platform/preferences.h"

namespace game {
namespace {

void SetLooks(const std::vector<engine::Ref<engine::Image>>& toggles, const std::string& sprite) {
    for (const auto& toggle : toggles)
        if (toggle) toggle->SetSprite(sprite);
}

// The rows of a setting: the parents of its switches.
void ShowRows(const std::vector<engine::Ref<engine::Image>>& toggles, bool shown) {
    for (const auto& toggle : toggles) {
        // The whole row is hidden, not just the switch image, so its caption goes too; a switch
        // that is unset or has no parent is skipped.
        engine::Transform* row = toggle ? toggle->transform().parent() : nullptr;
        if (row) row->gameObject().SetActive(shown);
    }
}

void AddToOpenScreens(int delta) {
    // The count is shared with other screens, so it is moved by a delta and not set to a fixed
    // number.
    if (GameController* gc = GameController::Instance) gc->SetUIIsOpen(gc->UIIsOpen() + delta);
}

void SavePreferences() {
    Device::Preferences().Save();
}

}  // namespace

int FoldoutMenu::GetLanguageId(const std::string& langCode) {
    for (size_t id = 0; id < kLanguages.size(); ++id)
        if (kLanguages[id].code == langCode) return static_cast<int>(id);
    return 0;
}

bool FoldoutMenu::SoundOn() {
    // With nothing stored yet the default 1 applies, so the sound starts on.
    return Device::Preferences().GetInt(kSfxKey, 1) != 0;
}

void FoldoutMenu::OnAwake() {
    if (iosUI) iosUI->SetActive(false);
    if (androidUI) androidUI->SetActive(true);
    // While this is set, PressedLanguage accepts a call although the list is closed, makes no
    // click and does not save. It must be cleared right after, or later presses would skip those
    // rules.
    fromAwake = true;
    PressedLanguage(GetLanguageId(Translation::CurrentLanguageCode()));
    fromAwake = false;
    // The stored mute holds from the start, not only from the next scene on.
    if (!SoundOn()) ShowSound(false);
    sceneLoaded_ =
        world().sceneLoaded().Subscribe([this](const engine::Scene& scene) { OnSceneLoaded(scene); });
}

void FoldoutMenu::OnDestroying() {
    // Gone with its scene while folded out: it is no longer an open screen.
    if (isVisible) OpenPopups::Closed("FoldoutMenu");
}

void FoldoutMenu::Start() {
    Invoke("SetUpVibrationToggles", 0.1f, [this] { SetUpVibrationToggles(); });
}

void FoldoutMenu::PlayButtonSound() {
    world().Service<engine::Sound>().Play("sfx_button");
}

// ---- folding ----

void FoldoutMenu::PressedShowFoldout() {
    PlayButtonSound();
    if (isVisible)
        FoldIn();
    else
        FoldOut();
}

void FoldoutMenu::PressedCloseFoldout() {
    // Folding in a menu that is not out would count an open screen twice as closed.
    if (isVisible) FoldIn();
}

void FoldoutMenu::FoldOut() {
    AddToOpenScreens(1);
    PlayButtonSound();
    // Activated before its animation is played, since the menu may still be inactive from the
    // scene.
    if (bgAnim) bgAnim->SetActive(true);
    isVisible = true;
    OpenPopups::Opened("FoldoutMenu");
    if (bgAnim) engine::DOPlayForwardById(*bgAnim, kShowFoldoutMenu);
    // Cohort membership is asked at each folding out, so the rows follow a change made while the
    // menu was in.
    ShowRows(notificationsButtons, Plinthkit::IsPlayerPartOfCohort(NotificationManager::kCohort));
    ShowNotifications();
}

void FoldoutMenu::FoldIn() {
    AddToOpenScreens(-1);
    PlayButtonSound();
    isVisible = false;
    OpenPopups::Closed("FoldoutMenu");
    if (bgAnim) engine::DOPlayBackwardsById(*bgAnim, kShowFoldoutMenu);
    // Without this the list would still count as open, and PressedLanguage would accept a press
    // with the menu folded in.
    SetLanguageListOpen(false);
}

void FoldoutMenu::DeactivateFoldout() {
    gameObject().SetActive(false);
}

void FoldoutMenu::ActivateFoldout() {
    gameObject().SetActive(true);
}

// ---- languages ----

void FoldoutMenu::PressedLanguageFoldout() {
    if (!isVisible) return;
    PlayButtonSound();
    SetLanguageListOpen(!languageFoldoutVisible);
}

void FoldoutMenu::SetLanguageListOpen(bool open) {
    if (open) PlayButtonSound();
    // The animations are found by id across the whole world, not only on this menu, so other
    // objects carrying the same id move along.
    languageFoldoutVisible = open;
    if (open)
        engine::DOPlayForwardAllById(world(), kShowLanguageFoldout);
    else
        engine::DOPlayBackwardsAllById(world(), kShowLanguageFoldout);
}

void FoldoutMenu::PressedLanguage(int langId) {
    // Outside waking, a press counts only while the list is open, so a button still on screen
    // during the closing animation does nothing.
    if (languageFoldoutVisible) {
        if (!fromAwake) PlayButtonSound();
    } else if (!fromAwake) {
        return;
    }
    // The old button is dimmed before the new one is lit; in the other order, picking the current
    // language again would leave its button dimmed.
    if (prevIndex >= 0 && prevIndex < static_cast<int>(languageButtons.size()) && languageButtons[prevIndex])
        languageButtons[prevIndex]->SetSprite(inactiveLanguageButton);
    if (langId < 0 || langId >= static_cast<int>(kLanguages.size())) return;
    if (langId < static_cast<int>(languageButtons.size()) && languageButtons[langId])
        languageButtons[langId]->SetSprite(activeLanguageButton);
    prevIndex = langId;
    const Language& language = kLanguages[langId];
    Translation::SetCurrentLanguage(std::string(language.name), std::string(language.code));
    if (!fromAwake) SavePreferences();
    // Names set up in the scene win; an id past the end of that list falls back to the language's
    // own name from the table.
    std::string shownName = langId < static_cast<int>(languageTexts.size()) ? languageTexts[langId]
                                                                            : std::string(language.ownName);
    for (const auto& text : languageButton)
        if (text) text->SetText(shownName);
    SetLanguageListOpen(false);
}

// ---- sound ----

void FoldoutMenu::ShowSound(bool on) {
    // Changes only the looks and the mute, not the stored setting, so waking and scene loads can
    // call it without writing preferences.
    SetLooks(sfxButtons, on ? activeSFX : inactiveSFX);
    world().Service<engine::Sound>().SetMuted(!on);
}

void FoldoutMenu::PressedToggleSFX() {
    bool on = !SoundOn();
    ShowSound(on);
    Device::Preferences().SetInt(kSfxKey, on ? 1 : 0);
    SavePreferences();
    // Played last, under the new mute state: switching the sound on unmutes before the click.
    PlayButtonSound();
}

void FoldoutMenu::OnSceneLoaded(const engine::Scene& scene) {
    // Scenes with a lower build index leave the sound as it is.
    if (scene.buildIndex() < firstGameSceneIndex) return;
    engine::Log::Info("Scene loaded :" + scene.name());
    // Only a stored mute is applied again; with the sound on, nothing is touched here.
    if (!SoundOn()) ShowSound(false);
}

// ---- notifications and vibration ----

void FoldoutMenu::ShowNotifications() {
    SetLooks(notificationsButtons,
             NotificationManager::AreNotificationsEnabled() ? activeNotifications : inactiveNotifications);
}

void FoldoutMenu::PressedToggleNotifications() {
    NotificationManager::SetNotificationsActive(!NotificationManager::AreNotificationsEnabled());
    SavePreferences();
    // The looks are read back from the manager after the change, so the switches show the state it
    // really holds.
    ShowNotifications();
    PlayButtonSound();
}

void FoldoutMenu::SetUpVibrationToggles() {
    // On a device without haptics the rows are hidden; otherwise the stored state is shown without
    // a buzz.
    if (VibrationController::HasHaptic())
        ShowVibration(false);
    else
        ShowRows(hapticFeedbackButtons, false);
}

void FoldoutMenu::ShowVibration(bool vibrateWhenOn) {
    bool on = VibrationController::IsEnabled();
    SetLooks(hapticFeedbackButtons, on ? activeHapticFeedback : inactiveHapticFeedback);
    // Vibrates only when the player has just switched it on, as a sample of the effect; set-up
    // passes false, and switching off stays still.
    if (on && vibrateWhenOn)
        for (size_t i = 0; i < hapticFeedbackButtons.size(); ++i)
            VibrationController::Vibrate(VibrationType::Success);
}

void FoldoutMenu::ToggleHapticFeedback() {
    PlayButtonSound();
    VibrationController::SetIsEnabled(!VibrationController::IsEnabled());
    SavePreferences();
    ShowVibration(true);
}

void FoldoutMenu::PressedToggleMusic() {
    if (isVisible) PlayButtonSound();
}

void FoldoutMenu::PressedLeaderboard() {
    if (isVisible) PlayButtonSound();
}

}  // namespace game
