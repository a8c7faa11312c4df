/*
 * Keeps the balance, the pending change to it, the discounts and the upgrade offer.
 * SetCurrCurrency takes effect at once, while SetCurrencyToAdd stores an amount that the
 * CurrencyUpdate routine moves into the balance bit by bit. The discount setters store their flag
 * and then redraw the price text; GetShopCarPrice applies the flags through DiscountMultiple.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/ui/text.h"
#include "game/ads/advertising.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/ui/upgrade_car_popup.h"

namespace game {

void GameController::SetCurrCurrency(Value value) {
    currCurrency = value;
    if (currency) currency->SetText(currCurrency.ValueString());
}

void GameController::SetCurrencyToAdd(Value value) {
    // This replaces the pending amount, so a caller that wants to add must include what has not
    // yet been paid out.
    currencyToAdd = value;
    if (currency) engine::DORestartInChildren(currency->gameObject());
}

void GameController::SetCarsPurchased(int value) {
    carsPurchased = value;
    RunUpgradeOfferCheck();
}

void GameController::RunUpgradeOfferCheck() {
    UpgradeCarPopup* popup = UpgradeCarPopup::Instance;
    if (!popup) return;
    // prevPurchased holds the last count dealt with, so repeated checks at the same count do not
    // open the popup again.
    bool changed = carsPurchased != popup->prevPurchased;
    if (changed && RewardedVideoAvailable()) {
        // With level 5 unlocked, counts such as 5, 10 and 15 bring the offer. If no video is
        // available at 10, prevPurchased stays behind, so a later check at 10 can still show it.
        if (CheckCarUnlocked(5) && carsPurchased % 5 == 0) {
            popup->ShowUpgradeCar(GetIsoSprite(lastCarLevelPurchased));
            popup->prevPurchased = carsPurchased;
        }
    } else if (changed && !CheckCarUnlocked(5)) {
        popup->prevPurchased = carsPurchased;
    }
}

Car* GameController::CurrDragCar() const {
    return currDragCar.get();
}
void GameController::SetCurrDragCar(Car* car) {
    currDragCar = car;
}

void GameController::SetUIIsOpen(int value) {
    // Never below nothing: a screen closed once too often would otherwise leave the next one open
    // at a count of 0, with cars to be picked up under it.
    uiIsOpen = std::max(value, 0);
    engine::Log::Info("GameController.Instance.UIIsOpen = " + std::to_string(uiIsOpen));
}

Value GameController::CarPrice() {
    carPrice = GetShopCarPrice(0, false);
    return carPrice;
}

float GameController::DiscountMultiple() const {
    // Discounts multiply: the 10 and 20 flags together give 0.9 * 0.8 = 0.72, and adding the 50
    // flag brings that to 0.288. The two VIP flags share one condition, so they halve the price
    // once at most.
    float x = is10Discount ? 0.9f : 1.0f;
    if (is20Discount) x *= 0.8f;
    if (is50Discount) x *= 0.4f;
    if (isTempVIPDiscount || (isVIPDiscount && isVip)) x *= 0.5f;
    return x;
}

void GameController::RefreshPriceText() {
    if (carPriceText) carPriceText->SetText(DiscountPriceString());
}

void GameController::SetIsVip(bool value) {
    // Stored first, because DiscountMultiple reads it and the next call redraws the price.
    isVip = value;
    SetIsVIPDiscount(value);
}
void GameController::SetIs10Discount(bool value) {
    is10Discount = value;
    RefreshPriceText();
}
void GameController::SetIs20Discount(bool value) {
    is20Discount = value;
    RefreshPriceText();
}
void GameController::SetIs50Discount(bool value) {
    is50Discount = value;
    RefreshPriceText();
}
void GameController::SetIsTempVIPDiscount(bool value) {
    isTempVIPDiscount = value;
    RefreshPriceText();
}
void GameController::SetIsVIPDiscount(bool value) {
    isVIPDiscount = value;
    RefreshPriceText();
}
void GameController::SetVIPDiscountTime(platform::DateTime value) {
    m_VIPDiscountTime = value;
    SetIsVIPDiscount(isVip);
}

// ---------------------------------------------------------------- pending currency

engine::Routine GameController::CurrencyUpdate() {
    // Earnings arrive a tenth of the remainder per frame, spending is taken a fifth per frame.
    // A loop that has begun goes on while its tracker keeps its sign, so it usually takes later
    // amounts of the other sign too; the draining tracker never turns positive.
    const Value drainFactor(static_cast<double>(-0.2f));
    for (;;) {
        if (currencyToAdd > Value(0)) {
            // With 100 pending, the first pass moves 10 into the balance, leaves 90 and lowers i
            // to 91. For a single amount i levels off near 10, so the loop keeps running and picks
            // up later additions.
            Value i = currencyToAdd;
            while (i >= Value(0)) {
                co_await engine::Seconds(world().time().deltaTime);
                Value s = currencyToAdd / Value(10);
                currCurrency = currCurrency + s;
                currencyToAdd = currencyToAdd - s;
                if (currency) currency->SetText(currCurrency.ValueString());
                i = i - currencyToAdd / Value(10);
            }
            co_await engine::NextFrame();
        } else if (currencyToAdd < Value(0)) {
            // The mirror case: -100 takes 20 from the balance, leaves -80 and moves j to -84.
            Value j = currencyToAdd;
            while (j <= Value(0)) {
                co_await engine::Seconds(world().time().deltaTime);
                Value s = currencyToAdd * drainFactor;
                currCurrency = currCurrency - s;
                currencyToAdd = currencyToAdd + s;
                if (currency) currency->SetText(currCurrency.ValueString());
                j = j + currencyToAdd * drainFactor;
            }
            co_await engine::NextFrame();
        } else {
            // Nothing is pending, but the routine must still yield, or this endless loop would
            // hang the game.
            co_await engine::NextFrame();
        }
    }
}

}  // namespace game
