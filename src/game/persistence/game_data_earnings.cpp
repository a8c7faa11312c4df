// What the save record credits: the time-dependent state of the area when the app comes back, the
// time away, and lumps of currency from rewards.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/ads/tq_ad_controller.h"
#include "game/areas/clock_service.h"
#include "game/areas/earnings.h"
#include "game/areas/idle_earnings_popup_controller.h"
#include "game/areas/level_manager.h"
#include "game/core/game_controller.h"
#include "game/persistence/data_controller.h"
#include "game/persistence/game_data.h"
#include "game/persistence/json_date_time.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"

namespace game {
namespace {

// The full restore in LoadGeneral clamps the speed-up to the same 300 s, so the two limits have to
// change together.
constexpr double kMaxHypermodeSeconds = 300;
constexpr double kMaxFreeCarCooldown = 10000;

const char* EarningTypeName(EarningType type) {
    return type == EarningType::Chest ? "Chest" : "Idle";
}

// Adds to the balance and the lifetime earnings at once.
void Credit(GameController& gc, Value amount) {
    gc.SetCurrCurrency(gc.CurrCurrency() + amount);
    gc.SetLifetimeEarnings(gc.LifetimeEarnings() + amount);
}

// The popup opens once the game controller has had its first frame.
void ShowIdleEarningsOnceStarted(GameController& gc, Value amount) {
    // The amount is captured by value because the callback may run after this call has returned.
    // The popup is looked up when it runs; a scene without one loses just the display, since the
    // callers credit the money first.
    gc.RegisterOnVIPChecked([amount] {
        if (IdleEarningsPopupController* popup = IdleEarningsPopupController::Instance)
            popup->ShowEarningsPopup(amount, EarningType::Idle);
    });
}

// Whole minutes of a span, rounded down; a span from a damaged stamp cannot overflow them.
long long WholeMinutes(double seconds) {
    // Casting NaN or an oversized double to an integer is undefined in C++, so both are caught
    // first. Flooring rounds down below zero too: 150 s gives 2 minutes, and -30 s gives -1 rather
    // than 0.
    if (!std::isfinite(seconds)) return 0;
    return static_cast<long long>(std::floor(std::clamp(seconds, -1e15, 1e15) / 60));
}

}  // namespace

void GameData::LoadOnlyTime() {
    const platform::DateTime now = ClockService::Now();
    const platform::DateTime prev = JsonDateTime::MomentOf(timeString, now);
    time = now;
    const double elapsed = now.SecondsSince(prev);
    // The speed-up runs out while the app is away and the free car comes nearer, whichever way the
    // clock was moved.
    const double away = std::fabs(elapsed);
    TQ_AdController* boosts = TQ_AdController::Instance;
    if (boosts) {
        // With 120 s left, 45 s away leaves 75 s and 200 s away leaves 0; a clock set back by 45 s
        // also leaves 75 s, since away has no sign.
        boosts->SetCurrHypermodeDuration(static_cast<float>(
            std::clamp(static_cast<double>(hypermodeDurationLeft) - away, 0.0, kMaxHypermodeSeconds)));
        boosts->SetCurrFreeCarCooldown(static_cast<float>(
            std::clamp(static_cast<double>(freeCarAdCooldown) + away, 0.0, kMaxFreeCarCooldown)));
        // Clearing the flag before the branches below means that an absence of at least the
        // threshold takes a paying branch even if an advert began it.
        if (elapsed >= kIdleThresholdSeconds) boosts->SetJustShownAd(false);
    }
    if (LevelManager::ExtraLevelsActive()) {
        // One absence is paid by one path: with the area log in charge, the stamp in the save is
        // not used for pay.
        LevelManager::Instance->OnApplicationFocus(true);
        PrestigeEarningsCheck();
    } else if (boosts && boosts->JustShownAd()) {
        // An advert took the app to the background: that was no time away.
        boosts->SetJustShownAd(false);
        return;
    } else {
        CalculateIdleEarnings(prev);
    }
    if (GameController* gc = GameController::Instance; gc && !VIPDiscountTimeString.empty())
        gc->SetVIPDiscountTime(JsonDateTime::MomentOf(VIPDiscountTimeString, gc->VIPDiscountTime()));
}

// Needs time already set to the present. The income is fetched even when no whole minute has
// passed, and that fetch empties racerIDs, so a later call pays at the income of the cars racing
// then.
void GameData::CalculateIdleEarnings(platform::DateTime prev) {
    GameController* gc = GameController::Instance;
    if (!gc) return;
    const long long minutes = WholeMinutes(time.SecondsSince(prev));
    const Value perSecond = GetTotalCurrencyPerSecond();
    const Value amount = IdleEarningsFor(minutes, perSecond, gc->timeCapInMinutes, gc->idleMultiplier);
    if (!(amount > Value(0))) return;
    engine::Log::Info("Earnings: " + std::to_string(minutes) + " minutes away at " +
                      perSecond.ValueStringDecimal() + " per second pay " + amount.ValueString());
    Credit(*gc, amount);
    ShowIdleEarningsOnceStarted(*gc, amount);
}

// The store's racerIDs are filled by LoadAllData and serve one calculation; without them the live
// grid is asked, and a scene with no grid earns 0.
Value GameData::GetTotalCurrencyPerSecond() {
    DataController* store = DataController::Instance;
    const ParkingController* parking = ParkingController::Instance;
    if (!store || store->racerIDs.empty()) {
        totalCurrencyPerSecond = parking ? parking->GetCurrentTotalCurrencyPerSecond() : Value(0);
        return totalCurrencyPerSecond;
    }
    for (std::int32_t spotId : store->racerIDs) {
        ParkingSpot* spot = parking ? parking->GetParkingSpotById(spotId) : nullptr;
        // These cars may still be waiting for their delayed start, so their income is taken
        // whether or not they race yet. A spot that is gone or empty adds nothing.
        if (const Car* car = spot ? spot->CurrCar() : nullptr)
            totalCurrencyPerSecond = totalCurrencyPerSecond + car->GetCurrencyIgnoreRacing();
    }
    // SetAllData looks at rejoiningRacers, a separate list, so emptying this one does not make
    // waiting racers count as parked in the next save.
    store->racerIDs.clear();
    return totalCurrencyPerSecond;
}

void GameData::PrestigeEarningsCheck() {
    if (!LevelManager::ExtraLevelsActive()) return;
    LevelManager& areas = *LevelManager::Instance;
    const Earnings earnings = areas.CalulateEarnings(areas.world().activeScene().name());
    // Taken without the speed-up, because the active part receives hyperModeTime on its own.
    const Value perSecond = ParkingController::Instance
                                ? ParkingController::Instance->GetCurrentTotalCurrencyPerSecondIgnoreHyper()
                                : Value(0);
    if ((earnings.totalActiveSeconds == 0 && earnings.totalIdleSeconds == 0) || perSecond.ToInt() == 0)
        return;
    // The two spans are credited separately, and of the two just the idle one opens the popup.
    CalculateActiveEarningsSeconds(earnings.totalActiveSeconds, perSecond, earnings.hyperModeTime);
    CalculateIdleEarningsSeconds(earnings.totalIdleSeconds, perSecond);
}

void GameData::CalculateActiveEarningsSeconds(double secondsEarned, Value currencyPerSecond,
                                              float hyperModeTime) {
    GameController* gc = GameController::Instance;
    if (!gc) return;
    const Value amount =
        ActiveEarningsFor(secondsEarned, currencyPerSecond, hyperModeTime, gc->timeCapInMinutes);
    if (!(amount > Value(0))) return;
    engine::Log::Info("Earnings: active " + std::to_string(static_cast<long long>(secondsEarned)) +
                      " s pay " + amount.ValueString());
    Credit(*gc, amount);
}

void GameData::CalculateIdleEarningsSeconds(double secondsEarned, Value currencyPerSecond) {
    GameController* gc = GameController::Instance;
    if (!gc) return;
    const long long minutes = WholeMinutes(secondsEarned);
    const Value amount =
        IdleEarningsFor(minutes, currencyPerSecond, gc->timeCapInMinutes, gc->idleMultiplier);
    if (!(amount > Value(0))) return;
    engine::Log::Info("Earnings: idle " + std::to_string(minutes) + " minutes pay " + amount.ValueString());
    Credit(*gc, amount);
    ShowIdleEarningsOnceStarted(*gc, amount);
}

// Unlike the time-away paths, this credits the value as given, with no test for being above zero,
// and opens the popup at once instead of waiting for the controller's first frame.
void GameData::RewardCoin(Value value, EarningType earningType) {
    GameController* gc = GameController::Instance;
    if (!gc) return;
    Credit(*gc, value);
    engine::Log::Info(std::string("Earnings: credited ") + value.ValueString() + " (" +
                      EarningTypeName(earningType) + ")");
    if (IdleEarningsPopupController* popup = IdleEarningsPopupController::Instance)
        popup->ShowEarningsPopup(value, earningType);
}

}  // namespace game
