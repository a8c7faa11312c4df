#pragma once
// The shop and the popups on a real play field, with the device's SDK started and a video ready
// unless a test says otherwise; the SDK's answers are the test's to give.
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/ads/advertising.h"
#include "game/core/game_controller.h"
#include "game/ui/popups.h"
#include "support/playfield_fixture.h"
#include "support/recording_device.h"

namespace popup_testing {

class PopupTest : public testing_support::PlayfieldTest {
  protected:
    PopupTest() {
        field.sdk->initSDKed = true;
        VideoReady(true);
    }

    void VideoReady(bool ready) {
        device.ads.videoReady = ready;
        field.sdk->VideoIsAdReady = ready;
    }
    // The placements the SDK was asked to show (videos and interstitials), in order.
    std::vector<int> Shown() const {
        std::vector<int> placements;
        for (const auto& call : device.ads.calls)
            if (call.method == "showAd") placements.push_back(std::get<int>(call.arguments.at(0)));
        return placements;
    }
    // The SDK answers the video on screen; the game hears it on the next frame.
    void Answer(const std::string& result) {
        device.ads.queued.push_back({game::KestrinSDK::kHandlerName, "handleResult", result});
        field.loop.Frames(1);
    }
    // Past the rewarded pause of `Ad`, so the next request goes out.
    void AfterThePause() { field.loop.Seconds(2.1); }

    // A player's press on a button, once what just opened has come in; false when the button is
    // not on screen or something covers it.
    bool Press(engine::GameObject* button) {
        field.loop.Seconds(0.3);
        if (!button || !button->activeInHierarchy()) return false;
        bool reached = field.Tap(*button);
        field.loop.Frames(1);
        return reached;
    }
    int OpenScreens() const { return field.gc->UIIsOpen(); }
    static std::vector<std::string> Popups() { return game::OpenPopupNames(); }

    testing_support::RecordingDevice device;
};

}  // namespace popup_testing
