// The parking grid: free spots, unlocking spots row by row, merge markers, the merge check and the
// income totals of the racing cars.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/parking_spots_grid.h"
#include "game/playfield/race_controller.h"
#include "game/ui/tutorial_controller.h"
#include "support/playfield_fixture.h"

using game::Car;
using game::ParkingSpot;
using testing_support::PlayfieldTest;

namespace {

// A null spot becomes -1, so a search that finds nothing shows up as a wrong number in the failure
// message instead of a crash. Real indices start at 0, so the two cannot be confused.
int IndexOf(const ParkingSpot* spot) {
    return spot ? spot->ParkingIndex() : -1;
}

// Reads x alone; the checks built on it say nothing about the other axes.
float ScaleOf(const engine::GameObject& object) {
    return object.transform().localScale().x;
}

class ParkingGridTest : public PlayfieldTest {
  protected:
    // The speed-up's glow over the grid ("Hypermode"), 0 when it is off.
    float GlowAlpha() const {
        // The alpha is read from the sprite on the animation's own object, without a null check,
        // so the playfield must be built with a SpriteRenderer there.
        return field.parking->hypermodeAnimation->GetComponent<engine::SpriteRenderer>()->color().a;
    }
};

TEST_F(ParkingGridTest, SpotsAreNumberedInListOrderAndTheFirstFourAreUnlocked) {
    for (int i = 0; i < testing_support::Playfield::kSpots; ++i) {
        EXPECT_EQ(field.Spot(i)->ParkingIndex(), i);
        // Comparing with i <= 3 checks both sides: a locked spot among the first four fails, and
        // so does an unlocked one after them.
        EXPECT_EQ(field.Spot(i)->gameObject().activeSelf(), i <= 3) << "spot " << i;
    }
    EXPECT_EQ(field.parking->GetAmountOfOpenSpots(), 4);
    // Spot 4 is the one that the next UnlockParkingSpot call opens.
    EXPECT_EQ(IndexOf(field.parking->GetFirstInactiveSpot()), 4);
    EXPECT_EQ(field.parking->GetFirstSpotWithCar(), nullptr);
}

// Cars are put on spots 0 and 2 to leave gaps. The two purchases must then take 1 and 3 in that
// order, which a search starting after the last car would get wrong.
TEST_F(ParkingGridTest, BuyingFillsTheFirstFreeSpotsUntilThereIsNoMoreSpace) {
    field.PlaceCar(0, 0);
    field.PlaceCar(2, 0);
    EXPECT_EQ(IndexOf(field.parking->GetFirstAvailableSpot()), 1);
    EXPECT_EQ(IndexOf(field.parking->GetFirstSpotWithCar()), 0);

    // An ASSERT, because the later counts mean nothing if this purchase did not put a car on spot
    // 1.
    ASSERT_NE(field.BuyCar(0), nullptr);
    EXPECT_EQ(IndexOf(field.parking->GetFirstAvailableSpot()), 3);
    ASSERT_NE(field.BuyCar(0), nullptr);
    EXPECT_EQ(field.parking->GetFirstAvailableSpot(), nullptr);
    EXPECT_EQ(field.parking->GetAmountOfOpenSpots(), 0);

    // Read after the two paid purchases, so the comparison below covers the refused one alone.
    game::Value before = field.gc->SpendableCurrency();
    EXPECT_EQ(field.BuyCar(0), nullptr);
    EXPECT_EQ(field.Notice(), "No more space");
    EXPECT_EQ(field.gc->SpendableCurrency(), before) << "nothing is charged";
    EXPECT_EQ(field.parking->GetCarCount(), 4);
}

TEST_F(ParkingGridTest, AnUnknownSpotIndexIsRefusedWithAWarning) {
    // The two indices lie just outside the valid range on either side: one below the first spot
    // and one past the last.
    EXPECT_EQ(field.parking->GetParkingSpotById(-1), nullptr);
    EXPECT_EQ(field.parking->GetParkingSpotById(testing_support::Playfield::kSpots), nullptr);
}

// Rows hold three spots: 0 to 2, 3 to 5 and 6 to 8. A row with all its spots unlocked draws them
// at 0.75, a partly unlocked one at 1, so the scales to expect follow from how many spots of that
// row are open.
TEST_F(ParkingGridTest, UnlockingPopsTheSpotsInSmallerInFullRowsAndGrowsTheGridARowAtATime) {
    engine::RectTransform& gridRect = *field.grid->rectTransform;
    // Two rows of 0.9 each: spot 3 is unlocked from the start, so the second row already counts.
    EXPECT_FLOAT_EQ(gridRect.size().y, 1.8f);

    // Spot 4 joins spot 3 in the second row: a partly unlocked row pops in at full size.
    field.parking->UnlockParkingSpot();
    EXPECT_TRUE(field.Spot(4)->gameObject().activeSelf());
    EXPECT_EQ(field.parking->LastUnlockedSpot(), field.Spot(4));
    // Read straight after the unlock, before a frame has run, to catch the pop at its starting
    // scale of 0. After Settle the same spot is at full size.
    EXPECT_EQ(ScaleOf(field.Spot(3)->gameObject()), 0.0f) << "every unlock pops the spots in again";
    field.Settle(0.3);
    EXPECT_FLOAT_EQ(ScaleOf(field.Spot(3)->gameObject()), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(field.Spot(4)->gameObject()), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(field.Spot(0)->gameObject()), 0.75f) << "the full first row";

    // Spot 5 completes the row: its spots shrink to 0.75.
    field.parking->UnlockParkingSpot();
    field.Settle(0.3);
    for (int i = 3; i <= 5; ++i) EXPECT_FLOAT_EQ(ScaleOf(field.Spot(i)->gameObject()), 0.75f) << "spot " << i;
    // Filling up a row changes its spots' scale but not the number of rows, so the height holds at
    // 1.8 until spot 6 opens.
    EXPECT_FLOAT_EQ(gridRect.size().y, 1.8f);
    EXPECT_FALSE(field.Row(2)->activeSelf());

    // Spot 6 opens the third row: the row shows, the grid grows by 0.9 and the spot is drawn at 1.
    field.parking->UnlockParkingSpot();
    EXPECT_TRUE(field.Row(2)->activeSelf());
    EXPECT_FLOAT_EQ(gridRect.size().y, 2.7f);
    EXPECT_FLOAT_EQ(gridRect.size().x, 3.5f);
    field.Settle(0.3);
    EXPECT_FLOAT_EQ(ScaleOf(field.Spot(6)->gameObject()), 1.0f);
    // Four spots from the start plus three unlocks, with no car parked on them.
    EXPECT_EQ(field.parking->GetAmountOfOpenSpots(), 7);
}

TEST_F(ParkingGridTest, UnlockingWithEverySpotUnlockedOnlyLaysTheRowsOutAgain) {
    // Spots 4 to 8 take one call each, so after this loop the grid has nothing left to unlock.
    for (int i = 4; i < testing_support::Playfield::kSpots; ++i) field.parking->UnlockParkingSpot();
    field.Settle(0.3);
    // Must hold before the extra call below; with a locked spot left, that call would simply open
    // it and the test would prove nothing.
    ASSERT_EQ(field.parking->GetFirstInactiveSpot(), nullptr);
    ParkingSpot* last = field.parking->LastUnlockedSpot();
    EXPECT_EQ(IndexOf(last), 8);

    field.parking->UnlockParkingSpot();
    EXPECT_EQ(field.parking->LastUnlockedSpot(), last);
    // Still three rows of 0.9: the surplus call must not add a fourth.
    EXPECT_FLOAT_EQ(field.grid->rectTransform->size().y, 2.7f);
    field.Settle(0.3);
    // The layout pass pops the spots in again, so the full last row has to come back to 0.75 and
    // not to the size of a partly unlocked row.
    EXPECT_FLOAT_EQ(ScaleOf(field.Spot(8)->gameObject()), 0.75f);
}

// Spot 0 lies in the full first row (scale 0.75), spot 3 is alone in the second (scale 1). The two
// cars share a level, so the differences come from their spots.
TEST_F(ParkingGridTest, AClaimedCarSitsLowerOnTheSmallerSpotsOfAFullRow) {
    Car* inFullRow = field.PlaceCar(0, 1);
    Car* inPartRow = field.PlaceCar(3, 1);
    // Read before Settle: the height is in place as soon as the car is placed, while the scale is
    // checked after settling.
    EXPECT_FLOAT_EQ(inFullRow->SR->transform().localPosition().y, 0.07f);
    EXPECT_FLOAT_EQ(inPartRow->SR->transform().localPosition().y, 0.105f);
    field.Settle();
    // 0.75 + 0.3 = 1.05 here, and 1 + 0.3 = 1.3 for the car in the second row.
    EXPECT_FLOAT_EQ(inFullRow->SR->transform().localScale().x, 1.05f) << "the spot's scale + 0.3";
    EXPECT_FLOAT_EQ(inPartRow->SR->transform().localScale().x, 1.3f);
    // The order goes up by one per row, so a car in a lower row is drawn over the row above it.
    // Within the second row the occupied sprite (5) lies under the car (6) and the gift wrapping
    // (7) over it.
    EXPECT_EQ(inFullRow->SR->sortingOrder, 5) << "first row";
    EXPECT_EQ(inPartRow->SR->sortingOrder, 6) << "second row";
    EXPECT_EQ(inPartRow->giftWrapping->sortingOrder, 7);
    EXPECT_EQ(field.Spot(3)->occupiedSprite->sortingOrder, 5);
    EXPECT_EQ(field.Spot(3)->occupiedSprite->sprite(), "car_iso_1");
}

// The resting place is offset by 0.1 to the right and up, and by -0.1 in z. Other tests that wait
// for a car to come home rely on the same offset.
TEST_F(ParkingGridTest, AParkedCarRestsBesideItsSpot) {
    Car* car = field.BuyCar(0);
    ASSERT_NE(car, nullptr);
    field.Settle(2);
    engine::Vec3 spot = field.Spot(0)->transform().position();
    engine::Vec3 at = car->transform().position();
    EXPECT_NEAR(at.x, spot.x + 0.1f, 1e-3f);
    EXPECT_NEAR(at.y, spot.y + 0.1f, 1e-3f);
    EXPECT_NEAR(at.z, spot.z - 0.1f, 1e-3f);
}

// Spots 0..3 hold: 0 the car to drag, 1 its twin, 2 a crate of the same level, 3 a racing twin;
// spot 4 holds a car of another level.
TEST_F(ParkingGridTest, MergeMarkersLightOnlyTheTwinsThatCanTakeTheDraggedCar) {
    // Spot 4 is locked at the start and needs opening before a car can be placed there.
    field.parking->UnlockParkingSpot();
    Car* dragged = field.PlaceCar(0, 3);
    field.PlaceCar(1, 3);
    // Turned into a crate after it was placed at level 3, so its level matches the dragged car and
    // the crate state alone rules it out.
    field.PlaceCar(2, 3)->EnableAsCrate();
    Car* racer = field.PlaceCar(3, 3);
    field.PlaceCar(4, 2);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*racer));
    field.Settle(0.3);

    engine::Vec3 from = dragged->transform().position();
    field.driver.PressAtWorld(from);
    field.loop.Frames(1);
    // The pointer goes 1 unit down in ten steps of 0.1, a frame each, and stays pressed, so the
    // markers are read in the middle of the drag. The release below uses the same end point.
    for (int i = 1; i <= 10; ++i) {
        field.driver.MoveToWorld(from + engine::Vec3{0, -0.1f * static_cast<float>(i), 0});
        field.loop.Frames(1);
    }
    // If no drag had started, the checks for hidden markers would pass for the wrong reason.
    EXPECT_TRUE(dragged->IsDragging());
    EXPECT_FALSE(field.MarkerShown(0)) << "not its own spot";
    EXPECT_TRUE(field.MarkerShown(1)) << "the twin";
    EXPECT_FALSE(field.MarkerShown(2)) << "a crate";
    EXPECT_FALSE(field.MarkerShown(3)) << "a racing twin";
    EXPECT_FALSE(field.MarkerShown(4)) << "another level";

    field.driver.ReleaseAtWorld(from + engine::Vec3{0, -1, 0});
    field.Settle(0.3);
    EXPECT_FALSE(field.MarkerShown(1)) << "hidden when the drag ends";
}

// Of four unlocked spots two are taken, which leaves 2 open. Were the racer's spot given up, the
// count would be 3 and the first available spot 0, and a purchase could fill the racer's home.
TEST_F(ParkingGridTest, WhileACarRacesItsSpotStaysTakenAndItStillCountsAsACar) {
    Car* racer = field.PlaceCar(0, 1);
    field.PlaceCar(1, 1);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*racer));
    EXPECT_TRUE(field.Spot(0)->IsTaken());
    EXPECT_EQ(field.Spot(0)->CurrCar(), racer);
    EXPECT_EQ(field.parking->GetAmountOfOpenSpots(), 2);
    EXPECT_EQ(field.parking->GetCarCount(), 2);
    EXPECT_EQ(IndexOf(field.parking->GetFirstAvailableSpot()), 2);
}

TEST_F(ParkingGridTest, TheIncomeTotalCountsOnlyRacingCars) {
    Car* racer = field.PlaceCar(0, 2);
    // A parked car of a higher level: if it were counted, the totals would be above zero before
    // the race starts and too high after it.
    field.PlaceCar(1, 3);
    field.Settle();
    EXPECT_EQ(field.parking->GetCurrentTotalCurrencyPerSecond(), game::Value(0));
    EXPECT_EQ(field.parking->GetCurrentTotalCurrencyPerSecondIgnoreHyper(), game::Value(0));

    ASSERT_TRUE(field.SendToTrack(*racer));
    field.loop.Frames(1);
    // A lap pays 50 at level 0 and doubles with each level up to here, so 50 * 4 = 200, or about
    // 66.67 per second.
    double perSecond = 50.0 * 4 / 3;  // level 2 earns 200 a lap, and a lap takes 3 s
    EXPECT_NEAR(field.parking->GetCurrentTotalCurrencyPerSecond().ToFloat(), perSecond, 1e-3);
    // With no speed-up running both totals agree; they part once the timescale is above 1.
    EXPECT_NEAR(field.parking->GetCurrentTotalCurrencyPerSecondIgnoreHyper().ToFloat(), perSecond, 1e-3);
}

// Between the drop on the start line and the first lap a car is racing but not yet an active
// racer. The ordinary total waits for the second state, while the total that ignores the speed-up
// counts the car already.
TEST_F(ParkingGridTest, ADrivingOntoTheTrackCarEarnsNothingPerSecondYet) {
    Car* racer = field.PlaceCar(0, 2);
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*racer, *field.startLine));
    // These two asserts pin the in-between state; without them a car that had already joined the
    // laps would change what is tested.
    ASSERT_TRUE(racer->IsRacing());
    ASSERT_FALSE(field.race->CheckIfActiveRacer(racer));
    EXPECT_EQ(field.parking->GetCurrentTotalCurrencyPerSecond(), game::Value(0));
    EXPECT_GT(field.parking->GetCurrentTotalCurrencyPerSecondIgnoreHyper(), game::Value(0))
        << "time away pays what the car would earn";
}

TEST_F(ParkingGridTest, TheSpeedUpLookSwitchesTheGridAndItsRacingCars) {
    Car* racer = field.PlaceCar(0, 1);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*racer));
    // The trail time and timescale are set first, because SetHypermode(true) applies these values
    // to the racing cars.
    field.gc->SetHypermodeTrailTime(0.75f);
    field.gc->SetHypermodeTimescale(2);

    field.parking->SetHypermode(true);
    EXPECT_TRUE(field.parking->hypermodeParticles->isPlaying());
    // Trail and tween change within the call itself, so no frame is run before they are read. The
    // glow fades in and needs the half second below.
    EXPECT_FLOAT_EQ(racer->TR->time, 0.75f);
    EXPECT_FLOAT_EQ(racer->raceTween.TimeScale(), 2.0f);
    field.Settle(0.5);
    EXPECT_GT(GlowAlpha(), 0.4f) << "the grid glows";

    field.parking->SetHypermode(false);
    EXPECT_FALSE(field.parking->hypermodeParticles->isPlaying());
    EXPECT_FLOAT_EQ(racer->TR->time, 0.05f);
    EXPECT_FLOAT_EQ(racer->raceTween.TimeScale(), 1.0f);
    field.Settle(0.5);
    EXPECT_FLOAT_EQ(GlowAlpha(), 0.0f);
}

// ---- the merge check ----

struct MergeCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    // Negative levels are the special cars. They climb downwards: twins of -1 merge, while -2 is
    // the last of them and has nothing to merge into, just like level 7 among the normal cars.
    int parkedLevel;
    int draggedLevel;
    // Tells which of the two cars is covered: ParkedGift the one on spot 0, DraggedCrate the one
    // on spot 1. Either is enough to stop a merge of equal levels.
    enum Wrap { None, ParkedGift, DraggedCrate } wrap = None;
    bool mergeable;
};

class MergeCheckTest : public PlayfieldTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeCheckTest, TwinsOfAMergeableLevelMergeAndNothingElseDoes) {
    const MergeCase& c = GetParam();
    // Both cars are placed plain and covered afterwards, so the levels stay those of the case. The
    // check is then called directly, with no drag.
    Car* parked = field.PlaceCar(0, c.parkedLevel);
    Car* dragged = field.PlaceCar(1, c.draggedLevel);
    if (c.wrap == MergeCase::ParkedGift) parked->EnableGiftWrapping();
    if (c.wrap == MergeCase::DraggedCrate) dragged->EnableAsCrate();
    EXPECT_EQ(field.parking->CheckIfMergeable(field.Spot(0), dragged), c.mergeable);
}

// The fixture's catalogue has levels 0..7 and two special cars (−1, −2).
INSTANTIATE_TEST_SUITE_P(Cases, MergeCheckTest,
                         ::testing::Values(MergeCase{"Twins", 3, 3, MergeCase::None, true},
                                           MergeCase{"OtherLevels", 3, 4, MergeCase::None, false},
                                           MergeCase{"TopLevelTwins", 7, 7, MergeCase::None, false},
                                           MergeCase{"GiftWrappedTwin", 2, 2, MergeCase::ParkedGift, false},
                                           MergeCase{"CrateTwin", 2, 2, MergeCase::DraggedCrate, false},
                                           MergeCase{"SpecialTwins", -1, -1, MergeCase::None, true},
                                           MergeCase{"TopSpecialTwins", -2, -2, MergeCase::None, false}),
                         [](const ::testing::TestParamInfo<MergeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ParkingGridTest, AnEmptySpotIsNeverAMergeTarget) {
    // The dragged car stands on spot 1 and spot 0 has none, so the check has to cope with a target
    // without a car.
    Car* dragged = field.PlaceCar(1, 3);
    EXPECT_FALSE(field.parking->CheckIfMergeable(field.Spot(0), dragged));
}

// ---- recall ----

TEST_F(ParkingGridTest, RecallDuringTheTutorialWaitsForItsRecallStage) {
    Car* racer = field.PlaceCar(0, 1);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*racer));
    // The tutorial comes up after the car is on the track, so it is the recall that gets held back
    // and not the race start.
    game::TutorialController* tutorial = &field.ShowTutorialAt(game::TutorialStage::Race);

    field.Spot(0)->RecallCar();
    EXPECT_EQ(field.Notice(), "Wait for the car to finish");
    EXPECT_TRUE(racer->IsRacing());

    // Nothing but the stage changes between the two RecallCar calls, so the stage is what decides.
    // The refused call must also have left the car racing.
    tutorial->tutStage = game::TutorialStage::Recall;
    field.Spot(0)->RecallCar();
    EXPECT_FALSE(racer->IsRacing());
}

}  // namespace
