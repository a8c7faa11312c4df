// Cars picked up and let go by the pointer: moving to a free spot, merging with a twin, swapping
// places, selling, and the gifts and crates that open when tapped.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/experience_particles.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/race_controller.h"
#include "game/rewards/fan_pai_popup_controller.h"
#include "game/ui/tutorial_controller.h"
#include "support/playfield_fixture.h"

using game::Car;
using game::ParkingSpot;
using testing_support::PlayfieldTest;

namespace {

// The tests place cars through field, let time run with Settle or loop, and then act as the
// pointer with DragCarTo or Tap. The result of DragCarTo is asserted even where the car must not
// move, so it says that the gesture was carried out and not that the drop was accepted.
class CarDropTest : public PlayfieldTest {
  protected:
    // What the player has and is owed, whichever way it is flowing just now.
    double Spendable() const { return field.gc->SpendableCurrency().ToFloat(); }

    // Car and spot point at each other, and a move has to update both sides, so both are checked.
    // Call it after Settle, because a car glides to its place.
    void ExpectParkedOn(const Car* car, int spot) {
        // A fatal failure leaves only this helper; the calling test carries on.
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->CurrParkingSpot(), field.Spot(spot));
        EXPECT_EQ(field.Spot(spot)->CurrCar(), car);
        EXPECT_TRUE(field.Spot(spot)->IsTaken());
        engine::Vec3 home = field.Spot(spot)->transform().position();
        engine::Vec3 at = car->transform().position();
        // A parked car rests 0.1 to the right of and 0.1 above its spot's position, and 0.02
        // allows for the end of the glide.
        EXPECT_NEAR(at.x, home.x + 0.1f, 0.02f) << "spot " << spot;
        EXPECT_NEAR(at.y, home.y + 0.1f, 0.02f) << "spot " << spot;
    }
};

TEST_F(CarDropTest, DroppedOnAFreeSpotTheCarMovesThere) {
    Car* car = field.PlaceCar(0, 1);
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*car, field.Spot(1)->gameObject()));
    field.Settle();
    ExpectParkedOn(car, 1);
    EXPECT_FALSE(field.Spot(0)->IsTaken());
    EXPECT_EQ(field.Spot(0)->CurrCar(), nullptr);
    // An empty name means that no car is drawn on the spot; otherwise the number in the name is
    // the car's level.
    EXPECT_EQ(field.Spot(0)->occupiedSprite->sprite(), "");
    EXPECT_EQ(field.Spot(1)->occupiedSprite->sprite(), "car_iso_1");
    EXPECT_EQ(car->SR->sortingLayerName, "Foreground");
    EXPECT_FALSE(field.gc->PlayerIsDragging());
}

TEST_F(CarDropTest, WhileDraggedTheCarIsOnTheDragLayerAndTheHoveredCarIsTinted) {
    Car* car = field.PlaceCar(0, 1);
    Car* other = field.PlaceCar(1, 2);
    field.Settle();
    engine::Vec3 from = car->transform().position();
    engine::Vec3 over = field.Spot(1)->transform().position();
    // Played step by step instead of with DragCarTo, because the state to check exists only while
    // the button is held.
    field.driver.PressAtWorld(from);
    field.loop.Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // The cast matters: with whole numbers i / 10 would be 0 up to the last step, and the car
        // would jump instead of travelling.
        field.driver.MoveToWorld(engine::Vec3::Lerp(from, over, static_cast<float>(i) / 10));
        field.loop.Frames(1);
    }
    EXPECT_EQ(car->SR->sortingLayerName, "Drag");
    EXPECT_TRUE(field.gc->PlayerIsDragging());
    EXPECT_EQ(field.gc->CurrDragCar(), car);
    EXPECT_EQ(other->SR->color(), field.Spot(1)->hoverColor);
    // The tint is there at once, but the highlight fades in and needs some frames to reach 1.
    field.loop.Frames(10);
    EXPECT_FLOAT_EQ(field.HoverAlpha(1), 1.0f) << "the spot's hover highlight";

    field.driver.MoveToWorld(from);
    field.loop.Frames(15);
    EXPECT_EQ(other->SR->color(), engine::Color::White()) << "left the spot again";
    EXPECT_FLOAT_EQ(field.HoverAlpha(1), 0.0f);
    // Lets go over the car's own spot, so that the test does not end in the middle of a drag.
    field.driver.ReleaseAtWorld(from);
    field.loop.Frames(1);
}

TEST_F(CarDropTest, TwinsMergeIntoOneCarOfTheNextLevelOnTheTargetSpot) {
    Car* target = field.PlaceCar(0, 4);
    Car* dragged = field.PlaceCar(1, 4);
    field.Settle();
    // Read before the drop, so the checks below measure what this one merge adds.
    int exp = field.gc->CurrExp();
    int merges = field.gc->mergeCount;

    ASSERT_TRUE(field.DragCarTo(*dragged, field.Spot(0)->gameObject()));
    // These checks come before Settle on purpose: the lock, the freed spot and the sound belong to
    // the moment of the drop, while the new level comes only after the animation.
    EXPECT_TRUE(target->IsMerging());
    EXPECT_FALSE(field.Spot(1)->IsTaken()) << "the dragged car's spot is free at once";
    EXPECT_EQ(field.SoundCount("sfx_merge"), 1);
    field.Settle();

    // The car dropped on is the one that lives on; the dragged one is gone from the count, so the
    // checks from here on look only at target.
    EXPECT_EQ(field.parking->GetCarCount(), 1);
    EXPECT_EQ(target->CarLevel(), 5);
    ExpectParkedOn(target, 0);
    EXPECT_FALSE(target->IsMerging());
    EXPECT_EQ(field.Spot(0)->occupiedSprite->sprite(), "car_iso_5");
    EXPECT_EQ(field.gc->CurrExp(), exp + 1);
    EXPECT_EQ(field.gc->mergeCount, merges + 1);
    EXPECT_TRUE(field.gc->CheckCarUnlocked(5));
}

TEST_F(CarDropTest, TheSurvivorOfAMergeStaysLockedAMomentLonger) {
    Car* target = field.PlaceCar(0, 2);
    Car* dragged = field.PlaceCar(1, 2);
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*dragged, field.Spot(0)->gameObject()));
    // Apart 0.125 s, shaking 0.25 s, together again 0.125 s: then 0.3 s more for the survivor.
    field.loop.Seconds(0.55);
    // At 0.55 s the animation, 0.125 + 0.25 + 0.125 = 0.5 s, is just over. The level has risen,
    // but the lock holds until 0.8 s.
    EXPECT_EQ(target->CarLevel(), 3);
    EXPECT_TRUE(target->mergeParticles->IsAlive()) << "a merge raises the level with particles";
    EXPECT_TRUE(target->IsMerging());
    field.loop.Seconds(0.3);
    // 0.55 + 0.3 = 0.85 s, just past the end of the lock.
    EXPECT_FALSE(target->IsMerging());
}

TEST_F(CarDropTest, AMergeThatReachesTheThresholdLevelsThePlayerUp) {
    // One short of the threshold: a merge gives 1, and 4 + 1 = 5 raises the level and starts the
    // count again at 0.
    field.gc->SetCurrExp(4);
    Car* target = field.PlaceCar(0, 0);
    Car* dragged = field.PlaceCar(1, 0);
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*dragged, field.Spot(0)->gameObject()));
    field.Settle();
    EXPECT_EQ(field.gc->CurrLevel(), 2);
    EXPECT_EQ(field.gc->CurrExp(), 0);
    // Spots are counted from 0, so this is the fifth.
    EXPECT_TRUE(field.Spot(4)->gameObject().activeSelf()) << "a level opens one more spot";
    EXPECT_EQ(field.race->MaxCarsOnTrack(), 2) << "and one more place on the track";
    EXPECT_EQ(target->CarLevel(), 1);
}

TEST_F(CarDropTest, AMergeSendsAnExperienceOrbToTheLevelBar) {
    field.PlaceCar(0, 1);
    Car* dragged = field.PlaceCar(1, 1);
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*dragged, field.Spot(0)->gameObject()));
    field.loop.Seconds(0.6);
    // Looked up 0.6 s after the drop, because the orb is sent when the cars have come together at
    // about 0.5 s.
    engine::GameObject* orb = field.world.Find("ExpParticle(Clone)");
    ASSERT_NE(orb, nullptr);
    auto* particles = orb->GetComponent<game::ExperienceParticles>();
    EXPECT_TRUE(particles->canGiveExp) << "flying";
    field.loop.Seconds(1.2);
    EXPECT_FALSE(particles->canGiveExp) << "arrived";
    EXPECT_NEAR(orb->transform().position().x, field.expTarget->transform().position().x, 0.125f);
    field.loop.Seconds(1.6);
    // The orb is switched off and not destroyed, which is why the pointer can still be used 3.4 s
    // after the drop.
    EXPECT_FALSE(orb->activeSelf()) << "back in its pool";
    // The scale has to be back at 1, or the next merge to take this orb from the pool would get
    // one of the wrong size.
    EXPECT_FLOAT_EQ(orb->transform().localScale().x, 1.0f);
}

TEST_F(CarDropTest, SpecialTwinsMergeDownwards) {
    Car* target = field.PlaceCar(0, -1);
    Car* dragged = field.PlaceCar(1, -1);
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*dragged, field.Spot(0)->gameObject()));
    field.Settle();
    // Special cars count downwards, so the next level after -1 is -2. Its picture is number 1, one
    // less than the level without its sign.
    EXPECT_EQ(target->CarLevel(), -2);
    EXPECT_EQ(target->GetCarSprite(), "special_iso_1");
    EXPECT_EQ(field.parking->GetCarCount(), 1);
}

TEST_F(CarDropTest, CarsOfOtherLevelsSwapPlaces) {
    Car* a = field.PlaceCar(0, 1);
    Car* b = field.PlaceCar(1, 2);
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*a, field.Spot(1)->gameObject()));
    field.Settle();
    // The cars are followed by pointer: each keeps its level and only the spots change hands.
    ExpectParkedOn(a, 1);
    ExpectParkedOn(b, 0);
    EXPECT_EQ(a->CarLevel(), 1);
    EXPECT_EQ(b->CarLevel(), 2);
    EXPECT_EQ(field.Spot(0)->occupiedSprite->sprite(), "car_iso_2");
    EXPECT_EQ(field.Spot(1)->occupiedSprite->sprite(), "car_iso_1");
}

TEST_F(CarDropTest, TopLevelTwinsSwapInsteadOfMerging) {
    // Levels start at 0, so the highest is one less than their count. It has no next level to
    // merge into, and equal cars are then treated like unequal ones.
    int top = field.gc->LevelCount() - 1;
    Car* a = field.PlaceCar(0, top);
    Car* b = field.PlaceCar(1, top);
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*a, field.Spot(1)->gameObject()));
    field.Settle();
    EXPECT_EQ(field.parking->GetCarCount(), 2);
    // The cars look the same, so only the pointers can show that they really changed places.
    ExpectParkedOn(a, 1);
    ExpectParkedOn(b, 0);
    EXPECT_EQ(a->CarLevel(), top);
    EXPECT_EQ(field.SoundCount("sfx_merge"), 0);
}

TEST_F(CarDropTest, DroppingOnARacingCarsSpotChangesNothing) {
    // Same level as the car dropped on its spot, so the two would merge if this one were parked.
    // On the track it still owns the spot, which can be neither taken nor swapped.
    Car* racer = field.PlaceCar(0, 1);
    Car* car = field.PlaceCar(1, 1);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*racer));
    ASSERT_TRUE(field.DragCarTo(*car, field.Spot(0)->gameObject()));
    field.Settle();
    ExpectParkedOn(car, 1);
    EXPECT_TRUE(racer->IsRacing());
    EXPECT_EQ(field.Spot(0)->CurrCar(), racer);
    EXPECT_EQ(car->CarLevel(), 1);
}

TEST_F(CarDropTest, DroppingOnItsOwnSpotIsJustAClick) {
    Car* car = field.PlaceCar(0, 1);
    field.Settle();
    int clicks = field.SoundCount("sfx_button");
    // A little off the centre but still on the car's own spot, so the pointer really moves before
    // it lets go.
    engine::Vec3 nearby = field.Spot(0)->transform().position() + engine::Vec3{0.2f, -0.1f, 0};
    ASSERT_TRUE(field.DragCarTo(*car, nearby));
    field.Settle();
    ExpectParkedOn(car, 0);
    EXPECT_EQ(field.SoundCount("sfx_button"), clicks + 1);
    EXPECT_EQ(field.SoundCount("sfx_merge"), 0);
}

TEST_F(CarDropTest, DroppingOnNothingClicksAndTheCarGlidesBack) {
    Car* car = field.PlaceCar(0, 1);
    field.Settle();
    int clicks = field.SoundCount("sfx_button");
    // A point with neither a spot nor the sell button under it.
    ASSERT_TRUE(field.DragCarTo(*car, engine::Vec3{-2.5f, -0.2f, 0}));
    // The click is counted before Settle, as it belongs to the release and not to the glide back.
    EXPECT_EQ(field.SoundCount("sfx_button"), clicks + 1);
    field.Settle();
    ExpectParkedOn(car, 0);
}

TEST_F(CarDropTest, WhileAPopupIsOpenCarsCannotBePickedUp) {
    Car* car = field.PlaceCar(0, 1);
    field.Settle();
    // Marks a popup as open without showing one; the car must not follow the pointer, although the
    // gesture itself is carried out.
    field.gc->SetUIIsOpen(1);
    ASSERT_TRUE(field.DragCarTo(*car, field.Spot(1)->gameObject()));
    EXPECT_FALSE(car->IsDragging());
    field.Settle();
    ExpectParkedOn(car, 0);
}

TEST_F(CarDropTest, DuringTheMergeStepOnlyTheTutorialsOwnCarMayBeDropped) {
    Car* tutorialCar = field.PlaceCar(1, 0);
    field.PlaceCar(0, 0);
    Car* other = field.PlaceCar(2, 1);
    field.Settle();
    field.ShowTutorialAt(game::TutorialStage::Merge);

    // The spot is free, so outside the tutorial this move would be allowed. That makes the notice
    // the tutorial's doing.
    ASSERT_TRUE(field.DragCarTo(*other, field.Spot(3)->gameObject()));
    EXPECT_EQ(field.Notice(), "Please complete the tutorial");
    field.Settle();
    ExpectParkedOn(other, 2);

    ASSERT_TRUE(field.DragCarTo(*tutorialCar, field.Spot(0)->gameObject()));
    field.Settle();
    // Three cars were placed, so two left means that the pair of level 0 has merged.
    EXPECT_EQ(field.parking->GetCarCount(), 2) << "the tutorial's merge goes ahead";
}

// ---- selling ----

TEST_F(CarDropTest, SellingRefundsHalfTheCurrentPriceAndFreesTheSpot) {
    // Two earlier purchases each raise the price by 15 percent: 500 * 1.15 * 1.15 = 661.25, and
    // half of that is 330.625.
    field.gc->carsBought[1] = 2;
    // The second car keeps the sale from being refused as that of the last one, and being on the
    // track it shows that racing cars count too.
    Car* racer = field.PlaceCar(0, 0);
    Car* sold = field.PlaceCar(1, 1);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*racer));
    ASSERT_EQ(field.parking->GetCarCount(), 2) << "the racing car counts";

    double spendable = Spendable();
    // The racer may earn money while the sale runs. Taking its gain in lifetime earnings off the
    // gain in spendable money leaves the refund, which works because the refund itself is not part
    // of those earnings.
    double earned = field.gc->LifetimeEarnings().ToFloat();
    ASSERT_TRUE(field.DragCarTo(*sold, *field.sellButton));
    EXPECT_FALSE(field.Spot(1)->IsTaken());
    EXPECT_EQ(field.Spot(1)->CurrCar(), nullptr);
    EXPECT_EQ(field.Spot(1)->occupiedSprite->sprite(), "");
    EXPECT_EQ(sold->CurrParkingSpot(), nullptr);
    // The spot is free at once, but the car leaves the count only some frames later.
    field.loop.Frames(10);
    EXPECT_EQ(field.parking->GetCarCount(), 1);

    double laps = field.gc->LifetimeEarnings().ToFloat() - earned;
    double refund = 500 * 1.15 * 1.15 / 2;  // level 1 starts at 500 and has been bought twice
    EXPECT_NEAR(Spendable() - spendable - laps, refund, 1e-2);
    EXPECT_GE(field.SoundCount("sfx_button"), 1);
    EXPECT_EQ(field.gc->carsOwned, 0) << "selling never lowers the cars owned";
}

TEST_F(CarDropTest, ASpecialCarSellsForHalfThePriceOfTheHighestLevelItStandsFor) {
    // The highest unlocked level sets the price of a special car: 12,500 for level 3, so the
    // refund is 6,250.
    field.gc->UnlockCar(3, false);
    field.PlaceCar(0, 0);
    Car* special = field.PlaceCar(1, -1);
    field.Settle();
    double spendable = Spendable();
    ASSERT_TRUE(field.DragCarTo(*special, *field.sellButton));
    field.loop.Frames(10);
    // No car is on the track here, so there are no laps to subtract.
    EXPECT_NEAR(Spendable() - spendable, 100 * 125 / 2.0, 1e-2) << "level 3 costs 12,500";
}

TEST_F(CarDropTest, TheLastCarCannotBeSold) {
    Car* car = field.PlaceCar(0, 1);
    field.Settle();
    double spendable = Spendable();
    ASSERT_TRUE(field.DragCarTo(*car, *field.sellButton));
    EXPECT_EQ(field.Notice(), "Can't sell your last car");
    field.Settle();
    ExpectParkedOn(car, 0);
    // Exact, because nothing is earning: any difference would be a refund paid for a sale that was
    // refused.
    EXPECT_DOUBLE_EQ(Spendable(), spendable);
}

TEST_F(CarDropTest, NoCarCanBeSoldDuringTheTutorial) {
    field.PlaceCar(0, 1);
    // A second car, so that the refusal cannot come from the rule about the last car; the notice
    // differs as well.
    Car* car = field.PlaceCar(1, 1);
    field.Settle();
    field.ShowTutorialAt(game::TutorialStage::Buy);
    ASSERT_TRUE(field.DragCarTo(*car, *field.sellButton));
    EXPECT_EQ(field.Notice(), "Can't sell cars right now");
    field.Settle();
    ExpectParkedOn(car, 1);
}

// ---- gifts and crates ----

TEST_F(CarDropTest, AFreeCarArrivesWrappedAndWaitsForATap) {
    Car* gift = field.gc->SpawnNewCar(0, false, true, true);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->IsWrapped());
    EXPECT_FALSE(gift->CanDrag());
    // Long enough for the spawn's delayed call to have run, so the gift is not just waiting for
    // its turn to open.
    field.Settle(10);
    EXPECT_TRUE(gift->IsWrapped()) << "the delayed call only starts waiting for the tap";
    ASSERT_TRUE(field.DragCarTo(*gift, field.Spot(1)->gameObject()));
    field.Settle();
    EXPECT_EQ(gift->CurrParkingSpot(), field.Spot(0)) << "a wrapped gift cannot be dragged";

    ASSERT_TRUE(field.Tap(gift->gameObject()));
    field.Settle(3);
    EXPECT_FALSE(gift->IsWrapped());
    // By now two paths could open the gift, the sequence started by the delayed call and the tap
    // itself, so a count of 2 would mean that both did.
    EXPECT_EQ(field.SoundCount("sfx_open_gift"), 1) << "the waiting sequence and the tap open it once";
}

TEST_F(CarDropTest, ATappedGiftOpensAfterItsAnimation) {
    Car* gift = field.gc->SpawnNewCar(0, false, true, true);
    field.Settle();
    ASSERT_TRUE(field.Tap(gift->gameObject()));
    // Set at the tap, well before the wrapping comes off.
    EXPECT_TRUE(gift->pressedGiftBox);
    // The two waits bracket the opening: still wrapped at 1.0 s, open by 1.2 s.
    field.loop.Seconds(1.0);
    EXPECT_TRUE(gift->IsWrapped());
    field.loop.Seconds(0.2);
    EXPECT_FALSE(gift->IsWrapped());
    EXPECT_TRUE(gift->CanDrag());
    EXPECT_EQ(field.SoundCount("sfx_open_gift"), 1);
    EXPECT_EQ(field.Spot(0)->occupiedSprite->sprite(), "car_iso_0");
    EXPECT_TRUE(gift->confettiParticles->IsAlive());

    // Here the tap came before the delayed call, the opposite order to the test above, so the call
    // must find the gift open and leave it alone.
    field.Settle(10);
    EXPECT_EQ(field.SoundCount("sfx_open_gift"), 1) << "the delayed call does not open it again";
}

TEST_F(CarDropTest, AGiftTappedWhileAPopupIsOpenStaysShut) {
    Car* gift = field.gc->SpawnNewCar(0, false, true, true);
    field.Settle();
    field.gc->SetUIIsOpen(1);
    ASSERT_TRUE(field.Tap(gift->gameObject()));
    field.Settle(2);
    EXPECT_TRUE(gift->IsWrapped());
    // The flag stays clear too, so the ignored tap leaves no opening pending.
    EXPECT_FALSE(gift->pressedGiftBox);
}

TEST_F(CarDropTest, WithoutTheCardFlipATappedCrateOpensAsItsOwnLevel) {
    field.world.Destroy(&game::FanPaiPopupController::Instance->gameObject());
    // The frame lets the destruction take effect; the check that follows makes sure the crate
    // really finds no card flip.
    field.loop.Frames(1);
    ASSERT_EQ(game::FanPaiPopupController::Instance, nullptr);
    Car* crate = field.PlaceCar(0, 2);
    // Turns an ordinary parked car into a crate; its level of 2 stays underneath and is what comes
    // out.
    crate->EnableAsCrate();
    EXPECT_TRUE(crate->IsCrate());
    EXPECT_EQ(crate->giftWrapping->sprite(), "crate");
    field.Settle();
    ASSERT_TRUE(field.Tap(crate->gameObject()));
    field.loop.Seconds(1.2);
    EXPECT_FALSE(crate->IsWrapped());
    EXPECT_FALSE(crate->giftWrapped);
    EXPECT_EQ(crate->CarLevel(), 2);
    // Crates and gifts share the opening but not the effect: a crate throws box particles, a gift
    // confetti.
    EXPECT_TRUE(crate->boxParticles->IsAlive());
    EXPECT_FALSE(crate->confettiParticles->IsAlive());
}

TEST_F(CarDropTest, TheCardFlipTurnsACrateIntoTheLevelPickedAndOpensItOnlyThen) {
    field.gc->UnlockCar(6, false);  // the shop then sells up to level 2
    Car* crate = field.PlaceCar(0, 0);
    crate->EnableAsCrate();
    field.Settle();
    ASSERT_TRUE(field.Tap(crate->gameObject()));
    game::FanPaiPopupController* flip = game::FanPaiPopupController::Instance;
    ASSERT_TRUE(flip && flip->isOpen);
    // A gift opens within 1.2 s of a tap, so still being wrapped after 2 s shows that the crate is
    // waiting for the popup.
    field.loop.Seconds(2);
    EXPECT_TRUE(crate->IsWrapped()) << "it waits for the card flip";
    EXPECT_FALSE(crate->pressedGiftBox);

    engine::GameObject* card = flip->cardButtons[1].get();
    ASSERT_TRUE(field.Tap(*card));
    // Limited to 300 frames, so a flip that did not end would fail the checks below and not hang
    // the test.
    for (int frame = 0; frame < 300 && flip->isFanPaiing; ++frame) field.loop.Frames(1);
    const int picked = flip->NormalCarLevel;
    // Two results are allowed, so the level is read from the popup and compared with the crate
    // afterwards. The crate was placed at level 0, which neither of them equals.
    EXPECT_TRUE(picked == 2 || picked == 3) << picked;
    // The first tap turned the card; the second accepts it, closes the popup and hands the level
    // to the crate.
    ASSERT_TRUE(field.Tap(*card));
    EXPECT_FALSE(flip->isOpen);
    EXPECT_EQ(crate->CarLevel(), picked);
    // Only now does the usual opening run, and it needs the same 1.2 s as after a direct tap.
    field.loop.Seconds(1.2);
    EXPECT_FALSE(crate->IsWrapped());
}

}  // namespace
