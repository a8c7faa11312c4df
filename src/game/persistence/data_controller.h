#pragma once
// The save store of an area: one per scene. When it wakes it reads the area's save file and puts the
// record back into the game (the scene's other pieces must be awake by then); it saves when the app
// quits, loses focus or is paused, and re-reads the time-dependent part when the app comes back.
// File access, encryption and the first-launch rule are GameDataFile's.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_singleton.h"
#include "game/persistence/game_data.h"
#include "game/persistence/game_data_file.h"

namespace game {

class DataController : public engine::SceneSingleton<DataController> {
  public:
    static constexpr const char* FirstLaunchKey = GameDataFile::FirstLaunchKey;

    // ---- scene data (set before the store wakes) ----
    std::string filenameSuffix;

    // ---- state ----
    std::optional<GameData> data;
    bool doneLoading = false;
    // Spots whose cars the last restore sent back to the track.
    std::vector<std::int32_t> racerIDs;
    // Those of them still waiting to rejoin it: a save meanwhile keeps them racing.
    std::vector<std::int32_t> rejoiningRacers;

    bool DoneLoading() const { return doneLoading; }
    // "/data" + suffix + ".txt".
    std::string GetSavePath() const { return GameDataFile::GetSavePath(filenameSuffix); }
    // Captures the game into the record and writes it; false (and logged) when it could not be.
    bool Save();
    // Reads the record and puts it back into the game; runs once, when the store wakes.
    void Load();
    // Reads the record again and applies what depends on the time away.
    void LoadOnlyTime();
    void PrestigeEarningsCheck();

    // The delayed race start of one restored racer: it rejoins the track at a random race point
    // 0.125 s after the scene starts.
    engine::Routine DelayRacing(std::int32_t spotId);

    // Loading is done when there is no store to load.
    static bool LoadingDone() { return !Instance || Instance->DoneLoading(); }

    void OnAwake() override;

  private:
    // In test mode (the debug panel in the scene) no file is read or written.
    static bool FilesOff();

    std::unique_ptr<GameDataFile> file_;
    // False while the file is one the disk would not give at the start: the game on screen did not
    // come from it, so it is not read again until a save has replaced it.
    bool fileTrusted_ = true;
};

}  // namespace game
