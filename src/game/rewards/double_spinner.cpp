/*
 * Runs the wheel from a press to a collected number. A press takes a spin from the stock and
 * starts a ring's routine; the ring applies the reward it lands on to the shared cumulativeReward
 * and then calls SpinCheck, which closes the spin once no ring turns. The result then stays open
 * until it is collected, and a bonus spin in between changes the same running number. Beside this,
 * Update refills the stock by the clock, and pausing or destroying the wheel stores it. Start must
 * have read the stock before anything is stored.
 */
#include "game/rewards/double_spinner.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/ad.h"
#include "game/ads/placements.h"
#include "game/ads/plinthkit.h"
#include "game/infra/device.h"
#include "game/ui/translation.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace game {
namespace {

// The slowest a landing ring turns, in degrees a frame, so a slow-down that ends at 0 still lands.
constexpr float kLandingCrawl = 0.05f;

// A button the scene has not set, or that has gone, is passed over.
void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* b = button.get()) b->gameObject().SetActive(active);
}

// Lets RefillStock skip translating and formatting a label in a closed panel; the stock itself is
// counted either way.
bool Shown(const engine::Text& text) {
    return text.gameObject().activeInHierarchy();
}

}  // namespace

// ---------------------------------------------------------------- helper

platform::DateTime DoubleSpinnerHelper::GetTime() {
    return Device::Clock().Now();
}

std::string DoubleSpinnerHelper::FormatCountdown(double seconds) {
    // Fractions are cut off and negative waits count as 0. For 14399.9 seconds whole is 14399,
    // which gives 3 hours, 239 % 60 = 59 minutes and 59 seconds.
    long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    long long days = whole / 86400, hours = whole / 3600 % 24, minutes = whole / 60 % 60, secs = whole % 60;
    char buffer[48];
    if (days > 0)
        std::snprintf(buffer, sizeof buffer, "%lld.%02lld:%02lld:%02lld", days, hours, minutes, secs);
    else
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", hours, minutes, secs);
    return buffer;
}

std::string DoubleSpinnerHelper::Format(const std::string& format, const std::string& value) {
    std::string out = format;
    // The search goes on behind the inserted value, so a value that itself contains the
    // placeholder is not replaced again and cannot loop for ever.
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
        out.replace(at, 3, value);
    return out;
}

std::string DoubleSpinnerHelper::FormatNumber(float value) {
    char buffer[32];
    // Writes the shortest digits that read back as the same float, with a point whatever the
    // locale.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// ---------------------------------------------------------------- setting up

SpeedCurve DoubleSpinner::DefaultFallCurve() {
    return {{0, 1}, {0.35f, 0.55f}, {0.7f, 0.25f}, {1, 0.12f}};
}

void DoubleSpinner::Start() {
    SetUpStock();
    SetUpLayers();
    CaptionSpinButton(SpinButtonTextDescription);
    SetActive(CollectButton, false);
    // Set only after the stock has been read: Save does nothing before this, so an early pause
    // cannot overwrite the stored count with the initial 0.
    setUp_ = true;
    languageChanged_ = Translation::LanguageChanged().Subscribe([this] { ShowInLanguage(); });
}

void DoubleSpinner::ShowInLanguage() {
    // The count does not change; setting it again rewrites its label. The countdown label needs no
    // call here, since RefillStock writes it on each frame in which it is shown.
    SetSpinCount(_spinCount);
    CaptionSpinButton(spinCaption_);
    if (rewardOpen && CollectButtonText)
        CollectButtonText->SetText(
            DoubleSpinnerHelper::Format(Translation::Translate(CollectButtonTextDescription),
                                        DoubleSpinnerHelper::FormatNumber(reward_)));
}

void DoubleSpinner::SetUpStock() {
    platform::Preferences& prefs = Device::Preferences();
    platform::DateTime now = DoubleSpinnerHelper::GetTime();
    if (!prefs.HasKey(kSpinCountKey) || ForceOverwriteSave) {
        SetSpinCount(SpinStartCount);
        _newSpinTime = now.AddSeconds(NewSpinAfterSeconds);
        return;
    }
    SetSpinCount(prefs.GetInt(kSpinCountKey, SpinStartCount));
    std::string stored = prefs.GetString(kNewSpinTimeKey);
    long long packed = 0;
    auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), packed);
    // The whole text must be one number: an empty text, trailing characters or a value too large
    // for long long are all refused. Only the time is replaced then; the stored count is kept.
    if (ec != std::errc() || end != stored.data() + stored.size()) {
        engine::Log::Warning("Spinner: the stored next spin time \"" + stored +
                             "\" is unreadable; the next spin comes a full interval from now");
        _newSpinTime = now.AddSeconds(NewSpinAfterSeconds);
        return;
    }
    // This may lie in the past. The first RefillStock then adds the spins that came due while the
    // game was closed.
    _newSpinTime = platform::DateTime::FromPacked(packed);
}

void DoubleSpinner::SetUpLayers() {
    for (size_t i = 0; i < layers.size(); ++i) {
        SpinLayer& layer = layers[i];
        layer.wheel_ = this;
        layer.index_ = static_cast<int>(i);
        engine::GameObject* ring = layer.RingTransform.get();
        int n = static_cast<int>(layer.Rewards.size());
        if (ring && layer.RingReward) {
            for (int j = 0; j < n; ++j) {
                engine::GameObject* label = world().Instantiate(*layer.RingReward, {}, 0, &ring->transform());
                label->transform().SetLocalPosition({});
                // Spreads the labels evenly: with 8 rewards they stand 45 degrees apart, so label
                // 3 sits at 135. With no rewards the loop does not run, so there is no division by
                // zero.
                label->transform().SetLocalRotationZ(360.0f / static_cast<float>(n) * static_cast<float>(j));
                label->SetActive(true);
                if (auto* text = label->GetComponentInChildren<engine::Text>(true))
                    text->SetText(layer.Rewards[static_cast<size_t>(j)].displayName);
            }
        }
        // Neighbouring rings get opposite directions. The ring's wheel_ and index_ are set above,
        // before its idle turning is started.
        layer.StandardSpin(i % 2 == 0);
    }
}

// ---------------------------------------------------------------- properties

void DoubleSpinner::SetSpinCount(int value) {
    _spinCount = value;
    if (SpinCounterText)
        SpinCounterText->SetText(DoubleSpinnerHelper::Format(Translation::Translate(SpinCounterDescription),
                                                             std::to_string(value)));
}

// Setting true locks the buttons and raises onSpinStart but starts no ring; setting false only
// clears the flag.
void DoubleSpinner::SetWaitingForSpinResult(bool value) {
    waitingForSpinResult = value;
    if (value) OnSpinStart();
}

bool DoubleSpinner::CanSpin() const {
    return !AnyRingSpinning() && _spinCount > 0;
}

bool DoubleSpinner::AnyRingSpinning() const {
    return std::any_of(layers.begin(), layers.end(), [](const SpinLayer& l) { return l.IsSpinning(); });
}

std::optional<double> DoubleSpinner::SecondsToNextSpin() const {
    if (_spinCount >= SpinMaxCount) return std::nullopt;
    // The time can already be past until the next Update adds the spin, so the wait is held at 0.
    return std::max(0.0, _newSpinTime.SecondsSince(DoubleSpinnerHelper::GetTime()));
}

// ---------------------------------------------------------------- spinning

void DoubleSpinner::OnSpinPress() {
    if (rewardOpen) {
        AdSpin();
        return;
    }
    InitiateSpin(true, false, false, RewardSpinType::Single);
}

// Starts a spin, or does nothing if a ring still turns or a paid spin finds the stock empty. A
// free spin neither needs nor takes stock.
void DoubleSpinner::InitiateSpin(bool spinInner, bool spinOuter, bool free, RewardSpinType spinType) {
    if (AnyRingSpinning()) return;
    if (!free) {
        if (_spinCount <= 0) return;
        SetSpinCount(_spinCount - 1);
    }
    isSpinningType = spinType;
    // Must be set before the rings start, because SpinCheck ignores a landing while nobody waits
    // for a result.
    waitingForSpinResult = true;
    OnSpinStart();
    // Only a normal spin starts the number afresh. The bonus spin keeps it, so the outer ring's
    // effect applies to what the inner ring gave.
    if (spinType == RewardSpinType::Single) cumulativeReward.Reset();
    for (size_t i = 0; i < layers.size() && i < 2; ++i)
        if (i == 0 ? spinInner : spinOuter) layers[i].Spin(i % 2 == 0);
    // A wheel without the ring asked for ends the spin here instead of waiting for ever.
    SpinCheck();
}

void DoubleSpinner::AdSpin() {
    if (!Ad::Instance) {
        engine::Log::Warning("Spinner: no advertising in the scene, so no bonus spin");
        return;
    }
    // Through Ad, whose pause after a request keeps a second press from asking again at once.
    Ad::Instance->ShowRewardAd(placement::kSpinnerExtraSpin,
                               [self = engine::Ref<DoubleSpinner>(this)](bool success) {
                                   // The wheel may have gone by the time the video ends, so it is
                                   // looked up again through the reference.
                                   if (DoubleSpinner* wheel = self.get()) wheel->OnAdSpin(success);
                               });
}

void DoubleSpinner::OnAdSpin(bool success) {
    if (success) InitiateSpin(false, true, true, RewardSpinType::Double);
}

void DoubleSpinner::OnSpinStart() {
    onSpinStart.Invoke(this);
    // rewardOpen stays true through a bonus spin, so this lock is what keeps a press on the
    // collect button from taking the number before the outer ring lands.
    SetButtonsInteractable(false);
}

void DoubleSpinner::SpinCheck() {
    if (!waitingForSpinResult || AnyRingSpinning()) return;
    SetButtonsInteractable(true);
    // Cleared before OnSpinEnd, so a further SpinCheck during its events returns at once instead
    // of ending the spin twice.
    waitingForSpinResult = false;
    rewardOpen = true;
    OnSpinEnd();
}

void DoubleSpinner::OnSpinEnd() {
    bool video = Plinthkit::IsRewardedVideoAvailable();
    onSpinEnd.Invoke(this);
    if (isSpinningType == RewardSpinType::Single && video) {
        CaptionSpinButton(SpinButtonTextAd);
    } else {
        // After the bonus spin, or with no video to pay for one, the only way on is to collect.
        CaptionSpinButton(SpinButtonTextDescription);
        SetActive(SpinButton, false);
    }
    // A held ring is skipped by the idle turning and so keeps showing its result. The outer ring
    // is held only after a bonus spin; until then it goes on idling.
    if (!layers.empty()) layers[0].SetOnHold();
    if (isSpinningType == RewardSpinType::Double && layers.size() > 1) layers[1].SetOnHold();
    // Kept in reward_, so that the collect caption, onCollect and ShowRewardText all use the same
    // number.
    reward_ = cumulativeReward.Evaluate();
    SetActive(CollectButton, true);
    if (CollectButtonText)
        CollectButtonText->SetText(
            DoubleSpinnerHelper::Format(Translation::Translate(CollectButtonTextDescription),
                                        DoubleSpinnerHelper::FormatNumber(reward_)));
}

void DoubleSpinner::OnCollectPress() {
    if (!rewardOpen) return;
    // Closed before the event is raised, so a listener that calls back into this method cannot
    // collect the same result twice.
    rewardOpen = false;
    onCollect.Invoke(this, reward_);
    SetActive(SpinButton, true);
    SetActive(CollectButton, false);
    CaptionSpinButton(SpinButtonTextDescription);
    for (SpinLayer& layer : layers) layer.UnsetOnHold();
}

// Still has the number after collecting, because OnCollectPress leaves reward_ as it is.
void DoubleSpinner::ShowRewardText(float /*val*/) {
    std::string text = DoubleSpinnerHelper::Format(Translation::Translate(RewardDescription),
                                                   DoubleSpinnerHelper::FormatNumber(reward_));
    if (RewardText) RewardText->SetText(text);
    engine::Log::Info(text);
}

void DoubleSpinner::CaptionSpinButton(const std::string& caption) {
    // Keeps the untranslated text, from which ShowInLanguage can translate again after a change of
    // language.
    spinCaption_ = caption;
    if (SpinButtonText) SpinButtonText->SetText(Translation::Translate(caption));
}

void DoubleSpinner::SetButtonsInteractable(bool interactable) {
    if (SpinButton) SpinButton->SetInteractable(interactable);
    if (CollectButton) CollectButton->SetInteractable(interactable);
}

// ---------------------------------------------------------------- the rings' routines

engine::Routine DoubleSpinner::SpinRoutine(int index, bool ccw) {
    const engine::TimeState& time = world().time();
    // Looked up afresh at each use, so no reference into the vector is held across a wait.
    auto layer = [this, index]() -> SpinLayer& { return layers[static_cast<size_t>(index)]; };
    auto turn = [&](float degrees) {
        if (engine::GameObject* ring = layer().RingTransform.get())
            ring->transform().SetLocalRotationZ(WrapDegrees(ring->transform().localRotationZ() + degrees));
    };
    // The signed turn for one frame: 360 with a fixed step of 0.02 seconds gives 7.2 degrees, or
    // -7.2 the other way.
    float s = SpinSpeed * time.fixedDeltaTime * (ccw ? 1.0f : -1.0f);
    const float s0 = s;
    const float fullSpeedTime = engine::Random::Shared().Range(SpinTimeMin, SpinTimeMax);
    co_await engine::EndOfFrame();

    // Clearing spinEnabled ends this stage early; the ring still slows down and lands as usual.
    for (float elapsed = 0; layer().spinEnabled && elapsed <= fullSpeedTime;) {
        elapsed += time.deltaTime;
        turn(s);
        co_await engine::EndOfFrame();
    }
    // A fall time of 0 skips the stage, which also avoids dividing by it; the ring then approaches
    // its segment at full speed.
    for (float f = 0; f < SpinSpeedFallTime;) {
        f += time.deltaTime;
        // Scaled from the starting step, not the last one, or the curve's factors would multiply
        // up frame after frame. At a factor of 0.25 a step of 7.2 becomes 1.8.
        s = s0 * SpinSpeedFallCurve.Evaluate(f / SpinSpeedFallTime);
        turn(s);
        co_await engine::EndOfFrame();
    }
    // The sign is taken from the direction because s may be exactly 0 here.
    if (std::abs(s) < kLandingCrawl) s = ccw ? kLandingCrawl : -kLandingCrawl;

    int chosen = ApproachedSegment(layer().Angle(), s, static_cast<int>(layer().Rewards.size()));
    float target = 0;
    if (chosen >= 0) {
        layer().spunRewardIndex = chosen;
        target = layer().SegmentAngle(chosen);
    }
    for (;;) {
        engine::GameObject* ring = layer().RingTransform.get();
        // Lands once the rest is no more than one step, since another turn could overshoot. With a
        // step of 0.864 and 2 degrees to go, the ring turns to 1.136, then to 0.272, and is then
        // set on the target. A ring whose object has gone counts as landed, so the spin can still
        // end.
        if (!ring || std::abs(DeltaAngle(layer().Angle(), target)) <= std::abs(s)) {
            if (const SpinReward* landed = layer().SpunReward())
                cumulativeReward.ApplyModification(landed->effect, landed->value);
            if (ring) ring->transform().SetLocalRotationZ(target);
            // The reward must be applied and this flag cleared before SpinCheck: it evaluates the
            // number when the last ring is down, and would otherwise count this ring as still
            // turning.
            layer().isSpinning_ = false;
            SpinCheck();
            co_return;
        }
        turn(s);
        co_await engine::EndOfFrame();
    }
}

engine::Routine DoubleSpinner::StandardSpinRoutine(int index, bool ccw) {
    const engine::TimeState& time = world().time();
    for (;;) {
        // Waits at the head of the loop, so that the continue below also lets a frame pass instead
        // of looping without end.
        co_await engine::EndOfFrame();
        SpinLayer& layer = layers[static_cast<size_t>(index)];
        engine::GameObject* ring = layer.RingTransform.get();
        // A ring nobody sees (the panel is closed) is left where it is.
        if (!ring || layer.IsSpinning() || layer.onHold || !ring->activeInHierarchy()) continue;
        float step = SpinSpeedSlow * time.fixedDeltaTime * (ccw ? 1.0f : -1.0f);
        ring->transform().SetLocalRotationZ(WrapDegrees(ring->transform().localRotationZ() + step));
    }
}

// ---------------------------------------------------------------- the stock

void DoubleSpinner::Update() {
    RefillStock();
}

void DoubleSpinner::RefillStock() {
    platform::DateTime now = DoubleSpinnerHelper::GetTime();
    // An interval of nothing (a scene set up wrongly) would add spins without end.
    const double interval = std::max(1.0, static_cast<double>(NewSpinAfterSeconds));
    if (_spinCount >= SpinMaxCount) {
        // The interval starts again only when a spin is used.
        _newSpinTime = now.AddSeconds(interval);
        if (NewSpinText && Shown(*NewSpinText))
            NewSpinText->SetText(Translation::Translate(NewSpinDescriptionFull));
        return;
    }
    double left = _newSpinTime.SecondsSince(now);
    // The clock was put back: the wait is never longer than one interval.
    if (left > interval) {
        _newSpinTime = now.AddSeconds(interval);
        left = interval;
    }
    // With 14400 second intervals and a time 30000 seconds past, 1 + floor(2.08) gives 3 spins.
    // The next time moves on by 43200 and so lies 13200 seconds ahead.
    if (left <= 0) {
        // One spin for every whole interval that has passed, the stock may go above the maximum.
        double passed = 1 + std::floor(-left / interval);
        // Added as long long and capped, so a very long absence cannot overflow the int count.
        long long stock =
            std::min<long long>(static_cast<long long>(_spinCount) + static_cast<long long>(passed), INT_MAX);
        SetSpinCount(static_cast<int>(stock));
        // Counted on from the old due time, not from now, so the part of an interval already
        // waited is kept.
        _newSpinTime = _newSpinTime.AddSeconds(passed * interval);
        return;
    }
    if (NewSpinText && Shown(*NewSpinText))
        NewSpinText->SetText(DoubleSpinnerHelper::Format(Translation::Translate(NewSpinDescription),
                                                         DoubleSpinnerHelper::FormatCountdown(left)));
}

void DoubleSpinner::Save() const {
    if (!setUp_) return;
    platform::Preferences& prefs = Device::Preferences();
    prefs.SetInt(kSpinCountKey, _spinCount);
    prefs.SetString(kNewSpinTimeKey, std::to_string(_newSpinTime.ToPacked()));
}

// Going to the background may be the last the game hears before it is stopped.
void DoubleSpinner::OnApplicationPause(bool paused) {
    // Coming back needs nothing: the next Update compares the due time with the clock and adds
    // what was missed.
    if (!paused) return;
    Save();
    Device::Preferences().Save();
}

void DoubleSpinner::OnDestroying() {
    Save();
}

}  // namespace game
