#pragma once
// The card flip that opens a crate: two face-down cards. The player picks one; it turns over and
// shows a car, then the other turns over and shows a better one (or the same). Tapping the picked
// card takes its car; tapping the other plays a rewarded video and, if it is watched to the end,
// takes the better car. Either way the crate opens as a car of the level chosen.
//
// Scene wiring: each card's turning animation (id "FanPaiTurn", on the card picture, which carries a
// CardTurn) calls FanPaiing on every step and FanPaied with the card's index when it ends.
#include <array>
#include <functional>

#include "engine/scene/object.h"
#include "engine/scene/scene_singleton.h"
#include "game/ui/popup_presence.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

class LocalizedText;

class FanPaiPopupController : public engine::SceneSingleton<FanPaiPopupController> {
  public:
    static constexpr const char* kAnimationId = "FanPai";
    static constexpr const char* kTurnAnimationId = "FanPaiTurn";
    // What the caption asks for before a pick, and once both cards show their cars.
    static constexpr const char* kPickCaption = "Pick a card to open the crate";
    static constexpr const char* kTakeCaption = "Take your car, or watch a video for the other one";

    int NormalCarLevel = 0;
    int VideoCarLevel = 0;
    int selectIndex = -1;
    std::function<void(int level)> onClose;

    // ---- scene data ----
    engine::Ref<engine::GameObject> bgAnim;  // the panel, with the "FanPai" animations
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::array<engine::Ref<engine::Image>, 2> cardImages;  // each with its CardTurn and turning animation
    std::array<engine::Ref<engine::GameObject>, 2> cardReverses;  // the face of each card
    std::array<engine::Ref<engine::Image>, 2> carImages;
    std::array<engine::Ref<LocalizedText>, 2> levelLabels;  // the level of the car on each face
    std::array<engine::Ref<engine::GameObject>, 2> videoButtons;
    std::array<engine::Ref<engine::GameObject>, 2> normalButtons;
    std::array<engine::Ref<engine::GameObject>, 2> cardButtons;  // what takes the taps on each card
    engine::Ref<LocalizedText> caption;

    bool isFanPaiing = false;
    bool isOpen = false;
    bool isWatchVideo = false;

    int noSelectIndex() const { return 1 - selectIndex; }

    // Opens the flip for a crate: the picked card shows `level` or the next one, the other one or
    // two above. `callback` receives the level chosen as the popup closes.
    void ShowFanPai(int level, std::function<void(int level)> callback);
    void CardPressed(int index);
    void FanPaiing();
    void FanPaied(int index);
    void ShowAd();
    void CompletedAd() { HideFanPai(true); }
    void HideFanPai(bool watchComplete);

    void OnAwake() override;

  private:
    // The card's turning angle (0 face down, 180 face up).
    float CardAngle(int index) const;
    void RevealIfTurned(int index, int level, engine::GameObject* mark);
    void RestartTurn(int index);

    PopupPresence presence_;
};

}  // namespace game
