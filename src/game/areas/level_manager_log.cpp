// The area log: every focus change is written down for each unlocked area, and an area opening
// again reads what happened since it was last on screen.
#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/ads/tq_ad_controller.h"
#include "game/areas/clock_service.h"
#include "game/areas/level_manager.h"
#include "game/persistence/save_data_utility.h"
#include "game/persistence/save_file_error.h"

namespace game {
namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The start-up scenes come first in the scene list; only the areas after them keep a log.
constexpr int kFirstAreaSceneIndex = 2;

}  // namespace

void LevelManager::OnApplicationFocus(bool focus) {
    HandleFocus(focus, "Earnings:Apllication Focus: ");
}

void LevelManager::OnApplicationPause(bool pause) {
    HandleFocus(!pause, "Earnings:Apllication !Pause: ");
}

void LevelManager::HandleFocus(bool focus, const char* line) {
    if (focus == lastFocus || !ExtraLevelsEnabled ||
        world().activeScene().buildIndex() < kFirstAreaSceneIndex)
        return;
    engine::Log::Info(std::string(line) + TrueFalse(focus) + " " + TrueFalse(lastFocus));
    lastFocus = focus;
    FocusChanged(focus);
    if (!focus) SaveUnlockFlags();
}

void LevelManager::FocusChanged(bool focus) {
    const platform::DateTime now = ClockService::Now();
    for (auto& [scene, collection] : levelSaveData.levelData) {
        const LevelSetting* setting = GetLevelSettingByName(scene);
        if (setting && setting->unlocked) {
            collection.list.emplace_back(now, focus);
            CompactLog(collection);
        }
    }
    if (focus) return;
    // The log goes to its file when the app leaves; the gains reach it with the next loss.
    if (LevelDataCollection* active = levelSaveData.levelData.Find(world().activeScene().name()))
        active->hyperModeLeft = TQ_AdController::SpeedUpSecondsLeft();
    SaveDataUtility::Save(savePath, levelSaveData);
}

Earnings LevelManager::CalulateEarnings(const std::string& sceneName) {
    LevelDataCollection* collection = levelSaveData.levelData.Find(sceneName);
    if (!collection) return {};
    Earnings earnings = ReadEarnings(*collection);
    *collection = LevelDataCollection{};
    return earnings;
}

void LevelManager::LoadLevelData() {
    // No file (or only the whole ".temp" of a save cut short, which the store takes instead) is
    // not an error.
    std::optional<LevelSaveData> loaded;
    try {
        loaded = SaveDataUtility::Load<LevelSaveData>(savePath);
    } catch (const SaveFileError&) {
        // Kept aside by the store and logged: the areas start a fresh log.
        engine::Log::Warning("The area log could not be read; starting a fresh one");
    }
    if (!loaded) {
        CreateEmptyLevelData();
        return;
    }
    levelSaveData = std::move(*loaded);
    for (const auto& [scene, collection] : levelSaveData.levelData) {
        std::string entries;
        for (const LevelData& entry : collection.list)
            entries +=
                (entries.empty() ? "" : ", ") + LogMoment(entry.Moment()) + " " + TrueFalse(entry.focus);
        engine::Log::Info("Earnings: log of " + scene + ": [" + entries + "]");
    }
    AddMissingAreas();
}

void LevelManager::CreateEmptyLevelData() {
    levelSaveData = LevelSaveData{};
    AddMissingAreas();
}

void LevelManager::AddMissingAreas() {
    for (const LevelSetting& setting : levelSettings)
        if (!levelSaveData.levelData.ContainsKey(setting.sceneName))
            levelSaveData.levelData.Add(setting.sceneName, LevelDataCollection{});
}

}  // namespace game
