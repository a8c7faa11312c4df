// The short notice: a new notice replaces the text and restarts its clock, even while the last
// one fades; it speaks the player's language, sounds and vibrates.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas_group.h"
#include "game/infra/device.h"
#include "game/ui/information_popup_controller.h"
#include "platform/translator.h"
#include "support/playfield_fixture.h"
#include "support/recording_device.h"

using game::InformationPopupController;
using testing_support::PlayfieldTest;

namespace {

class ShortNotice : public PlayfieldTest {
  protected:
    InformationPopupController& notice = *field.notices;
    float Alpha() { return notice.gameObject().GetComponent<engine::CanvasGroup>()->alpha(); }
    void Show(const std::string& text) { InformationPopupController::Show(text); }
    void Wait(double seconds) { field.loop.Seconds(seconds); }
};

TEST_F(ShortNotice, ShowsForThreeQuartersOfASecondThenFades) {
    Show("No more space");
    Wait(0.3);
    EXPECT_TRUE(notice.IsActive());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(field.Notice(), "No more space");
    Wait(0.75 + 0.25 - 0.3 + 0.05);
    EXPECT_FALSE(notice.IsActive());
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(ShortNotice, ANewNoticeRestartsTheClock) {
    Show("No more space");
    Wait(0.5);
    Show("No room on the track");
    EXPECT_EQ(field.Notice(), "No room on the track");
    Wait(0.7);  // past the first notice's end
    EXPECT_TRUE(notice.IsActive());
    EXPECT_FLOAT_EQ(Alpha(), 1) << "the first notice's hide was called off";
    Wait(0.35);  // 0.75 s after the second, and its fade
    EXPECT_FALSE(notice.IsActive());
}

TEST_F(ShortNotice, AFadeUnderWayDoesNotEndTheNextNotice) {
    Show("No more space");
    Wait(0.85);  // the fade-out has begun
    ASSERT_LT(Alpha(), 1);
    Show("No room on the track");
    Wait(0.3);  // past the end of the first notice's fade
    EXPECT_TRUE(notice.IsActive());
    EXPECT_FLOAT_EQ(Alpha(), 1) << "the new notice fades in and stays";
    Wait(0.75);
    EXPECT_FALSE(notice.IsActive());
}

// Says every text in capitals, as a stand-in for another language.
class ShoutingTranslator : public platform::EnglishTranslator {
  public:
    std::string Translate(const std::string& text) const override {
        std::string loud = text;
        for (char& c : loud) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return loud;
    }
};

TEST_F(ShortNotice, ItSpeaksThePlayersLanguageSoundsAndVibrates) {
    testing_support::RecordingDevice device;
    ShoutingTranslator translator;
    game::Device::Scope language({.translator = &translator});

    Show("No more space");
    EXPECT_EQ(field.Notice(), "NO MORE SPACE");
    EXPECT_EQ(field.SoundCount("sfx_cancel"), 1);
    EXPECT_EQ(device.haptics.feedbacks.size(), 1u);
}

}  // namespace
