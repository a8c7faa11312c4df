// The test panel on the built field: its presence is test mode (no interstitials, no design
// events), and its buttons change prices, colours and the wallet, refusing what they cannot read.
#include "game/debug/brisko_test.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "game/ads/ad.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/ui/tutorial_controller.h"
#include "support/playfield_fixture.h"
#include "support/recording_device.h"

using game::BriskoTest;
using testing_support::Playfield;

namespace {

// Drives the test panel's button handlers directly on a built playfield and checks what they
// change in the game controller, the camera and the track. A typical test types text into an input
// field, calls the handler, then reads the result back from the live object, with refused input
// expected to leave the earlier value standing. Money is stored as a coefficient and a power of
// ten, so it is flattened to a double before comparing: coreValue 1.5 with coreExponent 3 becomes
// 1500.
double D(game::Value v) {
    return v.coreValue * std::pow(10.0, static_cast<double>(v.coreExponent));
}

// Member order matters: the recording device must be in place before the field is built so that
// the start's events are caught, and BriskoTest::Instance can only be bound once the field has
// created the panel.
struct Panel {
    testing_support::RecordingDevice device;
    Playfield field{{.testPanel = true}};
    BriskoTest& test = *BriskoTest::Instance;

    void Type(engine::Ref<engine::InputField>& input, const std::string& text) { input->SetText(text); }
    double Pending() const { return D(field.gc->CurrencyToAdd()); }
};

TEST(TestPanel, ItsPresenceIsTestMode) {
    Panel p;
    ASSERT_TRUE(BriskoTest::Present());
    EXPECT_TRUE(p.device.analytics.sent.empty()) << "not even the first start's CarLevel:1";
    p.field.BuyCar(1);
    p.field.gc->UnlockCar(2, false);
    // rfind with position 0 can match only at the start of the string, so it yields 0 exactly when
    // the entry begins with "design:". Other kinds of events may still be sent.
    for (const std::string& sent : p.device.analytics.sent) EXPECT_NE(sent.rfind("design:", 0), 0u) << sent;
    // Counted before the request, so that only ad calls made after it are searched for "showAd".
    size_t calls = p.device.ads.calls.size();
    bool completed = false;
    game::Ad::Instance->ShowInterstitialAd(1, [&] { completed = true; });
    p.field.loop.Seconds(1);
    for (size_t i = calls; i < p.device.ads.calls.size(); ++i)
        EXPECT_NE(p.device.ads.calls[i].method, "showAd");
    EXPECT_FALSE(completed);
}

TEST(TestPanel, ANewGameWithThePanelHasNoTutorial) {
    testing_support::RecordingDevice device;
    {
        // The control case: the same tutorial option without the panel. The inner block tears this
        // field down before the next is built, so the two never exist together.
        Playfield withoutPanel{{.tutorial = true}};
        EXPECT_TRUE(game::TutorialController::IsRunning()) << "a new game starts with it";
    }
    Playfield field{{.tutorial = true, .testPanel = true}};
    EXPECT_FALSE(game::TutorialController::IsRunning());
}

TEST(TestPanel, TheFieldsStartFromTheSceneAndTheCoinsAreMoney) {
    Panel p;
    EXPECT_EQ(p.test.coinInput->text(), "100000");
    EXPECT_EQ(p.test.multiplierInput->text(), "1.07");
    EXPECT_EQ(p.test.trackColorHexInput->text(), "FFFFFF");
    EXPECT_EQ(p.test.bgColorHexInput->text(),
              BriskoTest::ToHex(engine::Camera::main(p.field.world)->backgroundColor));
    EXPECT_FALSE(p.test.panel->activeSelf());
    p.test.OpenBriskoPanel();
    EXPECT_TRUE(p.test.panel->activeSelf());
    EXPECT_FALSE(p.test.openPanelBtn->activeSelf());

    // Pending money is compared as a difference, so the check doesn't depend on what was already
    // waiting to be added.
    double before = p.Pending();
    p.test.AddCoins();
    EXPECT_DOUBLE_EQ(p.Pending() - before, 100000);
    // Refused texts: nothing, a word, digits with a tail, exponent notation, and a run of nines
    // too large for a 64-bit integer.
    for (const char* bad : {"", "lots", "12abc", "1e5", "9999999999999999999999"}) {
        p.Type(p.test.coinInput, bad);
        double now = p.Pending();
        p.test.AddCoins();
        EXPECT_DOUBLE_EQ(p.Pending(), now) << "\"" << bad << "\" adds nothing";
    }
}

TEST(TestPanel, ColoursTakeOnlyAWholeHexColourAndResetPutsThemBack) {
    Panel p;
    engine::Camera& camera = *engine::Camera::main(p.field.world);
    engine::Color start = camera.backgroundColor;
    // The panel's colour fields take bare digits, so a leading "#" is refused here, although
    // ParseHtmlColor requires one. Wrong lengths (5 and 7) and letters beyond F are refused too.
    for (const char* bad : {"", "12345", "GGGGGG", "#123456", "1234567", "red"}) {
        p.Type(p.test.bgColorHexInput, bad);
        p.test.ChangeBackgroundColor();
        EXPECT_EQ(BriskoTest::ToHex(camera.backgroundColor), BriskoTest::ToHex(start)) << bad;
    }
    p.Type(p.test.bgColorHexInput, "203050");
    p.test.ChangeBackgroundColor();
    EXPECT_EQ(BriskoTest::ToHex(camera.backgroundColor), "203050");
    // The short form doubles each digit: f80 becomes FF8800. Lower case is accepted, and ToHex
    // answers in upper case.
    p.Type(p.test.trackColorHexInput, "f80");
    p.test.ChangeTrackColor();
    EXPECT_EQ(BriskoTest::ToHex(p.test.trackOne->color()), "FF8800");

    p.Type(p.test.multiplierInput, "1.5");
    p.test.ChangeCarMultiplier();
    EXPECT_FLOAT_EQ(p.field.gc->priceMultiplier, 1.5f);
    p.Type(p.test.multiplierInput, "fast");
    p.test.ChangeCarMultiplier();
    // Unreadable text keeps the last accepted 1.5 and doesn't fall back to the default.
    EXPECT_FLOAT_EQ(p.field.gc->priceMultiplier, 1.5f);

    p.test.ResetToDefault();
    EXPECT_EQ(BriskoTest::ToHex(camera.backgroundColor), BriskoTest::ToHex(start));
    EXPECT_EQ(BriskoTest::ToHex(p.test.trackOne->color()), "FFFFFF");
    EXPECT_FLOAT_EQ(p.field.gc->priceMultiplier, BriskoTest::kDefaultCarPriceMultiplier);
    // Resetting also rewrites the text in the field, so what is shown agrees with the multiplier
    // in force.
    EXPECT_EQ(p.test.multiplierInput->text(), "1.07");
}

TEST(TestPanel, IdleEarningsLevelsAndEveryCar) {
    Panel p;
    game::Car* car = p.field.PlaceCar(0, 2);
    p.field.Settle();
    // Income comes from cars on the track, so one is sent there first. With zero income the
    // earnings checks below would prove nothing.
    ASSERT_TRUE(p.field.SendToTrack(*car));
    p.field.gc->timeCapInMinutes = 100;
    p.field.gc->idleMultiplier = 0.01f;
    double perSecond = D(p.field.parking->GetCurrentTotalCurrencyPerSecond());
    ASSERT_GT(perSecond, 0);
    double balance = D(p.field.gc->CurrCurrency());
    p.Type(p.test.idleMinutesInput, "40");
    p.test.GetIdleEarnings();
    // f = 1 - 40/100 = 0.6: income x 60 x (1.6 x 0.5 x 0.01) x 40 minutes
    EXPECT_NEAR(D(p.field.gc->CurrCurrency()) - balance, perSecond * 60 * 0.008 * 40, 1e-6 * balance + 1e-6);
    balance = D(p.field.gc->CurrCurrency());
    p.Type(p.test.idleMinutesInput, "500");
    p.test.GetIdleEarnings();
    // 500 minutes are cut to the cap of 100, so f = 1 - 100/100 = 0 and the rate is 1 x 0.5 x 0.01
    // = 0.005. The tolerance grows with the balance because subtracting two large doubles loses
    // digits.
    EXPECT_NEAR(D(p.field.gc->CurrCurrency()) - balance, perSecond * 60 * 0.005 * 100, 1e-6 * balance + 1e-6)
        << "clamped to the cap";

    int level = p.field.gc->CurrLevel();
    p.test.LevelUp();
    EXPECT_EQ(p.field.gc->CurrLevel(), level + 1);
    p.test.UnlockAllCars();
    EXPECT_EQ(static_cast<int>(p.field.gc->unlockedCars.size()), p.field.gc->LevelCount());
}

TEST(TestPanel, HtmlColours) {
    struct Case {
        const char* html;
        bool parses;
        const char* hex;
    };
    // Three and four digits are doubled, and a fourth or eighth-place alpha is read but left out
    // by ToHex: #abcd gives AABBCC and #11223380 gives 112233.
    for (Case c : {Case{"#FFF", true, "FFFFFF"}, Case{"#1a2B3c", true, "1A2B3C"},
                   Case{"#11223380", true, "112233"}, Case{"#abcd", true, "AABBCC"}, Case{"#12", false, ""},
                   Case{"123456", false, ""}, Case{"#12345G", false, ""}, Case{"#", false, ""}}) {
        engine::Color color;
        EXPECT_EQ(BriskoTest::ParseHtmlColor(c.html, color), c.parses) << c.html;
        if (c.parses) {
            EXPECT_EQ(BriskoTest::ToHex(color), c.hex) << c.html;
        }
    }
}

}  // namespace
