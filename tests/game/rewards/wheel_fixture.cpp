/*
 * Builds a wheel out of bare world objects and drives it frame by frame. Make wires buttons,
 * texts, rings and listeners and keeps the wheel in the fixture's pointer, which the spin, button
 * and destroy helpers dereference unchecked, so it has to come first. The listeners turn the
 * wheel's events into counts and a list of collected values. Videos go through the recording
 * device: an answer is queued there as a message, and requests are read back from its recorded
 * calls.
 */
#include "wheel_fixture.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/ad.h"
#include "game/ads/kestrin_sdk.h"
#include "game/ads/sdk_manager.h"

namespace testing_support {

std::vector<game::SpinReward> Segments(game::RewardEffect effect, float value) {
    return std::vector<game::SpinReward>(8, game::SpinReward{"s", effect, value});
}

std::vector<game::SpinReward> NumberedSegments() {
    std::vector<game::SpinReward> segments;
    // With Equals, the value gives the segment away: under the default outer ring of times 2, a
    // result of 6 means index 2 on the inner ring, whose value is 3.
    for (int i = 0; i < 8; ++i)
        segments.push_back({std::to_string(i + 1), game::RewardEffect::Equals, static_cast<float>(i + 1)});
    return segments;
}

WheelTest::WheelTest() {
    // The generator is shared by the whole process, so the fixed seed keeps one test's draws from
    // depending on the tests run before it.
    engine::Random::Shared().Seed(11);
}

WheelTest::~WheelTest() = default;

game::DoubleSpinner& WheelTest::Make(std::vector<game::SpinReward> inner, std::vector<game::SpinReward> outer,
                                     const std::function<void(game::DoubleSpinner&)>& setUp) {
    // A second Make in the same test finds Ad::Instance set and keeps the first SDK. Its object
    // must carry the handler name, because AnswerVideo addresses messages to it.
    if (!game::Ad::Instance) {
        sdk = world.CreateObject(game::KestrinSDK::kHandlerName)->AddComponent<game::SDKManager>();
        world.CreateObject("Ad")->AddComponent<game::Ad>();
    }
    engine::GameObject* root = world.CreateObject("Wheel");
    auto text = [&](const char* name) {
        return world.CreateObject(name, &root->transform())->AddComponent<engine::Text>();
    };
    auto button = [&](const char* name) {
        return world.CreateObject(name, &root->transform())->AddComponent<engine::Button>();
    };
    // The text sits on a child of the label, not on the label object itself.
    auto label = engine::MakeTemplate("Label", [](engine::GameObject& object) {
        object.world().CreateObject("Text", &object.transform())->AddComponent<engine::Text>();
    });
    engine::Ref<engine::Text> spinCaption = text("SpinCaption");
    engine::Ref<engine::Text> collectCaption = text("CollectCaption");
    engine::Ref<engine::Text> counter = text("Counter");
    engine::Ref<engine::Text> countdown = text("Countdown");
    engine::Ref<engine::Text> received = text("Received");
    engine::Ref<engine::Button> spin = button("SpinButton");
    engine::Ref<engine::Button> collect = button("CollectButton");
    engine::GameObject* innerRing = world.CreateObject("InnerRing", &root->transform());
    engine::GameObject* outerRing = world.CreateObject("OuterRing", &root->transform());

    wheel = root->AddComponent<game::DoubleSpinner>();
    wheel->SpinButton = spin;
    wheel->SpinButtonText = spinCaption;
    wheel->CollectButton = collect;
    wheel->CollectButtonText = collectCaption;
    wheel->SpinCounterText = counter;
    wheel->NewSpinText = countdown;
    wheel->RewardText = received;
    wheel->layers.resize(2);
    wheel->layers[0].layerName = "inner";
    wheel->layers[0].RingTransform = innerRing;
    wheel->layers[0].RingReward = label;
    wheel->layers[0].Rewards = std::move(inner);
    wheel->layers[1].layerName = "outer";
    wheel->layers[1].RingTransform = outerRing;
    wheel->layers[1].RingReward = label;
    wheel->layers[1].Rewards = std::move(outer);
    wheel->onSpinStart.AddListener([this] { ++spinStarts; });
    wheel->onSpinEnd.AddListener([this] { ++spinEnds; });
    wheel->onCollect.AddListener([this](float value) { collected.push_back(value); });
    // Runs after all the wiring, so it can replace any of it, and before the first frame.
    if (setUp) setUp(*wheel);
    loop.Frames(1);
    return *wheel;
}

void WheelTest::VideoReady(bool ready) {
    // Set even when no video is ready, so that false means "started, but nothing to show". The
    // SDK's flag and the device's must agree.
    sdk->initSDKed = true;
    sdk->VideoIsAdReady = ready;
    recording.ads.videoReady = ready;
}

void WheelTest::AnswerVideo(const std::string& result) {
    recording.ads.queued.push_back({game::KestrinSDK::kHandlerName, "handleResult", result});
    loop.Frames(1);
}

std::vector<int> WheelTest::VideosAskedFor() const {
    std::vector<int> placements;
    // An argument that is missing or not an int throws here, so a changed showAd call fails the
    // test.
    for (const auto& call : recording.ads.calls)
        if (call.method == "showAd") placements.push_back(std::get<int>(call.arguments.at(0)));
    return placements;
}

bool WheelTest::FinishSpin() {
    // 600 frames are 10 s at 60 a second. With no spin under way the loop is skipped and the
    // result is true.
    for (int frame = 0; frame < 600 && wheel->WaitingForSpinResult(); ++frame) loop.Frames(1);
    return !wheel->WaitingForSpinResult();
}

bool WheelTest::SpinToTheEnd() {
    wheel->OnSpinPress();
    return FinishSpin();
}

void WheelTest::Destroy() {
    world.Destroy(&wheel->gameObject());
    // The wheel is let go of during this frame, and the pointer is cleared after it so that
    // nothing stale is left.
    loop.Frames(1);
    wheel = nullptr;
}

std::string WheelTest::Caption(const engine::Ref<engine::Text>& text) const {
    // The placeholder tells a missing text from an empty caption.
    return text ? text->text() : std::string("<none>");
}

bool WheelTest::SpinButtonShown() const {
    return wheel->SpinButton && wheel->SpinButton->gameObject().activeSelf();
}

bool WheelTest::CollectButtonShown() const {
    return wheel->CollectButton && wheel->CollectButton->gameObject().activeSelf();
}

}  // namespace testing_support
