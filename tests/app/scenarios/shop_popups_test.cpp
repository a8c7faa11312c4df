// The shop and the car popups through the protocol, as a tester plays them with the demo ad
// network: what the rows show with the highest unlocked level at index 10, buying from a row, the
// interstitial of the second opening, the announcements of new cars and the area postcard, the
// upgrade offer of the fifth counted purchase, and closing with nothing open.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/automation/protocol_run.h"
#include "game/core/game_controller.h"
#include "game/playfield/parking_controller.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// One game per test, opened in the constructor and already past its start-up wait. Run hands back
// the answer even when it is an error, for tests that expect a refusal; Ok fails the test on an
// error; Json parses the answer of a command that replies with JSON.
class ShopAndPopups : public ::testing::Test {
  protected:
    ShopAndPopups() {
        app::Options options;
        options.mode = app::Mode::Headless;
        options.seed = 3;
        options.dataDir = folder.path().string();
        options.ads = "demo";
        options.network = "online";
        options.skipTutorial = true;  // a new game, playing the shop rather than the tutorial
        std::ostringstream err;
        run = app::ProtocolRun::Open(options, err);
        // A fatal gtest check returns from the function it stands in, which a constructor does not
        // allow, so this is an EXPECT.
        EXPECT_TRUE(run) << err.str();
        Ok("seconds 7");  // the demo's first video is ready and the game has seen it
    }
    app::CommandResult Run(const std::string& line) { return run->session().Execute(line); }
    void Ok(const std::string& line) {
        app::CommandResult result = Run(line);
        EXPECT_FALSE(result.error) << line << " -> " << result.text;
    }
    nlohmann::json Json(const std::string& command) { return nlohmann::json::parse(Run(command).text); }
    nlohmann::json State() { return Json("state"); }
    static double Amount(const nlohmann::json& value) {
        // The amount is m times ten to the power e: m 4.8 with e 4 gives 48,000.
        return value["m"].get<double>() * std::pow(10.0, value["e"].get<double>());
    }
    // As far as the game has come after a long while: levels 0 … highest unlocked, and money.
    static void Reach(int highest, double money = 1e9) {
        // Goes straight to the game controller instead of through the protocol, so it works only
        // once the game has been opened.
        game::GameController& gc = *game::GameController::Instance;
        for (int level = 0; level <= highest; ++level) gc.UnlockCar(level, false);
        gc.SetCurrCurrency(game::Value(money));
    }

    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    std::unique_ptr<app::ProtocolRun> run;
};

TEST_F(ShopAndPopups, AtLevelIndexTenRowsZeroToSixSellSevenToTenAreCoveredAndTheRestBlack) {
    Reach(10);
    Ok("tap shop");
    nlohmann::json shop = State()["shop"];
    ASSERT_TRUE(shop["open"]);
    ASSERT_EQ(shop["rows"].size(), 30u);
    for (int row = 0; row < 30; ++row) {
        const nlohmann::json& r = shop["rows"][row];
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(r["level"], row);
        // Reach leaves a billion in the balance, so money does not decide these rows; only the
        // highest unlocked level does.
        EXPECT_EQ(r["buyable"], row <= 6);
        EXPECT_EQ(r["locked"], row > 10);
        // A row sells once the highest level index is at least four above its own: index 10 opens
        // row 6 and not row 7. Row 7 waits for index 11, which is level 12 when counted from one,
        // hence row + 5.
        if (row >= 7 && row <= 10)
            EXPECT_EQ(r["overlay"], std::to_string(row + 5)) << "the level to reach, as the player counts";
        else
            EXPECT_TRUE(r["overlay"].is_null());
        EXPECT_TRUE(r["discount"].is_null());
    }
    EXPECT_EQ(Run("tap shop-buy:8").text, "error: the press on 'shop-buy:8' went to 'Cant_Buy_Btn'")
        << "a covered row takes no purchase";
    // The rows count from 0, so 30 is the first number past the end and is refused before anything
    // is pressed.
    EXPECT_EQ(Run("tap shop-buy:30").text, "error: the shop's rows are 0 to 29");
}

TEST_F(ShopAndPopups, BuyingFromARowChargesItsPriceAndPlacesTheCar) {
    Reach(10, 100000);
    Ok("tap shop");
    nlohmann::json before = State();
    // Taken before the purchase, because buying raises the price shown in the row.
    double price = Amount(before["shop"]["rows"][6]["price"]);
    EXPECT_EQ(before["shop"]["rows"][6]["price"]["text"], "48,000");
    Ok("tap shop-buy:6");  // the bottom of the first page: the list scrolls to it
    Ok("seconds 2");
    nlohmann::json after = State();
    // A payment is counted off the balance over time, and the part not yet taken is in pending as
    // a negative amount. The sum is the settled balance whatever the moment: 100,000 - 48,000 =
    // 52,000.
    EXPECT_NEAR(Amount(after["balance"]) + Amount(after["pending"]), 100000 - price, 1e-6);
    EXPECT_EQ(after["spots"][0]["car"]["level"], 6);
    EXPECT_EQ(after["carsPurchased"], 1);
    EXPECT_GT(Amount(after["shop"]["rows"][6]["price"]), price) << "each purchase raises the price";
    // Level 10 is still reached, so the row is closed by money alone: the raised price is above
    // the 52,000 that is left.
    EXPECT_FALSE(after["shop"]["rows"][6]["buyable"]) << "no longer affordable";
    Ok("tap shop-buy:0");
    Ok("seconds 1");
    EXPECT_EQ(State()["spots"][1]["car"]["level"], 0);
}

TEST_F(ShopAndPopups, TheMouseWheelScrollsTheListWithinItsEnds) {
    Reach(10);
    EXPECT_EQ(Run("wheel shop-list -1").text, "error: the shop is not open (tap shop)");
    Ok("tap shop");
    // The scroll position is 1 at the top of the list and 0 at the bottom, so scrolling down makes
    // it smaller.
    auto position = [this] { return State()["shop"]["scroll"].get<double>(); };
    EXPECT_EQ(position(), 1) << "the list opens at its top";
    Ok("wheel shop-list 2");
    EXPECT_EQ(position(), 1) << "nothing above the first row";
    Ok("wheel shop-list -3");
    double down = position();
    EXPECT_LT(down, 1);
    Ok("wheel shop-list 1");
    EXPECT_GT(position(), down) << "and back up";
    // Far more than the length of the list, to show that the position stops at the end and does
    // not run below 0.
    Ok("wheel shop-list -1000");
    EXPECT_NEAR(position(), 0, 1e-4) << "the last row rests at the bottom";
    EXPECT_TRUE(Run("wheel shop-list").error);
    EXPECT_TRUE(Run("wheel shop-list lots").error);
    EXPECT_EQ(Run("wheel speedup -1").text, "error: no list to scroll under 'speedup'");
}

TEST_F(ShopAndPopups, TheSecondOpeningShowsAnInterstitialUnlessAVideoWasWatchedInTheLast30Seconds) {
    Reach(5);
    Ok("tap shop");
    EXPECT_TRUE(Json("ads")["advert"].is_null()) << "never on the first opening";
    EXPECT_EQ(State()["popups"], nlohmann::json::array({"ShopPopupController"}));
    Ok("tap close");
    Ok("seconds 1");
    Ok("tap shop");
    // The advert stays up until it is watched, so its kind and placement can be read in between.
    nlohmann::json ads = Json("ads");
    ASSERT_FALSE(ads["advert"].is_null());
    EXPECT_EQ(ads["advert"]["kind"], "interstitial");
    EXPECT_EQ(ads["advert"]["placement"], 3);
    Ok("ad watch");
    Ok("tap close");

    Ok("seconds 6");
    Ok("tap speedup");  // a rewarded video, watched
    Ok("ad watch");
    Ok("seconds 20");
    Ok("tap shop");
    EXPECT_TRUE(Json("ads")["advert"].is_null()) << "20 s after a watched video";
    Ok("tap close");
    // These 11 seconds come on top of the 20 before, 31 in all, just past the limit of 30.
    Ok("seconds 11");
    Ok("tap shop");
    EXPECT_EQ(Json("ads")["advert"]["placement"], 3) << "31 s after it";
}

TEST_F(ShopAndPopups, EveryNewCarIsAnnouncedAndTheAreaPostcardFollowsTheCarThatOpensIt) {
    Ok("tap buy");
    Ok("tap buy");
    Ok("seconds 1");
    Ok("drag spot:0 spot:1");
    Ok("seconds 1");
    nlohmann::json s = State();
    EXPECT_EQ(s["popups"], nlohmann::json::array({"UnlockPopupController"}));
    EXPECT_EQ(s["uiIsOpen"], 1);
    // The popup's window lies over the field and takes the press, so the drag never picks up the
    // car.
    EXPECT_EQ(Run("drag spot:1 spot:2").text, "error: the press on 'spot:1' went to 'Window'")
        << "it covers the field";
    Ok("tap close");
    Ok("seconds 1");
    EXPECT_EQ(State()["popups"], nlohmann::json::array());
    EXPECT_EQ(State()["uiIsOpen"], 0);

    // Two cars of the level under the one that opens the next area (14), as a save brings them.
    Reach(13);
    game::GameController& gc = *game::GameController::Instance;
    // The merged car still stands on spot 1, so the first free spots are 0 and 2. That is why the
    // next drag goes from spot 0 to spot 2.
    for (int i = 0; i < 2; ++i)
        gc.SpawnNewCarFromLoad(game::ParkingController::Instance->GetFirstAvailableSpot(), 13);
    Ok("seconds 1");
    Ok("drag spot:0 spot:2");
    Ok("seconds 1");
    EXPECT_EQ(State()["popups"], nlohmann::json::array({"UnlockPopupController"})) << "the car";
    Ok("tap close");
    Ok("seconds 1");
    // Both announcements carry the same name in the list, so the list alone cannot tell the
    // postcard from the car; the areaUnlocked check that follows does.
    EXPECT_EQ(State()["popups"], nlohmann::json::array({"UnlockPopupController"})) << "the postcard";
    EXPECT_TRUE(gc.areaUnlocked);
    Ok("tap close");
    Ok("seconds 1");
    EXPECT_EQ(State()["popups"], nlohmann::json::array());
    EXPECT_EQ(State()["uiIsOpen"], 0);
}

TEST_F(ShopAndPopups, TheFifthCountedPurchaseOffersAnUpgradeAndItsVideoRaisesTheCarOneLevel) {
    Reach(10);
    // One short of five, so the single purchase below is the fifth. It has to be a level that
    // counts, or the number would stay at 4 and no offer would come.
    game::GameController::Instance->SetCarsPurchased(4);
    Ok("tap shop");
    Ok("tap shop-buy:6");  // with level 10 reached, purchases of level 6 and up count
    Ok("seconds 1");
    nlohmann::json s = State();
    EXPECT_EQ(s["carsPurchased"], 5);
    EXPECT_EQ(s["popups"], nlohmann::json::array({"ShopPopupController", "UpgradeCarPopup"}));
    Ok("tap video");
    EXPECT_EQ(Json("ads")["advert"]["placement"], 5);
    Ok("ad watch");
    Ok("seconds 2.5");
    s = State();
    EXPECT_EQ(s["popups"], nlohmann::json::array({"ImprovedRateUsPrompt"}))
        << "the offer and the shop close after the video, and the first closing asks for a rating";
    // The car is raised only after the popups have closed: it is still level 6 here and level 7 a
    // second later.
    EXPECT_EQ(s["spots"][0]["car"]["level"], 6);
    Ok("seconds 1");
    EXPECT_EQ(State()["spots"][0]["car"]["level"], 7);
}

TEST_F(ShopAndPopups, TheUpgradeOfferClosedOverTheShopAsksForARatingInFrontOfTheShop) {
    Reach(10);
    game::GameController::Instance->SetCarsPurchased(4);
    Ok("tap shop");
    Ok("tap shop-buy:6");
    Ok("seconds 1");
    Ok("tap close");  // the upgrade offer, without its video
    Ok("seconds 1");
    EXPECT_EQ(State()["popups"], nlohmann::json::array({"ShopPopupController", "ImprovedRateUsPrompt"}));
    // The close goes to the popup in front. The prompt leaves and the shop stays open behind it,
    // so the shop needs a close of its own further down.
    Ok("tap close");  // "later", not a button of the shop under the prompt
    EXPECT_TRUE(Json("ads")["advert"].is_null());
    Ok("seconds 2");
    EXPECT_EQ(State()["popups"], nlohmann::json::array({"ShopPopupController"}));
    Ok("tap close");
    Ok("seconds 1");
    EXPECT_EQ(State()["uiIsOpen"], 0);
}

TEST_F(ShopAndPopups, ClosingWithNothingOpenIsRefusedAndTheCountStaysAtNothing) {
    Reach(5);
    Ok("tap shop");
    Ok("tap close");
    // Sent with no time in between, so the shop already counts as closed right after the first
    // tap. The refused close must not count down again: one opening and one closing leave uiIsOpen
    // at 0, not at -1.
    EXPECT_EQ(Run("tap close").text, "error: no popup is open");
    Ok("seconds 1");
    EXPECT_EQ(State()["uiIsOpen"], 0);
}

}  // namespace
