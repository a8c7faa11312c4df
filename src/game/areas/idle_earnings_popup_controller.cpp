#include "game/areas/idle_earnings_popup_controller.h"

#include "engine/audio/sound.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/advertising.h"
#include "game/ads/placements.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/infra/analytics.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/open_popups.h"

namespace game {
namespace {

// A closing popup lets presses through to the game at once; an opening one takes them all.
void TakePresses(engine::GameObject* popup, bool take) {
    if (auto* group = popup ? popup->GetComponent<engine::CanvasGroup>() : nullptr)
        group->blocksRaycasts = take;
}

constexpr const char* kClassName = "IdleEarningsPopupController";
constexpr int kDoublerSounds = 5;
constexpr float kDoublerSoundGap = 0.1f;

bool Vip() {
    return GameController::Instance && GameController::Instance->IsVip();
}

}  // namespace

void IdleEarningsPopupController::OnAwake() {
    if (bgAnim) bgAnim->SetActive(false);
}

// Gone with its scene: no longer open for tools.
void IdleEarningsPopupController::OnDestroying() {
    if (open_) OpenPopups::Closed(kClassName);
}

bool IdleEarningsPopupController::IsShowing() const {
    return bgAnim && bgAnim->activeSelf();
}

void IdleEarningsPopupController::ShowEarningsPopup(Value amount, EarningType eType) {
    // The amount is credited already; a second one while the popup shows is simply not shown.
    if (IsShowing()) return;
    if (GameController* gc = GameController::Instance) gc->SetUIIsOpen(gc->UIIsOpen() + 1);
    world().Service<engine::Sound>().Play("sfx_open_gift");
    earningType = eType;
    if (rewardedVideoBtn) rewardedVideoBtn->SetActive(true);
    lastIdleEarnings = amount;
    watchAdCompleted = false;
    open_ = true;
    if (bgAnim) {
        bgAnim->SetActive(true);
        TakePresses(bgAnim.get(), true);
        engine::DOPlayForwardByIdInChildren(*bgAnim, kOpenAnimation);
    }
    OpenPopups::Opened(kClassName);
    if (multipleImage) multipleImage->SetSprite(Vip() ? x4Sprite : x2Sprite);
    ShowAmount(amount);
}

void IdleEarningsPopupController::ShowAmount(Value amount) {
    if (earnings) earnings->SetText(amount > Value(0) ? amount.ValueString() : amount.ValueStringDecimal());
}

void IdleEarningsPopupController::ShowDoublerVideo() {
    if (!open_) return;
    watchAdCompleted = false;
    if (!RewardedVideoAvailable()) {
        InformationPopupController::Show("Sorry, Ad is not available");
        return;
    }
    TQ_AdController* boosts = TQ_AdController::Instance;
    if (!boosts) return;
    const int position =
        earningType == EarningType::Chest ? placement::kChestDoubler : placement::kIdleDoubler;
    engine::Ref<IdleEarningsPopupController> self(this);
    boosts->ShowDoublerVideo(position, lastIdleEarnings, [self] {
        if (self) self->CompletedDoublerVideo();
    });
}

void IdleEarningsPopupController::CompletedDoublerVideo() {
    watchAdCompleted = true;
    watchedIdleAd = true;
    if (rewardedVideoBtn) rewardedVideoBtn->SetActive(false);
    engine::Ref<IdleEarningsPopupController> self(this);
    Invoke("ShowDoubledAmount", kDoubledAmountDelay, [self] {
        if (self) self->ShowDoubledAmount();
    });
    Invoke("HideEarningsPopup", kCloseDelay, [self] {
        if (self) self->HideEarningsPopup();
    });
}

void IdleEarningsPopupController::ShowDoubledAmount() {
    engine::Sound& sound = world().Service<engine::Sound>();
    for (int i = 0; i < kDoublerSounds; ++i)
        sound.Play("sfx_idle_earnings", 0.25f * static_cast<float>(i), 1,
                   kDoublerSoundGap * static_cast<float>(i));
    if (doublerParticles) doublerParticles->Play();
    ShowAmount(lastIdleEarnings * Value(Vip() ? 4 : 2));
    if (bgAnim) engine::DORestartByIdInChildren(*bgAnim, kDoubledAnimation);
}

void IdleEarningsPopupController::HideEarningsPopup() {
    // A second press while it closes would count the open screen off twice.
    if (!open_) return;
    open_ = false;
    CancelInvoke("HideEarningsPopup");
    GameController* gc = GameController::Instance;
    if (gc) gc->SetUIIsOpen(gc->UIIsOpen() - 1);
    TQ_AdController* boosts = TQ_AdController::Instance;
    const bool doubled = boosts && boosts->DoubledEarnings();
    if (!doubled && earningType == EarningType::Idle) {
        world().Service<engine::Sound>().Play("sfx_button");
        GameAnalytics::NewDesignEvent("AdShown:Interstitial:IdleEarningsPopupClose");
        if (boosts) boosts->ShowInterstitial(placement::kIdleEarningsPopupClose);
    }
    if (boosts) boosts->SetDoubledEarnings(false);
    OpenPopups::Closed(kClassName);
    TakePresses(bgAnim.get(), false);
    if (!bgAnim || engine::DOPlayBackwardsByIdInChildren(*bgAnim, kOpenAnimation) == 0)
        OnCloseAnimationEnded();
    if (earningType == EarningType::Chest)
        SDKManager::CommonLog(watchAdCompleted ? "ui_chest_double" : "ui_chest_normal");
    else
        SDKManager::CommonLog(watchAdCompleted ? "idle_double_earnings" : "idle_normal_earnings");
}

void IdleEarningsPopupController::OnCloseAnimationEnded() {
    if (open_) return;  // opened again meanwhile
    if (bgAnim) bgAnim->SetActive(false);
    watchedIdleAd = false;
}

}  // namespace game
