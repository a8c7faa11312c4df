#pragma once
// A reward wheel on its own, as a scene would set it up: two rings of eight segments, the spin
// and collect buttons with their captions, the stock and countdown labels, on a manual clock with
// a fresh preferences store and a recording ad network.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"
#include "game/infra/device.h"
#include "game/rewards/double_spinner.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/log_capture.h"
#include "support/recording_device.h"
#include "support/temp_folder.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {
class SDKManager;
}

namespace testing_support {

// Eight segments that all do the same.
std::vector<game::SpinReward> Segments(game::RewardEffect effect, float value);
// Eight segments setting 1 to 8, in order round the ring.
std::vector<game::SpinReward> NumberedSegments();

class WheelTest : public ::testing::Test {
  protected:
    WheelTest();
    ~WheelTest() override;

    // A wheel with these rings, started (its first frame played); `setUp` runs before it starts.
    game::DoubleSpinner& Make(std::vector<game::SpinReward> inner = NumberedSegments(),
                              std::vector<game::SpinReward> outer = Segments(game::RewardEffect::Multiply, 2),
                              const std::function<void(game::DoubleSpinner&)>& setUp = {});
    // The SDK started, with a video ready or not; the SDK's answer to the video on screen, heard
    // on the next frame; the placements it was asked to show.
    void VideoReady(bool ready);
    void AnswerVideo(const std::string& result);
    std::vector<int> VideosAskedFor() const;
    // Frames until the spin under way has ended (at most 10 s); false if it had not.
    bool FinishSpin();
    // A normal spin to its end.
    bool SpinToTheEnd();
    void Destroy();

    std::string Caption(const engine::Ref<engine::Text>& text) const;
    bool SpinButtonShown() const;
    bool CollectButtonShown() const;
    const game::SpinLayer& Inner() const { return wheel->layers[0]; }
    const game::SpinLayer& Outer() const { return wheel->layers[1]; }

    LogCapture log;
    TempFolder folder;
    platform::Preferences preferences{folder.path()};
    platform::ManualClock clock{platform::DateTime(2024, 5, 1, 12)};
    game::Device::Scope device{game::DeviceServices{&preferences, &clock, folder.path()}};
    RecordingDevice recording;
    engine::World world;
    engine::HeadlessLoop loop{world};
    game::SDKManager* sdk = nullptr;
    game::DoubleSpinner* wheel = nullptr;
    int spinStarts = 0;
    int spinEnds = 0;
    std::vector<float> collected;
};

}  // namespace testing_support
