/*
 * Decides when the panel asking for a rating comes up, and carries out the player's answer. A
 * request either shows the panel at once or is counted, and enough counted ones arm the next
 * request. Each answer ends in HideRateUsPrompt, which disarms the prompt and plays the panel back
 * a second later; an answer that settles the matter also marks it in the preferences and destroys
 * the object. The preferences carry the armed flag and the count from one session to the next.
 */
#include "game/ui/improved_rate_us_prompt.h"

#include "engine/input/keyboard.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/ui/text.h"
#include "game/ads/advertising.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "game/ui/open_popups.h"
#include "game/ui/popup_presence.h"
#include "game/ui/translation.h"
#include "platform/preferences.h"
#include "platform/store_opener.h"

namespace game {
namespace {

platform::Preferences& Prefs() {
    return Device::Preferences();
}

}  // namespace

void ImprovedRateUsPrompt::OnAwake() {
    platform::Preferences& prefs = Prefs();
    if (clearRateUsPreferences)
        for (const char* key : {kShownKey, kTryCountKey, kFeedbackSendKey, kCanRequestKey, kEnabledKey})
            prefs.DeleteKey(key);
    if (Gone()) {
        world().Destroy(&gameObject());
        return;
    }
    // A missing key reads as 1, which is what arms the prompt on a fresh install.
    canRequest = prefs.GetInt(kCanRequestKey, 1) != 0;
    if (panel) panel->SetActive(false);
}

void ImprovedRateUsPrompt::OnDestroying() {
    // Destroyed while still shown, it must give back its place in the count of open screens.
    SetOpen(false);
}

bool ImprovedRateUsPrompt::Gone() const {
    const platform::Preferences& prefs = Prefs();
    return prefs.GetInt(kShownKey) == 1 || prefs.GetInt(kEnabledKey, 1) == 0;
}

void ImprovedRateUsPrompt::Request() {
    // A prompt on its way out (gone for good) counts as absent.
    if (Instance && !Instance->gameObject().destroyRequested()) Instance->RequestRateUs();
}

void ImprovedRateUsPrompt::RequestRateUs() {
    if (gameObject().destroyRequested()) return;
    if (canRequest) {
        ShowRateUsPrompt();
        return;
    }
    platform::Preferences& prefs = Prefs();
    // With tryCount 3 and a count of zero, the requests after a Later count 1, 2 and 3; the third
    // arms the prompt and the fourth shows it.
    int tries = prefs.GetInt(kTryCountKey) + 1;
    prefs.SetInt(kTryCountKey, tries);
    // Re-armed here; it shows on the next request, not on this one.
    if (prefs.GetInt(kFeedbackSendKey) == 0 && tries >= tryCount) {
        canRequest = true;
        prefs.SetInt(kCanRequestKey, 1);
    }
    prefs.Save();
}

void ImprovedRateUsPrompt::ShowRateUsPrompt() {
    if (isActive) return;
    // A close from a moment ago may still be waiting to play the panel back; left pending, it
    // would hide the panel just shown.
    CancelInvoke("HideRateUsPrompt");
    isActive = true;
    SetOpen(true);
    if (panel) {
        // It may be asked for while a popup is open (the upgrade offer closed over the shop).
        ComeInFront(*panel);
        panel->SetActive(true);
        engine::DOPlayForwardByIdInChildren(*panel, kShowRateUs);
    }
}

void ImprovedRateUsPrompt::PressedRateUs() {
    // isActive drops as soon as one answer is taken, so a second press while the panel is still in
    // view does nothing.
    if (!isActive) return;
    Device::StoreOpener().OpenStorePage(storePageUrl);
    // Without a connection the store could not be reached: the player is asked again later.
    if (SDKManager::NetAvailable()) GoForGood();
    ShowThankYou(kRatedThanks);
    HideRateUsPrompt();
}

void ImprovedRateUsPrompt::PressedLater() {
    if (!isActive) return;
    ShowThankYou(kTimeThanks);
    HideRateUsPrompt();
}

void ImprovedRateUsPrompt::PressedNever() {
    if (!isActive) return;
    ShowThankYou(kTimeThanks);
    GoForGood();
    HideRateUsPrompt();
}

void ImprovedRateUsPrompt::GoForGood() {
    Prefs().SetInt(kShownKey, 1);
    Prefs().Save();
    // The delay outlasts the one-second wait in HideRateUsPrompt, so the closing animations can
    // still start before the object goes.
    world().Destroy(&gameObject(), 1.25f);
}

void ImprovedRateUsPrompt::ShowThankYou(const std::string& msg) {
    if (thankYouText) {
        thankYouText->SetText(Translation::Translate(msg));
        thankYouText->gameObject().SetActive(true);
        engine::DOPlayForwardById(thankYouText->gameObject(), kRateUsThankYou);
    }
}

void ImprovedRateUsPrompt::HideRateUsPrompt() {
    canRequest = false;
    isActive = false;
    SetOpen(false);
    Prefs().SetInt(kCanRequestKey, 0);
    Prefs().Save();
    // The state is settled above at once and only the animations wait, which leaves the thank-you
    // a second on screen.
    Invoke("HideRateUsPrompt", 1.0f, [this] {
        if (thankYouText) engine::DOPlayBackwardsById(thankYouText->gameObject(), kRateUsThankYou);
        if (panel) engine::DOPlayBackwardsByIdInChildren(*panel, kShowRateUs);
    });
}

void ImprovedRateUsPrompt::SetOpen(bool open) {
    // Showing, hiding and destroying all come through here; counted_ makes a repeated call do
    // nothing, so one showing adds one and takes off one.
    if (open == counted_) return;
    counted_ = open;
    if (open)
        OpenPopups::Opened("ImprovedRateUsPrompt");
    else
        OpenPopups::Closed("ImprovedRateUsPrompt");
    if (GameController* gc = GameController::Instance) gc->SetUIIsOpen(gc->UIIsOpen() + (open ? 1 : -1));
}

void ImprovedRateUsPrompt::Update() {
    if (clearRateUsPreferences && world().Service<engine::Keyboard>().GetKeyDown(engine::Key::Space))
        RequestRateUs();
}

}  // namespace game
