/*
 * Shows what idle time or a chest has earned and offers to multiply it for a video. The amount is
 * credited before the popup opens, so this code only displays it; the extra payment is made by
 * TQ_AdController, which then calls CompletedDoublerVideo here. That shows the new total and
 * closes the popup after a delay. HideEarningsPopup is the common end for the player's press and
 * the delayed close, and chooses the interstitial and the log entry.
 */
#include "game/areas/idle_earnings_popup_controller.h"

#include "engine/audio/sound.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/advertising.h"
#include "game/ads/placements.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/infra/analytics.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/localized_text.h"
#include "game/ui/notification_manager.h"

namespace game {
namespace {

constexpr const char* kClassName = "IdleEarningsPopupController";
constexpr int kDoublerSounds = 5;
constexpr float kDoublerSoundGap = 0.1f;

bool Vip() {
    return GameController::Instance && GameController::Instance->IsVip();
}

struct Look {
    const char* title;
    const char* subtitle;
    const char* icon;
};
constexpr Look kIdleLook{"WELCOME BACK!", "Your cars earned while you were away", "icon_clock"};
constexpr Look kChestLook{"TREASURE!", "Your chest was full of coins", "chest_2"};

}  // namespace

void IdleEarningsPopupController::OnAwake() {
    presence_.Bind(*this, kClassName, bgAnim.get(), kOpenAnimation);
    // watchedIdleAd stays set until the popup is hidden, since the periodic check of the video
    // button reads it to keep the button away. Clearing it here readies the next popup.
    presence_.onHidden = [this] { watchedIdleAd = false; };
    presence_.HideNow();
}

bool IdleEarningsPopupController::IsShowing() const {
    return bgAnim && bgAnim->activeSelf();
}

void IdleEarningsPopupController::ShowEarningsPopup(Value amount, EarningType eType) {
    // The amount is credited already; a second one while the popup is open is simply not shown.
    if (!presence_.Open()) return;
    world().Service<engine::Sound>().Play("sfx_open_gift");
    earningType = eType;
    const Look& look = eType == EarningType::Chest ? kChestLook : kIdleLook;
    if (title) title->SetTerm(look.title);
    if (subtitle) subtitle->SetTerm(look.subtitle);
    if (icon) icon->SetSprite(look.icon);
    // A video watched in an earlier popup hid this button, so each opening brings it back.
    if (rewardedVideoBtn) rewardedVideoBtn->SetActive(true);
    // Kept for the video: it is both the amount sent to the doubler and the base of the total
    // shown afterwards.
    lastIdleEarnings = amount;
    watchAdCompleted = false;
    if (multipleImage) multipleImage->SetSprite(Vip() ? x4Sprite : x2Sprite);
    ShowAmount(amount);
}

void IdleEarningsPopupController::ShowAmount(Value amount) {
    if (earnings) earnings->SetText(amount > Value(0) ? amount.ValueString() : amount.ValueStringDecimal());
}

void IdleEarningsPopupController::ShowDoublerVideo() {
    // A press that arrives while the popup is closed must not start a video.
    if (!IsOpen()) return;
    watchAdCompleted = false;
    // Asked before the request, so the player gets a message and the popup stays open for a normal
    // close.
    if (!RewardedVideoAvailable()) {
        InformationPopupController::Show("Sorry, Ad is not available");
        return;
    }
    TQ_AdController* boosts = TQ_AdController::Instance;
    if (!boosts) return;
    const int position =
        earningType == EarningType::Chest ? placement::kChestDoubler : placement::kIdleDoubler;
    engine::Ref<IdleEarningsPopupController> self(this);
    // The function is run only for a watched video; after a failed one the popup stays as it is,
    // button included.
    boosts->ShowDoublerVideo(position, lastIdleEarnings, [self] {
        if (self) self->CompletedDoublerVideo();
    });
}

// Runs after the extra amount has been credited, so what follows is display only.
void IdleEarningsPopupController::CompletedDoublerVideo() {
    watchAdCompleted = true;
    watchedIdleAd = true;
    if (rewardedVideoBtn) rewardedVideoBtn->SetActive(false);
    engine::Ref<IdleEarningsPopupController> self(this);
    // Both delayed calls are named, which lets HideEarningsPopup cancel the pending close.
    Invoke("ShowDoubledAmount", kDoubledAmountDelay, [self] {
        if (self) self->ShowDoubledAmount();
    });
    Invoke("HideEarningsPopup", kCloseDelay, [self] {
        if (self) self->HideEarningsPopup();
    });
}

void IdleEarningsPopupController::ShowDoubledAmount() {
    engine::Sound& sound = world().Service<engine::Sound>();
    // Over the five plays the second argument climbs 0, 0.25, 0.5, 0.75, 1, while the last spaces
    // them 0.1 apart, from 0 to 0.4.
    for (int i = 0; i < kDoublerSounds; ++i)
        sound.Play("sfx_idle_earnings", 0.25f * static_cast<float>(i), 1,
                   kDoublerSoundGap * static_cast<float>(i));
    if (doublerParticles) doublerParticles->Play();
    // Must agree with ShowDoublerVideo in TQ_AdController, which pays one or three times the
    // amount on top: 100 shows as 200, or as 400 for a VIP.
    ShowAmount(lastIdleEarnings * Value(Vip() ? 4 : 2));
    if (bgAnim) engine::DORestartByIdInChildren(*bgAnim, kDoubledAnimation);
}

void IdleEarningsPopupController::HideEarningsPopup() {
    // A second press while it closes counts nothing.
    if (!presence_.Close()) return;
    // If the player closes the popup before the delayed close fires, that call would otherwise
    // remain pending and could shut a popup opened later.
    CancelInvoke("HideEarningsPopup");
    TQ_AdController* boosts = TQ_AdController::Instance;
    // Read before the flag is cleared below, as it decides whether an interstitial follows.
    const bool doubled = boosts && boosts->DoubledEarnings();
    // An interstitial follows only idle earnings taken without the video. A chest, or a doubled
    // amount, closes without one.
    if (!doubled && earningType == EarningType::Idle) {
        world().Service<engine::Sound>().Play("sfx_button");
        GameAnalytics::NewDesignEvent("AdShown:Interstitial:IdleEarningsPopupClose");
        if (boosts) boosts->ShowInterstitial(placement::kIdleEarningsPopupClose);
    }
    // The flag lives in the controller and outlasts this popup; left set, it would make the next
    // undoubled close skip its interstitial.
    if (boosts) boosts->SetDoubledEarnings(false);
    NotificationManager::RegisterNotificationTypes();
    if (earningType == EarningType::Chest)
        SDKManager::CommonLog(watchAdCompleted ? "ui_chest_double" : "ui_chest_normal");
    else
        SDKManager::CommonLog(watchAdCompleted ? "idle_double_earnings" : "idle_normal_earnings");
}

}  // namespace game
