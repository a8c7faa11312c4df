#pragma once
// The earnings popup: it shows an amount already credited (the earnings of the time away, or a
// chest's coins) and offers a rewarded video that pays it once more (three times more with the VIP
// status), after which it shows the doubled amount and closes itself. Closing it without the video
// brings an interstitial for idle earnings.
#include <string>

#include "engine/scene/scene_singleton.h"
#include "game/core/value.h"
#include "game/persistence/game_data.h"
#include "game/ui/popup_presence.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class LocalizedText;

class IdleEarningsPopupController : public engine::SceneSingleton<IdleEarningsPopupController> {
  public:
    static constexpr const char* kOpenAnimation = "IdleEarnings";  // forward to open, backwards to close
    static constexpr const char* kDoubledAnimation = "CompletedDoubler";
    static constexpr float kDoubledAmountDelay = 0.75f;  // after the video, before the new amount shows
    static constexpr float kCloseDelay = 2;              // after the video, before the popup closes

    // ---- scene data ----
    engine::Ref<engine::GameObject> bgAnim;  // the popup, carrying its animations; hidden while closed
    engine::Ref<engine::Text> earnings;
    engine::Ref<engine::ParticleSystem> doublerParticles;
    std::string x2Sprite, x4Sprite;
    engine::Ref<engine::Image> multipleImage;
    engine::Ref<engine::GameObject> rewardedVideoBtn;
    // Worded and pictured for the lump it shows as it opens: the time away, or a chest's coins.
    engine::Ref<LocalizedText> title, subtitle;
    engine::Ref<engine::Image> icon;

    // ---- state: the popup open now, or open last ----
    Value lastIdleEarnings;
    bool watchedIdleAd = false;  // cleared whenever the popup is hidden
    EarningType earningType = EarningType::Idle;
    bool watchAdCompleted = false;

    // Opens for an amount already credited; with the popup showing, the amount is not shown.
    void ShowEarningsPopup(Value amount, EarningType eType);
    // The doubler button.
    void ShowDoublerVideo();
    // The close button; also 2 s after a completed doubler.
    void HideEarningsPopup();
    // Shown, opening or closing.
    bool IsShowing() const;
    // Open and taking its buttons (from showing until it starts closing).
    bool IsOpen() const { return presence_.IsOpen(); }

    void OnAwake() override;

  private:
    void CompletedDoublerVideo();
    void ShowDoubledAmount();
    void ShowAmount(Value amount);

    PopupPresence presence_;
};

}  // namespace game
