// The core loop from a new game, played through the protocol on the shipped first area: the
// commands a tester types, and the state they read back.
#include "engine/render/sprite_renderer.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "scenario_fixture.h"

namespace scenario {
namespace {

using CoreLoop = ScenarioTest;

// Counts exact matches of the whole text, so a test can tell one notice from the same notice shown
// twice.
int CountNotices(const nlohmann::json& state, const std::string& text) {
    int n = 0;
    for (auto& notice : state["notices"]) n += notice == text;
    return n;
}

// Reaches past the protocol into the running game, for set-up and values the commands do not give.
// The instance is dereferenced unchecked, so call it only after Start().
game::GameController& Controller() {
    return *game::GameController::Instance;
}
// The spot must exist, as the lookup is not checked. Callers check the car itself before using it.
game::Car* CarOn(int spot) {
    return game::ParkingController::Instance->GetParkingSpotById(spot)->CurrCar();
}

TEST_F(CoreLoop, NewGameStartsWithAThousandAndFourOpenSpots) {
    Start();
    nlohmann::json s = State();
    EXPECT_EQ(s["scene"], "Main");
    EXPECT_EQ(s["balance"]["text"], "1,000");
    EXPECT_EQ(s["level"], 1);
    int unlocked = 0;
    for (auto& spot : s["spots"]) unlocked += spot["unlocked"].get<bool>();
    EXPECT_EQ(unlocked, 4);
    EXPECT_EQ(s["track"]["max"], 1);
    EXPECT_EQ(s["bestCarPrice"]["text"], "100");
}

TEST_F(CoreLoop, BuyingChargesThroughThePendingAmountAFifthPerFrame) {
    Start();
    Run("tap buy");
    nlohmann::json s = State();
    EXPECT_EQ(s["spots"][0]["car"]["level"], 0);
    EXPECT_EQ(s["carsOwned"], 1);
    // The tap took two frames: the press, then the release that bought; one drain step since.
    double pending = Amount(s["pending"]);
    // A charge waits as a negative pending amount. For a price of 100, one drain step leaves -80
    // and the next frame -64, which is the factor 0.8 expected below.
    EXPECT_LT(pending, 0);
    Run("frames 1");
    EXPECT_NEAR(Amount(State()["pending"]), pending * 0.8, 1e-6);
    Run("seconds 2");
    s = State();
    // The charge shrinks by a fifth of what is left, so the tolerance allows for a last sliver
    // still pending.
    EXPECT_NEAR(Amount(s["balance"]), 900, 0.01);
    EXPECT_EQ(s["bestCarPrice"]["text"], "107") << "the next car costs 7% more";
}

TEST_F(CoreLoop, TwinsMergeIntoTheNextLevelOnTheTargetSpot) {
    Start();
    Run("tap buy");
    Run("tap buy");
    Run("seconds 1");
    // The dragged car is used up and the car on the target spot becomes level 1, so the source
    // spot must end both empty and not taken.
    Run("drag spot:0 spot:1");
    Run("seconds 1");
    nlohmann::json s = State();
    EXPECT_EQ(s["spots"][0]["car"], nullptr);
    EXPECT_FALSE(s["spots"][0]["taken"]);
    EXPECT_EQ(s["spots"][1]["car"]["level"], 1);
    EXPECT_EQ(s["exp"], 1);
    EXPECT_EQ(s["unlockedCars"], (nlohmann::json{0, 1}));
    EXPECT_EQ(s["highestCarLevel"], 1);
}

TEST_F(CoreLoop, ARacingCarFillsAnArrowAndEachLapPaysFifty) {
    Start();
    Run("tap buy");
    Run("seconds 1");
    Run("drag spot:0 start");
    nlohmann::json s = State();
    EXPECT_TRUE(s["spots"][0]["car"]["racing"]);
    EXPECT_TRUE(s["spots"][0]["taken"]) << "a racing car keeps its spot";
    EXPECT_EQ(s["track"]["current"], 1);
    double lifetime = 0;
    // The drive onto the track comes before the first lap, so the test looks once a second until
    // the first payment. A look each second cannot skip over a payment when a lap takes 6 s, hence
    // exactly 50 below.
    for (int second = 0; second < 20 && lifetime == 0; ++second) {
        Run("seconds 1");
        lifetime = Amount(State()["lifetime"]);
    }
    EXPECT_DOUBLE_EQ(lifetime, 50);
    s = State();
    EXPECT_GT(Amount(s["incomePerSecond"]), 0);
    // The first payment fell within the last second before this point. The next comes 5 to 6 s
    // from here and the one after it 11 to 12 s, so 7 s hold exactly one more.
    Run("seconds 7");
    EXPECT_DOUBLE_EQ(Amount(State()["lifetime"]), 100) << "one lap of a level-0 car takes 6 s";
}

TEST_F(CoreLoop, TheRecallButtonBringsTheCarBack) {
    Start();
    Run("tap buy");
    Run("seconds 1");
    EXPECT_TRUE(Run("tap recall:0", true).error) << "no recall button while parked";
    Run("drag spot:0 start");
    Run("seconds 3");
    Run("tap recall:0");
    Run("seconds 2");
    nlohmann::json s = State();
    EXPECT_FALSE(s["spots"][0]["car"]["racing"]);
    EXPECT_EQ(s["track"]["current"], 0);
    EXPECT_EQ(s["track"]["racers"], 0);
    EXPECT_DOUBLE_EQ(Amount(s["incomePerSecond"]), 0);
    // The hidden recall button must not catch presses anywhere on the field.
    Run("tap buy");
    Run("seconds 1");
    // The new car went to spot 1, as the recalled one still holds spot 0. The merge succeeds only
    // if the press reaches the car and not the recall button.
    Run("drag spot:1 spot:0");
    Run("seconds 1");
    EXPECT_EQ(State()["spots"][0]["car"]["level"], 1);
}

TEST_F(CoreLoop, ACarRecalledAsItSetsOffComesBackWholeAndCanBeDragged) {
    Start();
    Run("tap buy");
    Run("tap buy");
    Run("seconds 1");
    Run("drag spot:0 start");
    Run("tap recall:0");  // while it is still driving onto the track
    Run("seconds 2");
    game::Car* car = CarOn(0);
    ASSERT_NE(car, nullptr);
    // Compared exactly, so a car left partly scaled by the interrupted start would fail here.
    EXPECT_EQ(car->transform().localScale(), (engine::Vec3{1, 1, 1}));
    // The merge shows that the recalled car takes a drag again, not merely that it looks right.
    Run("drag spot:0 spot:1");
    Run("seconds 1");
    EXPECT_EQ(State()["spots"][1]["car"]["level"], 1);
}

TEST_F(CoreLoop, SellingPaysHalfTheCurrentPriceAndTheLastCarStays) {
    Start();
    Run("tap buy");
    Run("tap buy");
    // Both purchases must have drained from the pending amount before the balance is read, or
    // their remainder would be mixed into the sale's difference.
    Run("seconds 2");
    double before = Amount(State()["balance"]);
    // 100 * 1.07 * 1.07 = 114.49, so the sale pays 57.245. The price follows the number of
    // purchases, not what this car itself cost.
    double price = 100 * 1.07 * 1.07;  // what a level-0 car costs now, after two purchases
    Run("drag spot:1 sell");
    Run("seconds 2");
    nlohmann::json s = State();
    EXPECT_EQ(s["spots"][1]["car"], nullptr);
    EXPECT_NEAR(Amount(s["balance"]) - before, price / 2, 0.01);
    EXPECT_EQ(s["carsOwned"], 2) << "selling does not lower the count of cars owned";

    Run("drag spot:0 sell");
    Run("seconds 1");
    s = State();
    EXPECT_NE(s["spots"][0]["car"], nullptr);
    EXPECT_EQ(CountNotices(s, "Can't sell your last car"), 1);
}

TEST_F(CoreLoop, SellingIsAllowedWithTwoCarsWhenOneRaces) {
    Start();
    Run("tap buy");
    Run("tap buy");
    Run("seconds 1");
    Run("drag spot:0 start");
    Run("seconds 1");
    // The racing car counts as one that remains, so the only parked car may be sold.
    Run("drag spot:1 sell");
    Run("seconds 1");
    EXPECT_EQ(State()["spots"][1]["car"], nullptr);
}

TEST_F(CoreLoop, AFullGridSaysNoMoreSpaceAndAFullTrackNoRoom) {
    Start();
    // Four spots are open, so the fifth tap finds none free and must give the notice without
    // charging.
    for (int i = 0; i < 5; ++i) Run("tap buy");
    nlohmann::json s = State();
    EXPECT_EQ(CountNotices(s, "No more space"), 1);
    EXPECT_EQ(s["carsOwned"], 4) << "nothing was charged for the fifth";
    Run("seconds 1");
    Run("drag spot:0 start");
    // Sent off right after the first car, so the single track place must count as taken as soon as
    // a car is dropped on the start, not when it reaches the lap path.
    Run("drag spot:1 start");
    s = State();
    EXPECT_EQ(CountNotices(s, "No room on the track"), 1);
    EXPECT_FALSE(s["spots"][1]["car"]["racing"]);
    EXPECT_EQ(s["track"]["current"], 1);
}

TEST_F(CoreLoop, DroppingOnADifferentLevelSwapsAndOnItsOwnSpotDoesNothing) {
    Start();
    Run("tap buy");
    Run("tap buy");
    Run("tap buy");
    Run("seconds 1");
    Run("drag spot:0 spot:1");  // a level-1 car on spot 1
    Run("seconds 1");
    Run("tap close");           // the new car's announcement
    Run("drag spot:2 spot:1");  // level 0 onto level 1: they change places
    Run("seconds 1");
    nlohmann::json s = State();
    EXPECT_EQ(s["spots"][1]["car"]["level"], 0);
    EXPECT_EQ(s["spots"][2]["car"]["level"], 1);
    // A car has the same level as itself, so a drop on its own spot must not be taken for a merge
    // of twins.
    Run("drag spot:2 spot:2");
    Run("seconds 1");
    s = State();
    EXPECT_EQ(s["spots"][2]["car"]["level"], 1);
    EXPECT_EQ(s["spots"][1]["car"]["level"], 0);
}

TEST_F(CoreLoop, FiveMergesRaiseTheLevelOpenASpotAndATrackPlace) {
    Start();
    // Enough money that the eight purchases below never fail for want of it.
    Controller().SetCurrCurrency(game::Value(100000));
    // Cars go to the first free spots; each step names the pair it merges.
    const char* steps[][3] = {{"buy", "buy", "drag spot:0 spot:1"},      // spot 1: level 1
                              {"buy", "buy", "drag spot:0 spot:2"},      // spot 2: level 1
                              {nullptr, nullptr, "drag spot:1 spot:2"},  // spot 2: level 2
                              {"buy", "buy", "drag spot:0 spot:1"},      // spot 1: level 1
                              {"buy", "buy", "drag spot:0 spot:3"}};     // spot 3: level 1
    for (int merge = 0; merge < 5; ++merge) {
        // The third step has no purchases: it merges the two level-1 cars left on spots 1 and 2 by
        // the steps before. That frees spots 0 and 1 for the next pair, and four spots are enough
        // throughout.
        for (int i = 0; i < 2; ++i)
            if (steps[merge][i]) Run(std::string("tap ") + steps[merge][i]);
        Run("seconds 1");
        Run(steps[merge][2]);
        Run("seconds 1");
        // Only the first car of a level is announced. The other merges make level 1 again and open
        // no such popup.
        if (merge == 0 || merge == 2) Run("tap close");  // levels 1 and 2 are announced
        nlohmann::json s = State();
        EXPECT_EQ(s["level"], merge < 4 ? 1 : 2) << "after merge " << merge + 1;
        // The fifth merge raises the level and sets the experience back to 0, which is checked
        // after the loop, so merge + 1 holds for the first four only.
        if (merge < 4) {
            EXPECT_EQ(s["exp"], merge + 1);
        }
    }
    nlohmann::json s = State();
    EXPECT_EQ(s["exp"], 0) << "experience starts again at the new level";
    EXPECT_TRUE(s["spots"][4]["unlocked"]);
    // One level opens one spot: the fifth is open and the sixth still locked.
    EXPECT_FALSE(s["spots"][5]["unlocked"]);
    EXPECT_EQ(s["track"]["max"], 2);
}

TEST_F(CoreLoop, AFullTrackOfTwoPlacesPaysTenPercentMoreUntilARecall) {
    Start();
    // Set directly instead of through five merges. The level-up popup this brings is closed before
    // play goes on.
    Controller().SetCurrLevel(2);  // two places on the track
    Run("seconds 0.5");
    Run("tap close");  // the level-up popup
    Run("tap buy");
    Run("tap buy");
    Run("seconds 1");
    Run("drag spot:0 start");
    Run("drag spot:1 start");
    nlohmann::json s = State();
    EXPECT_TRUE(s["track"]["full"]);
    // With both places taken a level-0 lap pays 50 * 1.1 = 55. After the recall it is back at 50
    // without any waiting, so the bonus follows the track's state at once.
    EXPECT_NEAR(Controller().GetIncomePerLap(0, false).ToFloat(), 55, 1e-3);
    Run("tap recall:1");
    EXPECT_FALSE(State()["track"]["full"]);
    EXPECT_NEAR(Controller().GetIncomePerLap(0, false).ToFloat(), 50, 1e-3);
}

TEST_F(CoreLoop, TappingARacingCarBoostsItOnceUntilTheBoostFades) {
    Start();
    Run("tap buy");
    Run("seconds 1");
    Run("drag spot:0 start");
    Run("seconds 5");  // on the lap path
    game::Car* car = CarOn(0);
    ASSERT_TRUE(car->IsRacing());
    // Despite the variable's name this is a speed: the car's unboosted one, to which currSpeed
    // must return once the boost has faded.
    float lapTime = car->prevSpeed;
    Run("tap spot:0");
    EXPECT_GT(car->currSpeed, lapTime);
    float boosted = car->currSpeed;
    Run("tap spot:0");
    // At most, not equal: the boost may already have faded a little while the second tap ran.
    EXPECT_LE(car->currSpeed, boosted) << "a second tap does not boost again";
    Run("seconds 10");
    EXPECT_FLOAT_EQ(car->currSpeed, lapTime);
}

TEST_F(CoreLoop, TheTopLevelNeverMerges) {
    scenes::AreaData area = scenes::DefaultArea();
    // Shortening the car list is what makes level 1 the top, so one merge is enough to reach it.
    area.cars.resize(2);  // levels 0 and 1: level 1 is the top
    StartArea(area);
    Controller().SetCurrCurrency(game::Value(100000));
    for (int i = 0; i < 4; ++i) Run("tap buy");
    Run("seconds 1");
    Run("drag spot:0 spot:1");
    Run("seconds 1");
    Run("tap close");  // the top level is announced
    // This second level-1 car is no longer new, so there is no announcement to close.
    Run("drag spot:2 spot:3");
    Run("seconds 1");
    Run("drag spot:1 spot:3");  // two top-level cars: they swap instead
    Run("seconds 1");
    nlohmann::json s = State();
    EXPECT_EQ(s["spots"][1]["car"]["level"], 1);
    EXPECT_EQ(s["spots"][3]["car"]["level"], 1);
    // After a swap of equal cars both spots look as before, and the experience tells the cases
    // apart: two merges gave 2, and a third would have made it 3.
    EXPECT_EQ(s["exp"], 2);
}

TEST_F(CoreLoop, AFreeCarArrivesWrappedUncountedAndOpensWhenTapped) {
    Start();
    // Spawned through the controller because buying would charge for the car and count it.
    ASSERT_NE(Controller().SpawnNewCar(0, false, true, true), nullptr);
    nlohmann::json s = State();
    EXPECT_TRUE(s["spots"][0]["car"]["wrapped"]);
    EXPECT_EQ(s["carsOwned"], 0) << "a free car with the gift flag is not counted";
    EXPECT_DOUBLE_EQ(Amount(s["pending"]), 0) << "and costs nothing";
    game::ParkingSpot* spot = game::ParkingController::Instance->GetParkingSpotById(0);
    EXPECT_EQ(spot->occupiedSprite->sprite(), "gift_wrap") << "the spot shows the wrapping";
    // Gives the car time to arrive before it is tapped.
    Run("seconds 1");
    Run("tap spot:0");
    Run("seconds 1");
    EXPECT_TRUE(State()["spots"][0]["car"]["wrapped"]) << "it opens 1.125 s after the tap";
    // The two looks, 1 s and 1.5 s after the tap, lie on either side of the 1.125 s, so opening
    // too early fails as well as opening too late.
    Run("seconds 0.5");
    EXPECT_FALSE(State()["spots"][0]["car"]["wrapped"]);
    EXPECT_EQ(spot->occupiedSprite->sprite(), "car_iso_0");
}

TEST_F(CoreLoop, UnknownCommandsAndBadTargetsAnswerErrors) {
    Start();
    EXPECT_EQ(Run("fly", true).text, "error: unknown command 'fly' (try help)");
    // Three cases with answers of their own: spot 3 is open but empty, spot 9 exists but is
    // locked, and spot 99 does not exist.
    EXPECT_EQ(Run("tap spot:3", true).text, "error: spot 3 has no car");
    EXPECT_EQ(Run("tap spot:9", true).text, "error: spot 9 is locked");
    EXPECT_EQ(Run("tap spot:99", true).text, "error: there is no parking spot 99");
    EXPECT_EQ(Run("drag spot:0", true).text,
              "error: drag needs a car and a target, such as: drag spot:0 spot:1");
    EXPECT_EQ(Run("state now", true).text, "error: state takes no arguments");
    EXPECT_EQ(Run("peek", true).text,
              "error: peek needs the keys of state to show, such as: peek balance spots");
    // The keys come back in the order of the state, not in the order asked: level was named first,
    // yet scene leads.
    EXPECT_EQ(Run("peek level scene").text, R"({"scene":"Main","level":1})");
}

}  // namespace
}  // namespace scenario
