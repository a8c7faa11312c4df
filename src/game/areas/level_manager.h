#pragma once
// The manager of the game's areas, the one object that outlives the scene changes. It holds the
// list of areas, remembers which are unlocked ("UnlockedLevel_" + number in the preferences), shows
// the area row with a badge per area, runs the switch from one area to another behind a loading
// screen, and keeps for every unlocked area a log of the moments the app gained or lost focus
// ("/LevelData"), from which an area opening again learns how long the player was away or
// elsewhere. It starts in a start-up scene before any area, so every area's game controller finds
// it running.
//
// One source file per concern: level_manager.cpp (start-up, unlocking, the area row),
// _switch.cpp (the switch, its fades and the badge timers) and _log.cpp (the focus log).
#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/scene_singleton.h"
#include "game/areas/earnings.h"
#include "game/areas/level_save_data.h"
#include "game/areas/level_setting.h"

namespace engine {
class CanvasGroup;
class Image;
class Scene;
}  // namespace engine

namespace game {

class LevelManager : public engine::SceneSingleton<LevelManager> {
  public:
    static constexpr float kSceneLoadDelay = 0.7f;  // game seconds from the press to the load
    // The area buttons' animation: forward for the area on screen, backwards for the one left.
    static constexpr const char* kButtonAnimation = "AreaButton";

    // ---- scene data ----
    std::vector<LevelSetting> levelSettings;  // the areas, in order: the index is the area's number
    engine::Ref<engine::CanvasGroup> loadingScreenGroup;
    engine::Ref<engine::Image> LoadingScreenBackground;
    engine::Ref<engine::Image> LoadingScreenIcon;
    float fadeDelayHypermode = 0.6f;
    float fadeDelay = 0.15f;
    float fadeTime = 0.5f;

    // ---- state ----
    int currentLevel = 0;  // every launch begins in area 0
    std::string levelUnlockedPrefix = "UnlockedLevel_";
    std::string saveExistsKey = "LevelManagerSaveExistsKey";
    std::string levelDataExistsKey = "LevelManagerlevelDataExistsKey";
    bool ExtraLevelsEnabled = false;  // from the manager's first frame on
    std::string savePath = "/LevelData";
    bool isLoading = false;  // an area switch is under way
    LevelSaveData levelSaveData;
    std::map<int, engine::RoutineHandle> crateDropRoutines;  // pending badge timers by area number
    bool lastFocus = false;

    static bool ExtraLevelsActive() { return Instance && Instance->ExtraLevelsEnabled; }

    // ---- the areas ----
    // Bound to the area buttons.
    void LevelButtonPressed(int level);
    // Unlocks the area after the game controller's when its car level is reached, and refreshes
    // the row.
    void UpdateUnlockRequirements();
    LevelSetting* GetLevelSettingByName(const std::string& name);
    std::string GetAnalyticsName() const;
    // Debug: every area unlocked.
    void DebugMethod();

    // How long the badge of an area left behind waits: until crates would have filled its free
    // spots, or until its speed-up runs out if that comes first (`reason` then says so); 0 for no
    // timer.
    static float BadgeWaitSeconds(int openSpots, float crateSpawnFrequency, float speedUpLeft,
                                  NotificationReason& reason);

    // ---- the log ----
    // Also called by the game controller on a scene load, by the time-only restore and by the switch.
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    // The area's time away and elsewhere since its last reading; its log starts afresh.
    Earnings CalulateEarnings(const std::string& sceneName);

    void OnAwake() override;
    void Start() override;
    void OnDestroying() override;

  private:
    void RefreshButtons();
    void SaveUnlockFlags();
    void HandleFocus(bool focus, const char* line);
    void FocusChanged(bool focus);
    void LoadLevelData();
    void CreateEmptyLevelData();
    void AddMissingAreas();
    void SetIndicatorTimers(int level);
    void ShowLoadingScreen(int level);
    void OnSwitchedSceneLoaded();
    void FailedSwitch(int previousLevel);
    engine::Routine DelayedSceneLoad(int level, int previousLevel);
    engine::Routine FadeScreen(bool fadeIn, float time, float delay, float hypermodeDelay, bool disableOnEnd);
    engine::Routine BadgeTimer(int level, float seconds);
    void StartFade(bool fadeIn);

    engine::Connection firstSceneLoaded_;
    engine::Connection switchedSceneLoaded_;
    engine::RoutineHandle fade_;
};

}  // namespace game
