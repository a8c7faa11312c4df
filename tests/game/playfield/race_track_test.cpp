// The race track: starting a race from the start line, laps paid at the finish line, recall, the
// places on the track with the arrow gauge and its full-track bonus, tap boosts and the speed-up,
// and the camera fit to tall screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/playfield/camera_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/track_limit_indicator.h"
#include "game/ui/tutorial_controller.h"
#include "support/playfield_fixture.h"

using game::Car;
using testing_support::Playfield;
using testing_support::PlayfieldOptions;
using testing_support::PlayfieldTest;

namespace {

// In seconds. Expected incomes per second are a lap's pay divided by this, and frame counts
// multiply it by 60.
constexpr double kLap = 3;  // every level of the fixture laps in 3 s

class RaceTrackTest : public PlayfieldTest {
  protected:
    // Filled arrows stand for cars on the track, visible ones for the places shown. The two differ
    // whenever a place is free.
    int FilledArrows() const { return field.indicator->GetFilledArrowCount(); }
    int VisibleArrows() const { return field.indicator->GetActiveArrowLength(); }
    // Turned into a double so that the tests can subtract two readings to get what was paid in
    // between.
    double Lifetime() const { return field.gc->LifetimeEarnings().ToFloat(); }
    // Frame by frame until the next lap is paid; false if none comes within two laps.
    bool UntilNextLap() {
        double before = Lifetime();
        // 2 * 60 * 3 = 360 frames, which is two laps at 60 frames a second.
        for (int frame = 0; frame < 2 * 60 * kLap; ++frame) {
            field.loop.Frames(1);
            // Stops on the very frame in which the sum changes, so the difference is a single
            // payout as long as two cars do not finish in the same frame.
            if (Lifetime() != before) return true;
        }
        return false;
    }
};

// Follows a start in two stages. The drop books the place, the arrow, the recall button, the look
// and the income per lap at once; the laps and the income per second are checked after the drive
// onto the track.
TEST_F(RaceTrackTest, DroppedOnTheStartLineACarDrivesOntoTheTrackAndLaps) {
    Car* car = field.PlaceCar(0, 2);
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*car, *field.startLine));

    EXPECT_TRUE(car->IsRacing());
    EXPECT_TRUE(car->isRacingOnLoad);
    EXPECT_FALSE(field.race->CheckIfActiveRacer(car)) << "still driving onto the track";
    EXPECT_EQ(field.race->CurrCarsOnTrack(), 1);
    // Cars on the track over the places, on two lines; the fixture starts with a single place.
    EXPECT_EQ(field.race->trackLimit->text(), "1\n1");
    EXPECT_EQ(FilledArrows(), 1);
    EXPECT_EQ(field.Arrows().back()->GetComponent<engine::Image>()->sprite(), "arrow_fill")
        << "filled from the end";
    EXPECT_TRUE(field.Spot(0)->canRecall);
    EXPECT_TRUE(field.Spot(0)->IsTaken());
    // A racing car is drawn from above; the parked look, car_iso, returns on recall.
    EXPECT_EQ(car->GetCarSprite(), "car_top_2");
    EXPECT_TRUE(car->TR->emitting);
    EXPECT_EQ(car->TR->startColor, field.gc->GetCarColorByLevel(2));
    EXPECT_NEAR(field.gc->CurrencyPerLap().ToFloat(), 200, 1e-3);
    // The loop below passes silently if the sound is missing, so its count is asserted first.
    ASSERT_EQ(field.SoundCount("sfx_race_start"), 1);
    for (const auto& played : field.sounds().played) {
        if (played.request.name == "sfx_race_start") {
            // The car is level 2, so the pitch is 2 * -0.05 = -0.1.
            EXPECT_FLOAT_EQ(played.request.pitchSemitones, -0.1f) << "−0.05 semitone per level";
        }
    }

    // The car is already under way here; this sees it through to the point where it counts as an
    // active racer.
    ASSERT_TRUE(field.SendToTrack(*car));
    EXPECT_EQ(field.race->GetFirstActiveRacer(), car);
    EXPECT_TRUE(car->raceTween.IsPlaying());
    // 200 a lap over 3 s gives about 66.67.
    EXPECT_NEAR(car->CurrencyPerSec().ToFloat(), 200 / kLap, 1e-3);
    EXPECT_FLOAT_EQ(car->transform().localScale().x, 1.0f);
}

TEST_F(RaceTrackTest, EveryLapPaysItsIncomeAtTheFinishLineAtOnce) {
    Car* car = field.PlaceCar(0, 1);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*car));
    // Clears the balance but not the lifetime sum, which is why that one is compared with the
    // running total of 100, 200 and 300 and the balance with its gain per lap.
    field.gc->SetCurrCurrency(0);

    for (int lap = 1; lap <= 3; ++lap) {
        // Taken anew before each lap, so a lap paid in part or twice fails on its own turn.
        double spendable = field.gc->SpendableCurrency().ToFloat();
        ASSERT_TRUE(UntilNextLap()) << "lap " << lap;
        EXPECT_NEAR(Lifetime(), 100.0 * lap, 1e-3);
        EXPECT_NEAR(field.gc->SpendableCurrency().ToFloat() - spendable, 100, 1e-3)
            << "the pending amount takes the whole lap at once";
    }
    EXPECT_GE(field.SoundCount("sfx_finish"), 3);
    engine::GameObject* label = field.world.Find("RewardText(Clone)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponentInChildren<engine::Text>()->text(), game::Value(100).ValueString());
    // Just past the label's 2 s but short of the 3 s until the next payout, which could show the
    // text again. The pointer stays usable because the label is switched off, not destroyed.
    field.loop.Seconds(2.1);
    EXPECT_FALSE(label->activeSelf()) << "the floating text goes back to its pool after 2 s";
}

TEST_F(RaceTrackTest, ARaceDuringTheTutorialWaitsForItsRaceStage) {
    Car* car = field.PlaceCar(0, 1);
    field.Settle();
    field.ShowTutorialAt(game::TutorialStage::Merge);
    // False means an ordinary start; true is used for a car restored from the save. The refused
    // call must not book a place, hence the count of 0.
    car->HandleRaceStart(false);
    EXPECT_EQ(field.Notice(), "Please complete the tutorial");
    EXPECT_FALSE(car->IsRacing());
    EXPECT_EQ(field.race->CurrCarsOnTrack(), 0);
}

TEST_F(RaceTrackTest, RecallBringsTheCarHomeAndFreesItsPlace) {
    Car* car = field.PlaceCar(0, 1);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*car));
    // Half a second on the track gives the car a trail and some way to go home.
    field.loop.Seconds(0.5);

    ASSERT_TRUE(field.Tap(*field.RecallButton(0)));
    // From here to the empty trail everything is read before Settle: the place, arrow, income and
    // look are given back at once, and the drive home follows.
    EXPECT_FALSE(car->IsRacing());
    EXPECT_FALSE(field.race->CheckIfActiveRacer(car));
    EXPECT_EQ(field.race->CurrCarsOnTrack(), 0);
    EXPECT_EQ(FilledArrows(), 0);
    EXPECT_FALSE(field.Spot(0)->canRecall);
    EXPECT_EQ(car->CurrRacePoint(), 0);
    // An empty tween handle tests false; one left alive would go on moving the car round the
    // track.
    EXPECT_FALSE(car->raceTween);
    EXPECT_NEAR(field.gc->CurrencyPerLap().ToFloat(), 0, 1e-6);
    EXPECT_EQ(car->GetCarSprite(), "car_iso_1");
    EXPECT_FLOAT_EQ(car->transform().rotationZ(), 0.0f);
    EXPECT_FALSE(car->TR->emitting);
    // Turning off the emitter stops new points but does not remove those already laid, so the
    // trail has to be cleared as well.
    EXPECT_TRUE(car->TR->points().empty()) << "no stub of its trail stays on the track";

    field.Settle(2);
    engine::Vec3 home = field.Spot(0)->transform().position();
    EXPECT_NEAR(car->transform().position().x, home.x + 0.1f, 0.02f);
    EXPECT_NEAR(car->transform().position().y, home.y + 0.1f, 0.02f);
    // The track has a single place, so a second start also proves that the recall gave it back.
    ASSERT_TRUE(field.SendToTrack(*car)) << "and it can race again";
}

// The recall falls into the gap after the drop on the start line and before the car joins the
// racers.
TEST_F(RaceTrackTest, ARecallWhileDrivingOntoTheTrackNeverJoinsTheRacers) {
    Car* car = field.PlaceCar(0, 1);
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*car, *field.startLine));
    field.Spot(0)->RecallCar();
    // Long enough for a drive onto the track to end. If its last step still ran after the recall,
    // the car would turn up among the racers here.
    field.Settle(3);
    EXPECT_FALSE(field.race->CheckIfActiveRacer(car));
    EXPECT_EQ(field.race->CurrCarsOnTrack(), 0);
}

TEST_F(RaceTrackTest, NoRoomOnAFullTrack) {
    Car* racer = field.PlaceCar(0, 1);
    Car* waiting = field.PlaceCar(1, 1);
    field.Settle();
    // Takes the track's single place, so the second car has to be turned away.
    ASSERT_TRUE(field.SendToTrack(*racer));
    ASSERT_TRUE(field.DragCarTo(*waiting, *field.startLine));
    EXPECT_EQ(field.Notice(), "No room on the track");
    EXPECT_FALSE(waiting->IsRacing());
    EXPECT_EQ(field.race->CurrCarsOnTrack(), 1);
    field.Settle();
    // A refused car keeps its spot and drives back to it, resting at the usual 0.1 offset.
    EXPECT_EQ(waiting->CurrParkingSpot(), field.Spot(1));
    EXPECT_NEAR(waiting->transform().position().y, field.Spot(1)->transform().position().y + 0.1f, 0.02f);
}

TEST_F(RaceTrackTest, APointPastTheEndOfTheTrackIsItsFirstPoint) {
    engine::Vec3 first = field.race->GetRacePoint(0);
    EXPECT_EQ(field.race->GetRacePoint(Playfield::kRacePoints), first);
    // Indices past the end do not wrap round by remainder: five beyond still gives the first
    // point.
    EXPECT_EQ(field.race->GetRacePoint(Playfield::kRacePoints + 5), first);
    // The last valid index must differ from point 0, or the checks above could pass with points
    // that are all alike.
    EXPECT_NE(field.race->GetRacePoint(Playfield::kRacePoints - 1), first);
    // The cast keeps a signed and an unsigned number from being compared.
    EXPECT_EQ(field.race->GetRacePointPositions().size(), static_cast<size_t>(Playfield::kRacePoints));
}

// ---- places and the gauge ----

struct PlacesCase {
    // The value passed to SetMaxCarsOnTrack; the one below is what it should keep.
    int written;
    int stored;
};

class TrackPlacesTest : public PlayfieldTest, public ::testing::WithParamInterface<PlacesCase> {};

// Values outside 0 to 10 are pulled to the nearer end: 12 becomes 10 and -2 becomes 0. The label
// is checked too, because it has to show the kept value and not the written one.
TEST_P(TrackPlacesTest, TheMaximumIsKeptWithinNoneToTen) {
    field.race->SetMaxCarsOnTrack(GetParam().written);
    EXPECT_EQ(field.race->MaxCarsOnTrack(), GetParam().stored);
    EXPECT_EQ(field.race->trackLimit->text(), "0\n" + std::to_string(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(Limits, TrackPlacesTest,
                         ::testing::Values(PlacesCase{12, 10}, PlacesCase{10, 10}, PlacesCase{3, 3},
                                           PlacesCase{0, 0}, PlacesCase{-2, 0}));

TEST_F(RaceTrackTest, TheGaugeShowsOneArrowPerPlaceAndItsColumnGrows) {
    EXPECT_EQ(VisibleArrows(), 1);
    EXPECT_FALSE(field.indicator->bonusEarningsSign->gameObject().activeSelf()) << "no bonus with one place";
    EXPECT_EQ(field.indicator->signText->text(), "0/1");

    field.race->SetMaxCarsOnTrack(6);
    EXPECT_EQ(VisibleArrows(), 6);
    // Ten arrows exist and are shown from the end of the list, so six places light up indices 4 to
    // 9 and leave 0 to 3 hidden.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(field.Arrows()[i]->activeSelf(), i >= 4) << "arrow " << i;
    EXPECT_TRUE(field.indicator->bonusEarningsSign->gameObject().activeSelf());
    EXPECT_FALSE(field.Arrows()[9]->GetComponent<engine::Image>()->preserveAspect) << "more than five arrows";
    // 4 * 30 + 125 = 245 for six arrows, while the width stays fixed.
    EXPECT_FLOAT_EQ(field.indicator->verticalLayout->size().y, 4 * 30 + 125.0f);
    EXPECT_FLOAT_EQ(field.indicator->verticalLayout->size().x, 41.31f);
    // The sign moves up by 0.155 for each place, which puts it at 0.93 here.
    EXPECT_FLOAT_EQ(field.indicator->bonusEarningsSign->transform().localPosition().y, 6 * 0.155f);
    EXPECT_EQ(field.indicator->signText->text(), "0/6");

    // Fewer places than before do not hide arrows again, so the visible count can be above the
    // maximum.
    field.race->SetMaxCarsOnTrack(2);
    EXPECT_EQ(VisibleArrows(), 6) << "arrows once shown stay";
}

TEST_F(RaceTrackTest, TheBonusSignPopsAroundItsOwnSizeAndComesBackToIt) {
    // The sign lives on a world canvas, its scale far from a sprite's 1.
    engine::Transform& sign = field.indicator->bonusEarningsSign->transform();
    // The sign's own scale is taken before a pop starts and everything below is measured against
    // it, so the test holds whatever scale the canvas uses.
    const float kOwn = sign.localScale().x;
    float smallest = kOwn, largest = kOwn;
    // Keeps the smallest and largest scale over the frames it runs, so an overshoot that is gone
    // by the end is still caught.
    auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            field.loop.Frames(1);
            smallest = std::min(smallest, sign.localScale().x);
            largest = std::max(largest, sign.localScale().x);
        }
    };
    // Also makes the room that shows the sign, which stays hidden with one place.
    field.race->SetMaxCarsOnTrack(3);  // a level-up pops it
    Car* car = field.PlaceCar(0, 0);
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*car, *field.startLine));  // so does a race start
    // Just two frames, so that the recall's pop begins while the scale is still off its resting
    // value. A pop that took the current scale as its base would drift a little with each overlap.
    play(2);
    field.Spot(0)->RecallCar();  // and a recall, while the start's pop still runs
    play(60);
    EXPECT_GT(smallest, kOwn * 0.75f) << "never shrunk away, never mirrored";
    EXPECT_LT(largest, kOwn * 1.25f) << "never blown up over the field";
    // Checked exactly and not by the loose bounds above: repeated pops must leave no remainder
    // behind.
    EXPECT_FLOAT_EQ(sign.localScale().x, kOwn);
    EXPECT_FLOAT_EQ(sign.localScale().y, kOwn);
}

// One of one place is filled, yet the bonus needs at least two, so a level 0 lap stays at 50 and
// does not become 55.
TEST_F(RaceTrackTest, OnePlaceFilledIsNeverAFullTrack) {
    Car* car = field.PlaceCar(0, 0);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*car));
    EXPECT_EQ(FilledArrows(), 1);
    EXPECT_FALSE(field.indicator->FullTrack());
    EXPECT_NEAR(field.gc->GetIncomePerLap(0, false).ToFloat(), 50, 1e-3);
}

// The bonus follows the gauge: 50 * 1.1 = 55 while both places are filled, and back to 50 as soon
// as one is given up.
TEST_F(RaceTrackTest, TwoPlacesFilledPayTenPercentMoreUntilARecall) {
    field.race->SetMaxCarsOnTrack(2);
    Car* first = field.PlaceCar(0, 0);
    Car* second = field.PlaceCar(1, 0);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*first));
    // One car on two places is the nearest miss, so the bonus must still be off.
    EXPECT_FALSE(field.indicator->FullTrack());
    ASSERT_TRUE(field.SendToTrack(*second));
    EXPECT_TRUE(field.indicator->FullTrack());
    EXPECT_TRUE(field.indicator->fullTrackObject->activeSelf());
    EXPECT_FALSE(field.indicator->noFullTrackObject->activeSelf());
    EXPECT_EQ(field.indicator->signText->text(), "2/2");
    EXPECT_NEAR(field.gc->GetIncomePerLap(0, false).ToFloat(), 55, 1e-3);
    EXPECT_GE(field.SoundCount("sfx_open_gift"), 1);

    // Both cars are level 0, so it does not matter which of them crosses the finish line first.
    double before = Lifetime();
    ASSERT_TRUE(UntilNextLap());
    EXPECT_NEAR(Lifetime() - before, 55, 1e-3) << "a lap on the full track";

    field.Spot(1)->RecallCar();
    EXPECT_FALSE(field.indicator->FullTrack()) << "the bonus goes at once";
    EXPECT_FALSE(field.indicator->fullTrackObject->activeSelf());
    EXPECT_EQ(field.indicator->signText->text(), "1/2");
    EXPECT_NEAR(field.gc->GetIncomePerLap(0, false).ToFloat(), 50, 1e-3);
}

// Drives the gauge directly, without cars. Two fills and one removal leave one filled arrow, the
// fourth place adds an empty one in front, and the last fill makes two. They must sit side by side
// at the end; a gap would read as -F-F.
TEST_F(RaceTrackTest, FilledArrowsStayOneBlockAsCarsComeAndGo) {
    field.race->SetMaxCarsOnTrack(3);
    field.indicator->EnableFillArrowSprite();
    field.indicator->EnableFillArrowSprite();
    field.indicator->DisableFillArrowSprite();
    field.race->SetMaxCarsOnTrack(4);
    field.indicator->EnableFillArrowSprite();
    std::string pattern;
    for (engine::GameObject* arrow : field.Arrows())
        if (arrow->activeSelf())
            pattern += arrow->GetComponent<engine::Image>()->sprite() == "arrow_fill" ? 'F' : '-';
    EXPECT_EQ(pattern, "--FF");
}

TEST_F(RaceTrackTest, AFullTrackRefusalFlashesTheArrows) {
    Car* racer = field.PlaceCar(0, 0);
    Car* waiting = field.PlaceCar(1, 0);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*racer));
    auto* arrow = field.Arrows().back()->GetComponent<engine::Image>();
    // Makes sure the arrow starts out white, so a low green value later can come from the flash
    // alone.
    ASSERT_EQ(arrow->color(), engine::Color::White());
    ASSERT_TRUE(field.DragCarTo(*waiting, *field.startLine));
    // A few frames in, the flash is under way. Green is the channel to watch, since white and red
    // share full red and differ in the other two.
    field.loop.Frames(3);
    EXPECT_LT(arrow->color().g, 0.9f) << "the arrow flashes red (\"ArrowWrong\")";
    field.loop.Seconds(1);
    EXPECT_EQ(arrow->color(), engine::Color::White()) << "and is white again";
}

// ---- boosts and the speed-up ----

TEST_F(RaceTrackTest, ATapBoostsARacingCarOnceUntilItHasDecayed) {
    Car* car = field.PlaceCar(0, 1);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*car));

    ASSERT_TRUE(field.Tap(car->gameObject()));
    EXPECT_EQ(field.SoundCount("sfx_speed_up"), 1);
    EXPECT_FLOAT_EQ(car->currSpeed, 4.5f);
    // The tween's timescale carries the boost: 1 plus 0.3.
    EXPECT_FLOAT_EQ(car->raceTween.TimeScale(), 1.3f);
    // The tap itself still lands and returns true; that the boost was refused shows in the sound
    // count staying at 1.
    ASSERT_TRUE(field.Tap(car->gameObject()));
    EXPECT_EQ(field.SoundCount("sfx_speed_up"), 1) << "a boosted car takes no second boost";

    field.loop.Seconds(5);
    // The decay ends exactly on the speed from before the boost, which is also what lets the next
    // tap through.
    EXPECT_FLOAT_EQ(car->currSpeed, car->prevSpeed);
    EXPECT_FLOAT_EQ(car->raceTween.TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(car->TR->time, 0.05f);
    ASSERT_TRUE(field.Tap(car->gameObject()));
    EXPECT_EQ(field.SoundCount("sfx_speed_up"), 2) << "accepted again once decayed";
}

TEST_F(RaceTrackTest, DuringTheSpeedUpRacersRunTwiceAsFastAndABoostAddsToIt) {
    game::TQ_AdController* boosts = field.boosts;
    // Granted before the car starts, so the car has to pick up the doubled speed when it enters
    // the track and not from the moment of switching.
    boosts->GrantHypermode(100);
    EXPECT_FLOAT_EQ(field.gc->HypermodeTimescale(), 2.0f);
    EXPECT_FLOAT_EQ(field.gc->HypermodeTrailTime(), 0.75f);
    Car* car = field.PlaceCar(0, 1);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*car));
    field.loop.Frames(1);
    EXPECT_FLOAT_EQ(car->raceTween.TimeScale(), 2.0f);
    EXPECT_FLOAT_EQ(car->TR->time, 0.75f);
    // Twice 100 / 3 is about 66.67; the figure that ignores the speed-up stays at about 33.33.
    EXPECT_NEAR(car->CurrencyPerSec().ToFloat(), 2 * 100 / kLap, 1e-3);
    EXPECT_NEAR(car->CurrencyPerSecIgnoreHyper().ToFloat(), 100 / kLap, 1e-3);

    ASSERT_TRUE(field.Tap(car->gameObject()));
    // The boost is added and not multiplied: 2 + 0.3 = 2.3, where a product would give 2.6.
    EXPECT_FLOAT_EQ(car->raceTween.TimeScale(), 2.3f);
    field.loop.Seconds(5);
    // The boost decays back to the speed-up's 2 and not to 1, so the two must be kept apart.
    EXPECT_FLOAT_EQ(car->raceTween.TimeScale(), 2.0f);

    boosts->SetCurrHypermodeDuration(0);  // the speed-up has run out
    // The end of the speed-up is noticed on the next frame, after which the timescale and the
    // trail drop back together.
    field.loop.Frames(1);
    EXPECT_FLOAT_EQ(field.gc->HypermodeTimescale(), 1.0f);
    EXPECT_FLOAT_EQ(car->raceTween.TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(car->TR->time, 0.05f);
}

// ---- a racer restored from the save ----

TEST_F(RaceTrackTest, ARestoredRacerEntersAtItsWaypointAndKeepsLapping) {
    Car* car = field.PlaceCar(0, 1);
    field.Settle();
    // Has to be set before HandleRaceStart(true), which puts the car on this race point.
    car->randomWaypoint = 3;
    car->HandleRaceStart(true);
    EXPECT_LT(engine::Vec2::Distance(car->transform().position().xy(), field.race->GetRacePoint(3).xy()),
              1e-3f)
        << "it enters on its race point";
    // Unlike a car dropped on the start line, a restored one skips the drive onto the track and is
    // an active racer at once.
    EXPECT_TRUE(field.race->CheckIfActiveRacer(car));
    EXPECT_EQ(car->CurrRacePoint(), 3);
    EXPECT_EQ(field.race->CurrCarsOnTrack(), 1);
    EXPECT_TRUE(car->raceTween.IsPlaying());
    EXPECT_EQ(field.SoundCount("sfx_race_start"), 0) << "no start fanfare on load";

    // Along the track it only ever heads on round the loop: the next race point it aims at comes
    // nearer or is passed, never left behind the other way.
    int backwardsFrames = 0;
    // Larger than a real distance, so the first frame cannot be counted as going backwards.
    float lastDistance = 1e9f;
    int lastAim = car->CurrRacePoint();
    // 2 * 3 * 60 = 360 frames, two laps' worth, which takes the car past the end of its partial
    // lap and into the endless ones.
    for (int frame = 0; frame < static_cast<int>(2 * kLap * 60); ++frame) {
        field.loop.Frames(1);
        float distance = engine::Vec2::Distance(car->transform().position().xy(),
                                                field.race->GetRacePoint(car->CurrRacePoint()).xy());
        // Distances are compared only while the car aims at the same point, because passing a
        // point makes the distance jump to that of the next. The 1e-3 leaves room for rounding.
        if (car->CurrRacePoint() == lastAim && distance > lastDistance + 1e-3f) ++backwardsFrames;
        lastAim = car->CurrRacePoint();
        lastDistance = distance;
    }
    // A lap started the normal way also drifts from race point 0 for a few frames at the fixture's
    // tight first corner; a path that cut back across the track did so for some sixty frames.
    EXPECT_LE(backwardsFrames, 10) << "the rest of the lap does not cut back across the track";
    EXPECT_TRUE(field.race->CheckIfActiveRacer(car));
    EXPECT_TRUE(car->raceTween.IsPlaying()) << "the one-shot rest of the lap hands over to endless laps";
    // At least one crossing of the finish line was paid, so a restored racer earns as well as
    // moves.
    EXPECT_GT(Lifetime(), 0);
}

// ---- camera fit ----

struct FitCase {
    // Screen height divided by width, so 2340 by 1080 gives about 2.1667.
    float ratio;
    float size;
};

// Needs no playfield, since SizeForRatio is called without a camera object.
class CameraFitTest : public ::testing::TestWithParam<FitCase> {};

// The 5 passed in is the scene's own size and comes back for ratios below 1.8; at 1.8 itself the
// size is already 6. It grows up to 7.6 at 2.2 and stays there, even for a ratio of 3.
TEST_P(CameraFitTest, TallerScreensSeeMoreOfTheField) {
    EXPECT_FLOAT_EQ(game::CameraController::SizeForRatio(GetParam().ratio, 5), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Table, CameraFitTest,
                         ::testing::Values(FitCase{1.5f, 5}, FitCase{1.7999f, 5}, FitCase{1.8f, 6},
                                           FitCase{1.86f, 6.2f}, FitCase{1.9f, 6.4f}, FitCase{1.96f, 6.6f},
                                           FitCase{2.0f, 6.8f}, FitCase{2.05f, 7}, FitCase{2.12f, 7.2f},
                                           FitCase{2.1667f, 7.4f}, FitCase{2.2f, 7.6f}, FitCase{3.0f, 7.6f}));

// Goes through a whole playfield to show that the camera really takes on the size from the table.
// It builds its own field because the screen size has to be given at construction.
TEST(CameraFit, APhoneOf1080By2340GetsSize7Point4) {
    Playfield field(PlayfieldOptions{.screenWidth = 1080, .screenHeight = 2340});
    EXPECT_FLOAT_EQ(field.camera->GetComponent<engine::Camera>()->orthographicSize, 7.4f);
}

// 1920 / 1080 is about 1.78, just under the first step at 1.8, so the size is left at 5.
TEST(CameraFit, APhoneOf1080By1920KeepsTheScenesSize) {
    Playfield field(PlayfieldOptions{.screenWidth = 1080, .screenHeight = 1920});
    EXPECT_FLOAT_EQ(field.camera->GetComponent<engine::Camera>()->orthographicSize, 5.0f);
}

}  // namespace
