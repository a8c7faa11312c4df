#pragma once
// The shop and the popups on a real play field, with the device's SDK started and a video ready
// unless a test says otherwise; the SDK's answers are the test's to give.
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/ads/advertising.h"
#include "game/core/game_controller.h"
#include "game/ui/popups.h"
#include "support/video_playfield_fixture.h"

namespace popup_testing {

class PopupTest : public testing_support::VideoPlayfieldTest {
  protected:
    // A player's press on a button, once what just opened has come in; false when the button is
    // not on screen or something covers it.
    bool Press(engine::GameObject* button) {
        field.loop.Seconds(0.3);
        if (!button || !button->activeInHierarchy()) return false;
        bool reached = field.Tap(*button);
        field.loop.Frames(1);
        return reached;
    }
    int OpenScreens() const { return field.gc->UIIsOpen(); }
    static std::vector<std::string> Popups() { return game::OpenPopupNames(); }
};

}  // namespace popup_testing
