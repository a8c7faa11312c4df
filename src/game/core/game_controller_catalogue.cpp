/*
 * Answers questions about a car from its level: price, income, speed, sprite and colour. Levels
 * from 0 up index the normal tables, while negative levels mark special cars, whose sprites and
 * income multiples sit in the sp_ tables with -1 at entry 0. Table lookups bring the level into
 * range and have a fallback for an empty table. Nothing here changes the controller's state.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/core/game_controller.h"
#include "game/playfield/track_limit_indicator.h"

namespace game {

namespace {

// Levels outside the catalogue would read past its tables: they fall back to the nearest level
// and say so, rather than crash.
int ClampLevel(int level, int count, const char* what) {
    // An empty table also yields 0, so callers must test for emptiness before they index with the
    // result.
    if (count <= 0) return 0;
    if (level >= 0 && level < count) return level;
    engine::Log::Error(std::string(what) + ": car level " + std::to_string(level) +
                       " is not in the catalogue");
    return std::clamp(level, 0, count - 1);
}

int ClampSpecial(int level, int count, const char* what) {
    // Level -1 maps to index 0 and -3 to index 2. Callers must pass a negative level, since 0 or
    // more would give a negative index here.
    int index = -level - 1;
    if (count <= 0) return -1;
    if (index < count) return index;
    engine::Log::Error(std::string(what) + ": special car level " + std::to_string(level) +
                       " is not in the catalogue");
    return count - 1;
}

}  // namespace

Value GameController::GetShopCarPrice(int level, bool ignoreDiscount) const {
    // A special car has no price of its own; it is priced as the highest normal level it stands for.
    int i = ClampLevel(level < 0 ? highestCarLevelUnlock : level, LevelCount(), "GetShopCarPrice");
    if (LevelCount() == 0) return Value(0);
    if (static_cast<int>(shopStartPrices.size()) <= i) {
        // A car with no price would be free: refuse it loudly instead.
        engine::Log::Error("GetShopCarPrice: no start price for car level " + std::to_string(i));
        return Value(1e300);
    }
    // The price grows by one factor per car already bought at this level: with a base of 1.5 and 2
    // bought, the start price is multiplied by 2.25. Level 0 has its own base.
    float base = i <= 0 ? priceMultiplier : shopMultiplier;
    float growth = std::pow(base, static_cast<float>(std::max(carsBought[static_cast<size_t>(i)], 0)));
    Value price = shopStartPrices[static_cast<size_t>(i)] * Value(growth);
    if (!ignoreDiscount) price = price * Value(DiscountMultiple());
    int counter =
        i < static_cast<int>(carDiscountCounter.size()) ? carDiscountCounter[static_cast<size_t>(i)] : 0;
    // This per-level discount applies even when ignoreDiscount is set. A counter of 0 gives 1.0
    // and 1 gives 0.9; 2 would give 0.8, but the clamp holds it at 0.9. Rounding to two decimals
    // first removes float noise.
    float d = 1.0f - 0.1f * static_cast<float>(counter);
    d = std::round(d * 100.0f) / 100.0f;
    d = std::clamp(d, 0.9f, 1.0f);
    return price * Value(d);
}

Value GameController::GetIncomePerLap(int level, bool ignoreVIP) const {
    float multiple = GetIncomeMultiple(level);
    int used = level < 0 ? highestCarLevelUnlock : level;
    // Income doubles with each level, so level 3 earns 8 times carIncome. A special car starts
    // from the highest unlocked level and is then scaled by its own multiple.
    Value income = carIncome * Value(std::pow(2.0f, static_cast<float>(used)));
    if (TrackLimitIndicator::TrackIsFull()) income = income * Value(1 + earningsPercentageIncrease / 100);
    // For normal levels the multiple is 1, so ignoreVIP changes the result only for special cars.
    if (!ignoreVIP) income = income * Value(multiple);
    return income;
}

float GameController::GetIncomeMultiple(int level) const {
    if (level >= 0) return 1;
    int index = ClampSpecial(level, static_cast<int>(sp_incomeMultiple.size()), "GetIncomeMultiple");
    return index < 0 ? 1 : sp_incomeMultiple[static_cast<size_t>(index)];
}

const std::string& GameController::GetIsoSprite(int level) const {
    // The method returns a reference, so the empty result needs storage that outlives the call.
    static const std::string none;
    if (level < 0) {
        int index = ClampSpecial(level, static_cast<int>(sp_isoSprites.size()), "GetIsoSprite");
        return index < 0 ? none : sp_isoSprites[static_cast<size_t>(index)];
    }
    if (isoSprites.empty()) return none;
    return isoSprites[static_cast<size_t>(
        ClampLevel(level, static_cast<int>(isoSprites.size()), "GetIsoSprite"))];
}

const std::string& GameController::GetTopSprite(int level) const {
    static const std::string none;
    if (level < 0) {
        int index = ClampSpecial(level, static_cast<int>(sp_topSprites.size()), "GetTopSprite");
        return index < 0 ? none : sp_topSprites[static_cast<size_t>(index)];
    }
    if (topSprites.empty()) return none;
    return topSprites[static_cast<size_t>(
        ClampLevel(level, static_cast<int>(topSprites.size()), "GetTopSprite"))];
}

engine::Color GameController::GetCarColorByLevel(int level) const {
    if (carColors.empty()) return engine::Color::White();
    // Special cars share the last colour in the table.
    if (level < 0) return carColors.back();
    return carColors[static_cast<size_t>(
        ClampLevel(level, static_cast<int>(carColors.size()), "GetCarColorByLevel"))];
}

float GameController::GetCarSpeedByLevel(int level) const {
    if (carSpeeds.empty()) return 1;
    int used = level < 0 ? highestCarLevelUnlock : level;
    return carSpeeds[static_cast<size_t>(
        ClampLevel(used, static_cast<int>(carSpeeds.size()), "GetCarSpeedByLevel"))];
}

bool GameController::IsHighestLevelCar(int level) const {
    if (level >= 0) return level == LevelCount() - 1;
    // Specials count downwards, so with 3 of them the highest is -3.
    return -level == static_cast<int>(sp_topSprites.size());
}

bool GameController::CheckCarUnlocked(int level) const {
    return std::find(unlockedCars.begin(), unlockedCars.end(), level) != unlockedCars.end();
}

int GameController::GetTotalCarsBought() const {
    int total = 0;
    for (int n : carsBought) total += n;
    return total;
}

}  // namespace game
