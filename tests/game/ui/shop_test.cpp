// The car shop on a real play field, pressed as a player presses it: opening and closing it (the
// open-screen count, the first-open rule and the interstitial), buying from a row, the free car
// for a video, and the rows and balance label following the money while it is open.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/tq_ad_controller.h"
#include "game/infra/device.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spot.h"
#include "game/ui/shop_popup_controller.h"
#include "platform/preferences.h"
#include "popup_fixture.h"

namespace {

using game::ShopPopupController;

// Drives the shop through its buttons on a simulated play field, then reads the popup, the game
// controller and the recorded ad requests to see what happened. A test sets the scene with
// unlocked levels and money, opens the shop, and lets simulated time pass where a closing
// animation or a money transfer has to finish. Ad requests add up in Shown() over the whole test,
// and a pending video gives its reward once Answer() is called. gtest builds a new fixture object
// for each test, so the popup and the balance start afresh.
class Shop : public popup_testing::PopupTest {
  protected:
    // Levels 0 … highest unlocked: the test area's shop then sells rows 0 … highest − 4.
    void Reach(int highest) {
        // Unlocks from 0 upward, so a second call with a higher level goes over the lower ones
        // again; the tests rely on that changing nothing, as Reach(2) followed by Reach(6) must
        // sell up to row 2.
        for (int level = 0; level <= highest; ++level) field.gc->UnlockCar(level, false);
    }
    void Money(double amount) { field.gc->SetCurrCurrency(game::Value(amount)); }
    bool Open() { return Press(field.gc->shopButton.get()); }
    bool Close() { return Press(shop->closeButton.get()); }

    // Read from the field that the base class holds, which is complete before this initializer
    // runs.
    ShopPopupController* shop = field.shop;
};

TEST_F(Shop, TheShopButtonShowsFromLevelSixAndOpensTheShopAsOneOpenScreen) {
    // Levels count from 0: Reach(4) unlocks five levels and leaves the button hidden, Reach(5)
    // unlocks the sixth and shows it.
    Reach(4);
    EXPECT_FALSE(field.gc->shopButton->activeSelf());
    Reach(5);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(OpenScreens(), 1);
    EXPECT_EQ(Popups(), (std::vector<std::string>{"ShopPopupController"}));
    // Called directly, because the point is a second opening while the shop is already open.
    shop->ShowShop();
    EXPECT_EQ(OpenScreens(), 1) << "opening it again counts nothing";

    ASSERT_TRUE(Close());
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_TRUE(Popups().empty());
    shop->HideShop(false);
    EXPECT_EQ(OpenScreens(), 0) << "closing it again takes nothing away";
    // IsOpen() turns false at once, but the panel object stays active until its closing animation
    // ends, so time has to pass before this check.
    field.loop.Seconds(1);
    EXPECT_FALSE(shop->bgAnim->activeSelf()) << "hidden once its close has played";
}

TEST_F(Shop, TheFirstOpeningShowsNoInterstitialTheNextOnesDoUnlessAVideoWasJustWatched) {
    Reach(5);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Shown().empty()) << "never on the very first opening";
    // The stored flag is what tells later openings apart from the first one.
    EXPECT_EQ(game::Device::Preferences().GetInt("OpenedShop"), 1);
    ASSERT_TRUE(Close());
    ASSERT_TRUE(Open());
    EXPECT_EQ(Shown(), (std::vector<int>{3}));
    ASSERT_TRUE(Close());

    AfterThePause();
    field.boosts->ShowUpgradeCarVideo([] {});
    Answer("1");
    // One second inside the 30-second window. The 5 below comes from the upgrade video itself; an
    // interstitial on this third opening would have added another 3.
    field.loop.Seconds(29);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Shown(), (std::vector<int>{3, 5})) << "within 30 s of a watched video";
}

TEST_F(Shop, ABuyChargesTheRowsPriceAndPlacesTheCarWhereTheShopButtonIs) {
    Reach(6);
    Money(10000);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(shop->Shown(2).buyable);
    EXPECT_FALSE(shop->Shown(3).buyable) << "covered";
    // Taken before the press, since the purchase raises the count in carsBought and the row then
    // shows another price.
    game::Value price = field.gc->GetShopCarPrice(2, false);
    ASSERT_TRUE(Press(shop->BuyButton(2)));
    game::Car* car = field.Spot(0)->CurrCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->CarLevel(), 2);
    // The sum of balance and pending amount is compared, so the check holds whether or not money
    // is still moving between the two.
    EXPECT_EQ(field.gc->CurrCurrency() + field.gc->CurrencyToAdd(), game::Value(10000) - price);
    EXPECT_EQ(field.gc->carsBought[2], 1);
    EXPECT_TRUE(shop->IsOpen()) << "the shop stays open for the next purchase";
    EXPECT_EQ(shop->BuyButton(2)->GetComponentInChildren<engine::Text>()->text(),
              field.gc->GetShopCarPrice(2, false).ValueString())
        << "the row shows its new price";
}

TEST_F(Shop, TheRowsAndTheBalanceLabelFollowTheMoneyWhileTheShopIsOpen) {
    Reach(6);
    Money(100);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(shop->Shown(0).buyable);
    EXPECT_FALSE(shop->Shown(1).buyable) << "not affordable";
    field.gc->SetCurrencyToAdd(game::Value(5000));
    // One frame is enough for the rows, which count the pending 5,000 with the balance of 100; the
    // label is checked later, after the transfer.
    field.loop.Frames(1);
    EXPECT_TRUE(shop->Shown(1).buyable) << "the pending amount counts as soon as it is earned";
    field.loop.Seconds(2);
    EXPECT_EQ(shop->currency->text(), field.gc->CurrCurrency().ValueString());
    // The fixed text proves that the whole transfer has finished, 100 + 5,000; the comparison
    // above would also hold halfway through.
    EXPECT_EQ(shop->currency->text(), "5,100");
}

TEST_F(Shop, TheFreeCarTakesAVideoAndAFreeSpotAndClosesTheShop) {
    Reach(6);  // sells rows 0 to 2: the free car is offered on row 0
    field.boosts->SetCanGetFreeCar(true);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(shop->Shown(0).freeCar);
    EXPECT_TRUE(shop->notificationIcon->activeSelf()) << "the badge on the shop button";
    // Fills spots 0 to 3, which leaves no room for the free car.
    for (int spot = 0; spot < 4; ++spot) field.PlaceCar(spot, 0);
    ASSERT_TRUE(Press(shop->FreeCarButton(0)));
    EXPECT_EQ(field.Notice(), "No more space");
    EXPECT_TRUE(Shown().empty()) << "no video asked for with nowhere to park";

    game::Car* parked = field.Spot(3)->CurrCar();
    // The spot lets go of the car before the car is destroyed, so it holds no pointer to a dead
    // object.
    field.Spot(3)->Release(parked);
    field.world.Destroy(&parked->gameObject());
    field.loop.Frames(1);
    // The same offer is pressed again: the refusal for lack of space did not use it up.
    ASSERT_TRUE(Press(shop->FreeCarButton(0)));
    EXPECT_EQ(Shown(), (std::vector<int>{9}));
    Answer("1");
    game::Car* car = field.Spot(3)->CurrCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->CarLevel(), 0);
    EXPECT_TRUE(car->IsWrapped());
    EXPECT_FALSE(shop->IsOpen()) << "the shop closes after the free car";
    EXPECT_FALSE(shop->notificationIcon->activeSelf());
    EXPECT_TRUE(shop->watchedAd);
}

TEST_F(Shop, WithoutAVideoTheFreeCarButtonSaysSoAndGoes) {
    Reach(6);
    field.boosts->SetCanGetFreeCar(true);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(shop->Shown(0).freeCar);
    // Turned off after the shop has opened with the offer on show, so it is the press that
    // discovers the missing video and withdraws the offer.
    VideoReady(false);
    ASSERT_TRUE(Press(shop->FreeCarButton(0)));
    EXPECT_EQ(field.Notice(), "Sorry, Ad is not available");
    EXPECT_FALSE(shop->Shown(0).freeCar);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Shop, TheHighestLevelItSellsIsKeptWithinItsRows) {
    Reach(2);
    // Two unlocked levels above 0 would give 2 − 4 = −2, which is raised to row 0; with level 6
    // the plain result 6 − 4 = 2 stands.
    EXPECT_EQ(shop->CanBuyHighestLevel(), 0);
    Reach(6);
    EXPECT_EQ(shop->CanBuyHighestLevel(), 2);
    // Put straight into the list to get a level far above the normal ones without going through
    // UnlockCar.
    field.gc->unlockedCars.push_back(40);
    EXPECT_EQ(shop->CanBuyHighestLevel(), shop->RowCount());
    // Recomputes the best level from the edited list; the result stops at the last valid index,
    // LevelCount() − 1.
    field.gc->CalcBestCar();
    EXPECT_EQ(field.gc->BestCarLevel(), field.gc->LevelCount() - 1) << "the buy button sells a real level";
}

}  // namespace
