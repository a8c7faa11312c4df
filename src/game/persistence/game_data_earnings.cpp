// What the save record credits: the time-dependent state of the area when the app comes back, and
// lumps of currency from rewards.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "game/persistence/game_data.h"
#include "game/persistence/json_date_time.h"
#include "platform/clock.h"

namespace game {
namespace {

constexpr double kMaxHypermodeSeconds = 300;
constexpr double kMaxFreeCarCooldown = 10000;

const char* EarningTypeName(EarningType type) {
    return type == EarningType::Chest ? "Chest" : "Idle";
}

}  // namespace

void GameData::LoadOnlyTime() {
    const platform::DateTime now = Device::Clock().Now();
    const platform::DateTime prev = JsonDateTime::MomentOf(timeString, now);
    time = now;
    // The speed-up runs out while the app is away and the free car comes nearer, whichever way the
    // clock was moved.
    const double away = std::fabs(now.SecondsSince(prev));
    if (TQ_AdController* boosts = TQ_AdController::Instance) {
        boosts->SetCurrHypermodeDuration(static_cast<float>(
            std::clamp(static_cast<double>(hypermodeDurationLeft) - away, 0.0, kMaxHypermodeSeconds)));
        boosts->SetCurrFreeCarCooldown(static_cast<float>(
            std::clamp(static_cast<double>(freeCarAdCooldown) + away, 0.0, kMaxFreeCarCooldown)));
    }
    // The earnings for the time away come with the idle earnings popup.
    if (GameController* gc = GameController::Instance; gc && !VIPDiscountTimeString.empty())
        gc->SetVIPDiscountTime(JsonDateTime::MomentOf(VIPDiscountTimeString, gc->VIPDiscountTime()));
}

void GameData::PrestigeEarningsCheck() {
    // The earnings between areas are read from the area log, which comes with the areas.
}

void GameData::RewardCoin(Value value, EarningType earningType) {
    GameController* gc = GameController::Instance;
    if (!gc) return;
    gc->SetCurrCurrency(gc->CurrCurrency() + value);
    gc->SetLifetimeEarnings(gc->LifetimeEarnings() + value);
    // The earnings popup that shows the lump comes with the idle earnings.
    engine::Log::Info(std::string("Earnings: credited ") + value.ValueString() + " (" +
                      EarningTypeName(earningType) + ")");
}

}  // namespace game
