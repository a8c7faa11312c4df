#pragma once
// A play field whose device SDK has started and has a video ready, as on a device that was
// online; the SDK's answers are the test's to give.
#include <string>
#include <variant>
#include <vector>

#include "game/ads/advertising.h"
#include "support/playfield_fixture.h"
#include "support/recording_device.h"

namespace testing_support {

class VideoPlayfieldTest : public PlayfieldTest {
  protected:
    VideoPlayfieldTest() {
        field.sdk->initSDKed = true;
        VideoReady(true);
    }

    void VideoReady(bool ready) {
        device.ads.videoReady = ready;
        field.sdk->VideoIsAdReady = ready;
    }
    // The placements the SDK was asked for with this method, in order.
    std::vector<int> Asked(const std::string& method) const {
        std::vector<int> placements;
        for (const auto& call : device.ads.calls)
            if (call.method == method) placements.push_back(std::get<int>(call.arguments.at(0)));
        return placements;
    }
    // The placements the SDK was asked to show (videos and interstitials), in order.
    std::vector<int> Shown() const { return Asked("showAd"); }
    // The SDK answers the video on screen; the game hears it on the next frame.
    void Answer(const std::string& result) {
        device.ads.queued.push_back({game::KestrinSDK::kHandlerName, "handleResult", result});
        field.loop.Frames(1);
    }
    // Past the rewarded pause of `Ad`, so the next request goes out.
    void AfterThePause() { field.loop.Seconds(2.1); }

    RecordingDevice device;
};

}  // namespace testing_support
