/*
 * Refreshes the on-screen controls once per Update: level bar, buy buttons, sell button, income
 * text and the speed-up controls. The steps read game state and bring their widgets into line, and
 * they tolerate widgets or controllers that are absent.
 */
#include <algorithm>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/color_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/playfield/parking_controller.h"
#include "game/ui/tutorial_controller.h"

namespace game {

namespace {

// Also serves as a state mark: UpdateSellButton takes an opacity of exactly this value to mean the
// button is at rest.
constexpr float kSellIdleAlpha = 0.9f;
constexpr float kSellFadeSeconds = 0.125f;

}  // namespace

void GameController::Update() {
    UpdateLevelBar();
    UpdateBuyButtons();
    UpdateSellButton();
    UpdateIncomePerSecond();
    UpdateHypermodeButtonState();
    UpdateHypermodeIndicator();
}

void GameController::UpdateLevelBar() {
    if (!levelProgressBar) return;
    float target = static_cast<float>(currExp) / ExperienceThreshold();
    // The bar covers a share of the remaining gap each frame: 0.1 s gives a quarter, and a frame
    // of 0.4 s or more closes it at once.
    float t = std::clamp(world().time().deltaTime * 2.5f, 0.0f, 1.0f);
    float value = engine::Lerp(levelProgressBar->value(), target, t);
    levelProgressBar->SetValue(std::clamp(value, 0.0f, 1.0f));
}

void GameController::UpdateBuyButtons() {
    if (!buyButton || !videoBuyButton) return;
    // The tutorial keeps the buy button away while it teaches merging and racing.
    if (TutorialController::HidesBuyButton()) return;
    Value spendable = SpendableCurrency();
    Value price = GetShopCarPrice(bestCarLevel, false);
    // Both tests are strict and check what is already shown, so the buttons swap only on a real
    // change, and a balance equal to the price leaves them as they are.
    if (spendable < price && buyButton->activeSelf()) {
        buyButton->SetActive(false);
        videoBuyButton->SetActive(true);
    } else if (spendable > price && !buyButton->activeSelf()) {
        buyButton->SetActive(true);
        videoBuyButton->SetActive(false);
    }
}

void GameController::UpdateSellButton() {
    if (!sellButton) return;
    auto* group = sellButton->GetComponent<engine::CanvasGroup>();
    auto* image = sellButton->GetComponent<engine::Image>();
    if (!group) return;
    // One fade at a time: a fade already heading for the wanted opacity is left to finish.
    auto fadeTo = [&](float alpha, engine::Color tint) {
        if (sellFade_ && sellFadeTarget_ == alpha) return;
        sellFade_.Kill();
        sellFadeTarget_ = alpha;
        sellFade_ = engine::DOFade(*group, alpha, kSellFadeSeconds);
        if (image) image->SetColor(tint);
    };
    if (!playerIsDragging) {
        if (group->alpha() != kSellIdleAlpha) fadeTo(kSellIdleAlpha, engine::Color::White());
    } else if (group->alpha() == kSellIdleAlpha) {
        // A drag that begins during the fade back waits until the idle opacity is reached before
        // the button turns red.
        fadeTo(1.0f, engine::Color{1, 0, 0, 1});
    }
}

void GameController::UpdateIncomePerSecond() {
    if (!ParkingController::Instance) return;
    Value total = ParkingController::Instance->GetCurrentTotalCurrencyPerSecond();
    // The text is rebuilt only when the total changes, which spares the formatting on other
    // frames.
    if (total != prevTotalCurrencyPerSec) {
        prevTotalCurrencyPerSec = total;
        if (currencyPerSec) currencyPerSec->SetText(total.ValueStringDecimal());
    }
}

}  // namespace game
