#pragma once
// The save store of an area. Saving is not built yet: no scene has a store, so nothing is loaded
// (loading counts as done at once) and nothing is written.
#include "engine/scene/component.h"

namespace game {

class DataController : public engine::Component {
  public:
    static DataController* Instance;

    bool doneLoading = true;
    bool DoneLoading() const { return doneLoading; }
    void Save() {}
    void LoadOnlyTime() {}
    void PrestigeEarningsCheck() {}

    // Loading is done when there is no store to load.
    static bool LoadingDone() { return !Instance || Instance->DoneLoading(); }

    void Awake() override {
        if (!Instance) Instance = this;
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

inline DataController* DataController::Instance = nullptr;

}  // namespace game
