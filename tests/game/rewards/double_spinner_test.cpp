// The reward wheel as a player uses it: spins from the stock, the exact landing, the bonus spin
// for a video, collecting, the refill in real time and the stock kept across restarts.
#include <cmath>
#include <set>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "wheel_fixture.h"

namespace testing_support {
namespace {

using game::RewardEffect;
using game::RewardSpinType;
using Wheel = WheelTest;

TEST_F(Wheel, StartsWithFiveSpinsTurningIdlyAndOnlyTheSpinButton) {
    game::DoubleSpinner& w = Make();
    EXPECT_EQ(w.SpinCount(), 5);
    EXPECT_EQ(Caption(w.SpinCounterText), "Spins: 5");
    EXPECT_EQ(Caption(w.SpinButtonText), "Spin inner!");
    EXPECT_TRUE(SpinButtonShown());
    EXPECT_FALSE(CollectButtonShown());
    EXPECT_EQ(Inner().RingTransform->transform().childCount(), 8) << "a label per segment";
    auto* third = Inner().RingTransform->transform().GetChild(2);
    // Eight labels share the full turn at 45 degrees each, so the label with index 2 stands at 90
    // and reads one more than its index.
    EXPECT_FLOAT_EQ(third->localRotationZ(), 90);
    EXPECT_EQ(third->gameObject().template GetComponentInChildren<engine::Text>()->text(), "3");

    // Idle: the inner ring anticlockwise, the outer clockwise, 3 degrees a fixed step of 0.02 s.
    float inner = Inner().Angle(), outer = Outer().Angle();
    loop.Frames(10);
    // DeltaAngle gives the signed shortest way round, so the check holds even if the angle passes
    // 360 in between; the sign tells the direction.
    EXPECT_NEAR(game::DeltaAngle(inner, Inner().Angle()), 0.6f, 1e-3);
    EXPECT_NEAR(game::DeltaAngle(outer, Outer().Angle()), -0.6f, 1e-3);
}

TEST_F(Wheel, OverManySeededSpinsTheRingComesToRestExactlyOnASegment) {
    game::DoubleSpinner& w = Make();
    std::set<int> landedOn;
    for (int spin = 0; spin < 60; ++spin) {
        // A seed of its own for each spin gives different landings that are still the same on
        // every run.
        engine::Random::Shared().Seed(static_cast<std::uint64_t>(1000 + spin));
        loop.Frames(spin % 7);  // start from all kinds of idle angles
        int frames = 0;
        // Started directly and not by the button, because a stock of five would not last for sixty
        // presses. The first two arguments choose the inner ring and leave out the outer.
        w.InitiateSpin(true, false, true, RewardSpinType::Single);
        while (w.WaitingForSpinResult() && frames < 600) {
            loop.Frames(1);
            ++frames;
        }
        ASSERT_FALSE(w.WaitingForSpinResult()) << "spin " << spin << " never landed";
        // 2 to 3 s at full speed, 1 s slowing down, then at most one segment at a crawl.
        EXPECT_GE(frames, 3 * 60) << spin;
        EXPECT_LE(frames, 6 * 60) << spin;
        int segment = Inner().spunRewardIndex;
        ASSERT_GE(segment, 0);
        // Exact equality up to float rounding: the ring has to be set onto the segment's angle,
        // not merely stop near it. For segment 2, whose label stands at 90, the ring rests at -90
        // or the equal 270.
        EXPECT_FLOAT_EQ(Inner().Angle(), Inner().SegmentAngle(segment)) << spin;
        // The pointer, straight up, is on the segment's label: label angle 45 x i plus the ring's.
        EXPECT_NEAR(std::abs(game::DeltaAngle(45.0f * static_cast<float>(segment) + Inner().Angle(), 0)), 0,
                    1e-3)
            << spin;
        EXPECT_FLOAT_EQ(w.Reward(), static_cast<float>(segment + 1)) << "segment i sets i + 1";
        EXPECT_EQ(Caption(w.CollectButtonText), "Collect " + std::to_string(segment + 1) + "!");
        landedOn.insert(segment);
        // Collecting closes the reward and releases the held ring, so the next round starts from
        // idle turning again.
        w.OnCollectPress();
    }
    // Six of the eight segments are enough, as random landings need not touch each one.
    EXPECT_GE(landedOn.size(), 6u) << "the seeds spread the landings round the ring";
}

TEST_F(Wheel, ASpinTakesOneFromTheStockAndShowsItsResultToCollect) {
    game::DoubleSpinner& w = Make();
    w.OnSpinPress();
    EXPECT_EQ(w.SpinCount(), 4);
    EXPECT_EQ(Caption(w.SpinCounterText), "Spins: 4");
    EXPECT_EQ(spinStarts, 1);
    EXPECT_TRUE(w.WaitingForSpinResult());
    // Neither button reacts while the result is open; both the stock and the reward would
    // otherwise be in play during a spin.
    EXPECT_FALSE(w.SpinButton->interactable());
    EXPECT_FALSE(w.CollectButton->interactable());
    ASSERT_TRUE(FinishSpin());
    EXPECT_EQ(spinEnds, 1);
    EXPECT_TRUE(w.RewardOpen());
    EXPECT_TRUE(w.SpinButton->interactable());
    EXPECT_TRUE(CollectButtonShown());
    EXPECT_FALSE(SpinButtonShown()) << "no video to pay for a bonus: only collecting is left";
    EXPECT_TRUE(Inner().onHold) << "the inner ring stops to show its result";

    float angle = Inner().Angle();
    // An idle ring would have moved visibly in thirty frames, so an unchanged angle shows that the
    // hold works.
    loop.Frames(30);
    EXPECT_FLOAT_EQ(Inner().Angle(), angle);

    w.OnCollectPress();
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_FLOAT_EQ(collected[0], w.Reward());
    EXPECT_FALSE(w.RewardOpen());
    EXPECT_TRUE(SpinButtonShown());
    EXPECT_FALSE(CollectButtonShown());
    EXPECT_EQ(Caption(w.SpinButtonText), "Spin inner!");
    EXPECT_FALSE(Inner().onHold);
    w.OnCollectPress();
    EXPECT_EQ(collected.size(), 1u) << "nothing more to collect";
}

// Two refusals are covered: the second press and the direct call come during a spin, and the later
// press finds a stock of zero. Neither may lower the count or fire the start event again.
TEST_F(Wheel, AnEmptyStockAndASpinUnderWayRefuseAnotherSpin) {
    game::DoubleSpinner& w = Make();
    w.OnSpinPress();
    w.OnSpinPress();
    w.InitiateSpin(true, true, true, RewardSpinType::Single);
    EXPECT_EQ(w.SpinCount(), 4) << "a spin while spinning does nothing";
    EXPECT_EQ(spinStarts, 1);
    EXPECT_FALSE(Outer().IsSpinning());
    ASSERT_TRUE(FinishSpin());
    w.OnCollectPress();

    w.SetSpinCount(0);
    EXPECT_FALSE(w.CanSpin());
    w.OnSpinPress();
    // A few frames, so that a spin starting late would show as well.
    loop.Frames(5);
    EXPECT_EQ(spinStarts, 1);
    EXPECT_FALSE(w.WaitingForSpinResult());
    EXPECT_FALSE(Inner().IsSpinning());
    EXPECT_EQ(w.SpinCount(), 0);
}

TEST_F(Wheel, TheBonusRingWorksOnTheInnerResultAndTheNextSpinStartsAfresh) {
    // All segments of a ring are alike, so the results do not depend on where it lands: 100 from
    // the inner ring, then 100 x 2 = 200 from the outer.
    game::DoubleSpinner& w = Make(Segments(RewardEffect::Equals, 100), Segments(RewardEffect::Multiply, 2));
    // Set before the spin ends, because a video that is ready is what keeps the spin button on
    // show beside the collect button.
    VideoReady(true);
    ASSERT_TRUE(SpinToTheEnd());
    EXPECT_EQ(Caption(w.CollectButtonText), "Collect 100!");
    EXPECT_TRUE(SpinButtonShown());
    EXPECT_EQ(Caption(w.SpinButtonText), "Spin outer for ad!");

    // The spin button now asks for the video; one closed early changes nothing.
    w.OnSpinPress();
    EXPECT_EQ(VideosAskedFor(), std::vector<int>{0});
    EXPECT_FALSE(w.WaitingForSpinResult()) << "nothing spins before the video has answered";
    AnswerVideo("0");
    EXPECT_FALSE(w.WaitingForSpinResult());
    EXPECT_FALSE(Outer().IsSpinning());
    EXPECT_TRUE(w.RewardOpen());
    EXPECT_EQ(Caption(w.CollectButtonText), "Collect 100!");
    w.OnSpinPress();
    EXPECT_EQ(VideosAskedFor().size(), 1u) << "asked again inside the pause after a request: refused at once";

    // Just past the pause during which a new request is refused.
    loop.Seconds(2.1);
    w.OnSpinPress();
    EXPECT_EQ(VideosAskedFor(), (std::vector<int>{0, 0}));
    AnswerVideo("1");
    EXPECT_EQ(w.SpinningType(), RewardSpinType::Double);
    EXPECT_TRUE(Outer().IsSpinning());
    EXPECT_FALSE(Inner().IsSpinning());
    // Only the inner spin was paid for from the stock: 5 - 1 = 4.
    EXPECT_EQ(w.SpinCount(), 4) << "the bonus spin is free";
    ASSERT_TRUE(FinishSpin());
    EXPECT_EQ(Caption(w.CollectButtonText), "Collect 200!");
    EXPECT_FALSE(SpinButtonShown()) << "after the bonus spin the only way on is to collect";
    EXPECT_TRUE(Outer().onHold);
    w.OnCollectPress();
    EXPECT_EQ(collected, std::vector<float>{200});

    ASSERT_TRUE(SpinToTheEnd());
    EXPECT_FLOAT_EQ(w.Reward(), 100) << "a normal spin starts again from (1, 1, 0)";
}

// The result is value x multiplier + addition, starting from 1, 1 and 0. An inner spin gives 1 x 1
// + 10 = 11, and the bonus doubles the value but not the addition: 1 x 2 + 10 = 12. The last spin
// gives 11 again, so neither the doubling nor the earlier 10 carries over.
TEST_F(Wheel, AddingSegmentsShowTheResultIsResetByEveryNormalSpin) {
    game::DoubleSpinner& w = Make(Segments(RewardEffect::Add, 10), Segments(RewardEffect::Multiply, 2));
    ASSERT_TRUE(SpinToTheEnd());
    EXPECT_FLOAT_EQ(w.Reward(), 11);
    // Stands in for a video watched to its end and starts the bonus spin without the advert.
    w.OnAdSpin(true);
    ASSERT_TRUE(FinishSpin());
    EXPECT_FLOAT_EQ(w.Reward(), 12);
    w.OnCollectPress();
    ASSERT_TRUE(SpinToTheEnd());
    EXPECT_FLOAT_EQ(w.Reward(), 11);
}

TEST_F(Wheel, TheReceivedRewardIsShownAndLogged) {
    game::DoubleSpinner& w = Make(Segments(RewardEffect::Equals, 6));
    w.onCollect.AddListener([&w](float value) { w.ShowRewardText(value); });
    ASSERT_TRUE(SpinToTheEnd());
    w.OnCollectPress();
    EXPECT_EQ(Caption(w.RewardText), "Received reward: 6");
    EXPECT_TRUE(log.Contains("Received reward: 6"));
}

TEST_F(Wheel, TheStockRefillsOneSpinEveryFourHoursOnceASpinIsUsed) {
    game::DoubleSpinner& w = Make();
    EXPECT_EQ(Caption(w.NewSpinText), "No new spins currently available!");
    EXPECT_FALSE(w.SecondsToNextSpin());
    // An hour more than the refill interval, which would give a sixth spin if a full stock were
    // counted down.
    clock.AdvanceSeconds(5 * 3600);
    loop.Frames(1);
    EXPECT_EQ(w.SpinCount(), 5) << "a full stock does not count down";

    ASSERT_TRUE(SpinToTheEnd());
    w.OnCollectPress();
    loop.Frames(1);
    EXPECT_EQ(Caption(w.NewSpinText), "New spin available afer 04:00:00");
    ASSERT_TRUE(w.SecondsToNextSpin());
    // Four hours: 4 x 3600 = 14400 seconds, counted from the spin that broke into the full stock.
    EXPECT_DOUBLE_EQ(*w.SecondsToNextSpin(), 14400);
    clock.AdvanceSeconds(14399);
    loop.Frames(1);
    EXPECT_EQ(Caption(w.NewSpinText), "New spin available afer 00:00:01");
    EXPECT_EQ(w.SpinCount(), 4);
    clock.AdvanceSeconds(1);
    loop.Frames(1);
    EXPECT_EQ(w.SpinCount(), 5);
    // The caption is looked at one frame after the spin has been added.
    loop.Frames(1);
    EXPECT_EQ(Caption(w.NewSpinText), "No new spins currently available!");
}

TEST_F(Wheel, ALongAbsenceAddsASpinForEveryWholeIntervalEvenAboveTheMaximum) {
    // Four of five left twelve hours ago, just after a spin.
    preferences.SetInt("SpinCount", 4);
    // The saved time is when the next spin was due: twelve hours ago plus four, so eight hours
    // ago. Spins fell due 8, 4 and 0 hours ago, which makes 4 + 3 = 7, above the five of a full
    // stock, and the next is due in four hours.
    preferences.SetString("SpinCountNew",
                          std::to_string(clock.Now().AddSeconds(-12 * 3600 + 14400).ToPacked()));
    game::DoubleSpinner& w = Make();
    EXPECT_EQ(w.SpinCount(), 7);
    EXPECT_EQ(w.NewSpinTime(), clock.Now().AddSeconds(14400));
}

TEST_F(Wheel, ClockPutBackNeverMakesTheWaitLongerThanOneInterval) {
    preferences.SetInt("SpinCount", 2);
    // Three days ahead, as if the clock had been set back since the save; the wait is cut to one
    // interval of 14400 seconds.
    preferences.SetString("SpinCountNew", std::to_string(clock.Now().AddSeconds(3 * 86400).ToPacked()));
    game::DoubleSpinner& w = Make();
    ASSERT_TRUE(w.SecondsToNextSpin());
    EXPECT_DOUBLE_EQ(*w.SecondsToNextSpin(), 14400);
}

TEST_F(Wheel, TheStockAndTheNextSpinTimeAreKeptWhenTheWheelGoes) {
    game::DoubleSpinner& w = Make();
    ASSERT_TRUE(SpinToTheEnd());
    // Copied before Destroy, after which w must not be used any more.
    platform::DateTime next = w.NewSpinTime();
    EXPECT_FALSE(preferences.HasKey("SpinCount")) << "written only when the wheel goes";
    Destroy();
    EXPECT_EQ(preferences.GetInt("SpinCount"), 4);
    EXPECT_EQ(preferences.GetString("SpinCountNew"), std::to_string(next.ToPacked()));

    // One of the four hours passes without a wheel, so the new one, reading the same preferences,
    // has 3 x 3600 seconds left.
    clock.AdvanceSeconds(3600);
    game::DoubleSpinner& again = Make();
    EXPECT_EQ(again.SpinCount(), 4);
    EXPECT_EQ(again.NewSpinTime(), next);
    EXPECT_DOUBLE_EQ(*again.SecondsToNextSpin(), 3 * 3600);
}

TEST_F(Wheel, AnUnreadableNextSpinTimeIsLoggedAndAFullIntervalStarts) {
    preferences.SetInt("SpinCount", 1);
    // The text is not a number; the stock saved beside it must still be taken over.
    preferences.SetString("SpinCountNew", "tomorrow");
    game::DoubleSpinner& w = Make();
    EXPECT_EQ(w.SpinCount(), 1);
    EXPECT_DOUBLE_EQ(*w.SecondsToNextSpin(), 14400);
    EXPECT_TRUE(log.Mentions("unreadable"));
}

TEST_F(Wheel, AForcedOverwriteStartsFromTheStartCount) {
    preferences.SetInt("SpinCount", 1);
    // The flag is set in the callback because it has to be there before the wheel reads the saved
    // count of 1.
    game::DoubleSpinner& w = Make(NumberedSegments(), Segments(RewardEffect::Multiply, 2),
                                  [](game::DoubleSpinner& wheel) { wheel.ForceOverwriteSave = true; });
    EXPECT_EQ(w.SpinCount(), 5);
}

TEST_F(Wheel, GoingToTheBackgroundSavesTheStock) {
    game::DoubleSpinner& w = Make();
    ASSERT_TRUE(SpinToTheEnd());
    world.SendApplicationPause(true);
    EXPECT_EQ(preferences.GetInt("SpinCount"), 4);
    // The count must be written out and not just held in memory, since an application in the
    // background can be ended without further notice.
    EXPECT_FALSE(preferences.HasUnsavedChanges());
    (void)w;
}

}  // namespace
}  // namespace testing_support
