#pragma once
// The card flip that opens a crate. Not built yet: with no popup a tapped crate opens at once as
// the car it holds.
#include <functional>

#include "engine/scene/component.h"

namespace game {

class FanPaiPopupController : public engine::Component {
  public:
    static FanPaiPopupController* Instance;

    // Answers with the car level the crate turns into.
    void Show(int bestLevel, std::function<void(int level)> answer) { answer(bestLevel); }

    void Awake() override {
        if (!Instance) Instance = this;
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

inline FanPaiPopupController* FanPaiPopupController::Instance = nullptr;

}  // namespace game
