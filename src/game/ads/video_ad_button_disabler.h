#pragma once
// Shows a rewarded-video button while a video is ready and hides it while none is, checking every
// `checkTime` seconds whether or not the button shows (so a hidden button comes back). The flags
// say which button it is: the speed-up button (also shown while the speed-up runs, and pulsed
// every 2.5 s while it can be started), the shop's free-car badge (pulsing, shown only while a
// free car may be had) or the idle-earnings doubler (hidden once its video was watched).
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace game {

class VideoAdButtonDisabler : public engine::Component {
  public:
    static constexpr float kHyperAnimationSeconds = 2.5f;

    float checkTime = 30.0f;
    bool hyperMode = false;
    bool shopNotification = true;
    bool idleEarnings = false;
    engine::TweenHandle shopNotAnim;

    // Ends the pulse where it is (the shop closes).
    void StopTween() { shopNotAnim.Kill(); }

    void Start() override;
    void OnDestroy() override;

  private:
    void CheckAvailability();
    void RestartHyperAnimations();
    void StartPulse();
};

}  // namespace game
