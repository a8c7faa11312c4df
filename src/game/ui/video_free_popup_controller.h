#pragma once
// Offers the best car for a rewarded video when the buy button has turned into the video button
// (the car is not affordable). A watched video places the car, gift-wrapped, and closes the
// offer; a video that fails leaves the offer open and places nothing.
#include "engine/scene/object.h"
#include "engine/scene/scene_singleton.h"
#include "game/ui/popup_presence.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class VideoFreePopupController : public engine::SceneSingleton<VideoFreePopupController> {
  public:
    static constexpr const char* kAnimationId = "VideoFree";

    engine::Ref<engine::GameObject> bgAnim;  // the panel, with the "VideoFree" animation
    engine::Ref<engine::Image> carImage;
    int carLevel = 0;
    engine::Ref<engine::GameObject> videoButton;  // bound to ShowAd
    engine::Ref<engine::GameObject> closeButton;  // bound to HideVideoFree

    void ShowVideoFree(int level);
    void HideVideoFree();
    void ShowAd();

    bool IsOpen() const { return presence_.IsOpen(); }

    void OnAwake() override;
    void Start() override;

  private:
    void VideoEnded(bool watched);

    PopupPresence presence_;
};

}  // namespace game
