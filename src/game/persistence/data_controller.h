#pragma once
// The save store of an area. Saving is not built yet: no scene has a store, so nothing is loaded
// (loading counts as done at once) and nothing is written.
#include "engine/scene/scene_singleton.h"

namespace game {

class DataController : public engine::SceneSingleton<DataController> {
  public:
    bool doneLoading = true;
    bool DoneLoading() const { return doneLoading; }
    void Save() {}
    void LoadOnlyTime() {}
    void PrestigeEarningsCheck() {}

    // Loading is done when there is no store to load.
    static bool LoadingDone() { return !Instance || Instance->DoneLoading(); }
};

}  // namespace game
