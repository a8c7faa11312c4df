// The lucky wheel through the protocol, as a tester plays it on the shipped first area: the HUD
// button opens the panel, a spin lands on a segment, the panel stays open while it spins, and the
// collected points count up into the balance.
#include "scenario_fixture.h"

namespace scenario {
namespace {

using Spinner = ScenarioTest;

TEST_F(Spinner, TheHudButtonOpensThePanelWhoseWheelSpinsLandsAndPays) {
    Start();
    nlohmann::ordered_json wheel = nlohmann::ordered_json::parse(commands->StateJson())["spinner"];
    EXPECT_EQ(wheel.dump(), R"({"open":false,"stock":5,"nextRefill":null,"spinning":false,"result":null,)"
                            R"("bonusOffered":false,"segment":null,"angle":)" +
                                wheel["angle"].dump() + "}");
    nlohmann::json s;
    EXPECT_EQ(Run("tap spin", true).text, "error: the spinner panel is not open");

    Run("tap spinner");
    Run("seconds 0.5");
    s = State();
    EXPECT_TRUE(s["spinner"]["open"]);
    EXPECT_EQ(s["popups"], (nlohmann::json{"DoubleSpinnerController"}));
    EXPECT_EQ(s["uiIsOpen"], 1);

    Run("tap spin");
    s = State();
    EXPECT_TRUE(s["spinner"]["spinning"]);
    EXPECT_EQ(s["spinner"]["stock"], 4);
    EXPECT_DOUBLE_EQ(s["spinner"]["nextRefill"].get<double>(), 14400);
    Run("tap close");
    Run("seconds 1");
    EXPECT_TRUE(State()["spinner"]["open"]) << "the panel stays while the wheel spins";

    Run("seconds 6");
    s = State()["spinner"];
    EXPECT_FALSE(s["spinning"]);
    ASSERT_TRUE(s["segment"].is_number());
    int segment = s["segment"];
    EXPECT_DOUBLE_EQ(s["angle"].get<double>(), std::fmod(360.0 - 45.0 * segment, 360.0));
    const double points[] = {1, 2, 3, 5, 1, 2, 4, 10};
    EXPECT_DOUBLE_EQ(s["result"].get<double>(), points[segment]);
    EXPECT_FALSE(s["bonusOffered"]) << "no video on a device without the SDK";
    EXPECT_EQ(Run("tap spin", true).text,
              "error: the wheel shows a result: tap spin-collect (or spin-bonus when offered)");
    EXPECT_EQ(Run("tap spin-bonus", true).text, "error: no bonus spin is offered");

    double before = Amount(State()["balance"]) + Amount(State()["pending"]);
    Run("tap spin-collect");
    Run("seconds 2");
    s = State();
    EXPECT_NEAR(Amount(s["balance"]) + Amount(s["pending"]) - before, 100 * points[segment] / 10, 1e-6)
        << "each point is a tenth of the 100 the next car costs";
    EXPECT_EQ(s["spinner"]["result"], nullptr);

    Run("tap close");
    Run("seconds 1");
    s = State();
    EXPECT_FALSE(s["spinner"]["open"]);
    EXPECT_TRUE(s["popups"].empty());
    EXPECT_EQ(s["uiIsOpen"], 0);
    EXPECT_EQ(Run("tap spin-collect", true).text, "error: the spinner panel is not open");
}

TEST_F(Spinner, TheStockRefillsWithTheClock) {
    Start();
    Run("tap spinner");
    Run("seconds 0.5");
    for (int i = 0; i < 5; ++i) {
        Run("tap spin");
        Run("seconds 6");
        Run("tap spin-collect");
    }
    nlohmann::json s = State()["spinner"];
    EXPECT_EQ(s["stock"], 0);
    Run("tap spin");
    EXPECT_FALSE(State()["spinner"]["spinning"]) << "an empty stock spins nothing";
    Run("clock +14400");
    Run("frames 1");
    EXPECT_EQ(State()["spinner"]["stock"], 1);
}

}  // namespace
}  // namespace scenario
