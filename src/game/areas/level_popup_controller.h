#pragma once
// The level-up popup: it tells what the new player level brings (one more place on the track up to
// level 10, one more parking spot up to level 12, coins from then on) and pays the coins as it opens.
#include "engine/scene/scene_singleton.h"
#include "game/core/value.h"
#include "game/ui/popup_presence.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class LevelPopupController : public engine::SceneSingleton<LevelPopupController> {
  public:
    static constexpr const char* kAnimation = "LevelUp";  // forward to open, backwards to close
    // The spot opened by the level is highlighted after closing, while levels still open spots.
    static constexpr int kLastHighlightedLevel = 15;

    // ---- scene data ----
    engine::Ref<engine::GameObject> bgAnim;  // the popup, carrying its "LevelUp" animations
    engine::Ref<engine::GameObject> unlockRaceSpot;
    engine::Ref<engine::GameObject> unlockParkingSpot;
    engine::Ref<engine::GameObject> unlockCurrencyReward;
    engine::Ref<engine::Text> currencyValue;
    engine::Ref<engine::Text> levelText;  // the new level

    // ---- state ----
    Value lastReward;  // the coins the popup paid last

    bool IsActive() const { return presence_.IsOpen(); }
    // Called by the game controller when the player level rises.
    void ShowLevelPopup();
    // The close button.
    void HideLevelPopup();

    void OnAwake() override;

  private:
    PopupPresence presence_;
};

}  // namespace game
