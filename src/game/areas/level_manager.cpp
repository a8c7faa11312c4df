/*
 * Starts the manager, restores and saves the unlock flags, and decides which area buttons and
 * badges show. OnAwake removes a second manager; Start then takes the flags from the preferences
 * before it draws the row and loads the focus log. After that `levelSettings[i].unlocked` is the
 * shared state: UpdateUnlockRequirements raises it, RefreshButtons shows it and SaveUnlockFlags
 * writes it. ExtraLevelsEnabled stays false until Start, so neither unlocking nor the save on
 * quitting works on flags not yet restored.
 */
#include "game/areas/level_manager.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "platform/preferences.h"

namespace game {

void LevelManager::OnAwake() {
    // The start-up scene that made the first manager may be opened again; its second manager goes.
    if (Instance != this) {
        // With its row and loading screen.
        if (!levelSettings.empty() && levelSettings.front().button)
            world().Destroy(&levelSettings.front().button->transform().root().gameObject());
        if (loadingScreenGroup) world().Destroy(&loadingScreenGroup->gameObject());
        world().Destroy(&gameObject());
        return;
    }
    if (LoadingScreenBackground) LoadingScreenBackground->gameObject().SetActive(false);
}

void LevelManager::Start() {
    ExtraLevelsEnabled = true;
    platform::Preferences& prefs = Device::Preferences();
    // Without the marker key the flags keep their scene values. With it, an area is unlocked
    // exactly when its own key exists; the stored number is not read.
    if (prefs.HasKey(saveExistsKey)) {
        for (size_t i = 0; i < levelSettings.size(); ++i)
            levelSettings[i].unlocked = prefs.HasKey(levelUnlockedPrefix + std::to_string(i));
    }
    RefreshButtons();
    // The first area's game controller hears that the app has come to the front once its scene is
    // there.
    firstSceneLoaded_ = world().sceneLoaded().Subscribe(
        [this](const engine::Scene&) {
            // Disconnecting first makes this run for one scene load only; later switches have
            // their own handler.
            firstSceneLoaded_.Disconnect();
            if (GameController::Instance) GameController::Instance->OnApplicationFocus(true);
        },
        this);
    if (prefs.HasKey(levelDataExistsKey)) {
        LoadLevelData();
    } else {
        // This fills memory only; the file is written when FocusChanged sees a loss of focus.
        CreateEmptyLevelData();
        prefs.SetInt(levelDataExistsKey, 1);
        prefs.Save();
    }
}

void LevelManager::OnDestroying() {
    firstSceneLoaded_.Disconnect();
    switchedSceneLoaded_.Disconnect();
}

void LevelManager::UpdateUnlockRequirements() {
    if (!ExtraLevelsEnabled) return;
    GameController* gc = GameController::Instance;
    if (gc) {
        const std::string& scene = gc->gameObject().scene().name();
        for (size_t a = 0; a < levelSettings.size(); ++a) {
            if (levelSettings[a].sceneName != scene) continue;
            // Only the area right after this one can open, and the last area has none after it.
            // With unlockCarLevel 8 in area 0, a best car of 8 opens area 1 and one of 7 does not.
            if (a + 1 < levelSettings.size() && gc->HighestCarLevelUnlock() >= gc->unlockCarLevel &&
                !levelSettings[a + 1].unlocked) {
                levelSettings[a + 1].unlocked = true;
                engine::Log::Info("Area " + levelSettings[a + 1].sceneName + " unlocked");
                // Kept at once: the area's save may already say it was announced.
                SaveUnlockFlags();
            }
            break;
        }
    }
    RefreshButtons();
}

// Rebuilds the row from nothing: all buttons and badges are hidden, then shown again where due.
// With flags true, true, false the count is 2 and the first two buttons appear; with one true the
// row stays empty.
void LevelManager::RefreshButtons() {
    int unlocked = 0;
    for (LevelSetting& setting : levelSettings) {
        if (setting.button) setting.button->gameObject().SetActive(false);
        if (setting.NotificationIcon) setting.NotificationIcon->SetActive(false);
        unlocked += setting.unlocked;
    }
    // A single open area needs no row.
    if (unlocked < 2) return;
    for (LevelSetting& setting : levelSettings) {
        if (!setting.unlocked) continue;
        if (setting.button) setting.button->gameObject().SetActive(true);
        if (setting.NotificationIcon && !setting.hasBeenClicked) setting.NotificationIcon->SetActive(true);
    }
    // The button of the area on screen stands out, as after a switch.
    if (currentLevel >= 0 && currentLevel < static_cast<int>(levelSettings.size()))
        if (engine::Button* current = levelSettings[static_cast<size_t>(currentLevel)].button.get())
            engine::DOPlayForwardByIdInChildren(current->gameObject(), kButtonAnimation);
}

void LevelManager::SaveUnlockFlags() {
    platform::Preferences& prefs = Device::Preferences();
    // A locked area gets no key at all: Start tests only for presence, so writing 0 would unlock
    // the area at the next launch.
    for (size_t i = 0; i < levelSettings.size(); ++i)
        if (levelSettings[i].unlocked) prefs.SetInt(levelUnlockedPrefix + std::to_string(i), 1);
    prefs.SetInt(saveExistsKey, 1);
    prefs.Save();
}

LevelSetting* LevelManager::GetLevelSettingByName(const std::string& name) {
    for (LevelSetting& setting : levelSettings)
        if (setting.sceneName == name) return &setting;
    // Callers must expect null for a scene that is no area.
    return nullptr;
}

std::string LevelManager::GetAnalyticsName() const {
    if (currentLevel < 0 || currentLevel >= static_cast<int>(levelSettings.size())) return {};
    return levelSettings[static_cast<size_t>(currentLevel)].analyticsName;
}

void LevelManager::DebugMethod() {
    // Changes memory only; the next SaveUnlockFlags makes it last.
    for (LevelSetting& setting : levelSettings) setting.unlocked = true;
    RefreshButtons();
}

void LevelManager::OnApplicationQuit() {
    if (ExtraLevelsEnabled) SaveUnlockFlags();
}

}  // namespace game
