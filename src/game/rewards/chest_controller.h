#pragma once
// The chest: a button that shows up by itself after a while and grows into better chests the longer
// it is left (step by step, each after its own wait, back to the first after the last). A tap pays
// some seconds of the best car's laps, more for a later step, and shows the amount in the earnings
// popup, whose video can double it.
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene_singleton.h"

namespace engine {
class Image;
}

namespace game {

class ChestController : public engine::SceneSingleton<ChestController> {
  public:
    // ---- scene data ----
    engine::Ref<engine::Image> imageNode;  // the chest on screen, with its button
    std::vector<int> refreshTimes;         // seconds to wait for each step
    std::vector<int> rewardMultips;        // what each step pays, in seconds of the best car's laps
    std::vector<std::string> chestSprites;

    // ---- state ----
    int curChest = -1;  // the step shown; -1: none
    int chestDuration = 0;

    // The step that comes after the one shown (the first after the last); -1 with no steps.
    int nextChest() const;

    void ChestPressed() { AdComplete(); }
    void ShowAd() { AdComplete(); }
    // Pays the chest shown and takes it away.
    void AdComplete();

    void OnAwake() override;

  private:
    engine::Routine ChestRoutine();
    void ShowChest(bool shown);
};

}  // namespace game
