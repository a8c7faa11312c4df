/*
 * Computes the shop's rows as plain values and keeps nothing between calls. PlanShopRows walks the
 * levels from the lowest up and lets later ones overwrite earlier ones, so the last unlocked level
 * settles the last buyable row. The other functions each answer one smaller question.
 */
#include "game/ui/shop_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {
namespace {

bool At(const std::vector<bool>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<size_t>(index)];
}

}  // namespace

int HighestBuyableRow(int highestUnlockedLevel, int carsBelowHighestLevel, int rowCount) {
    // Level 6 with 4 below gives row 2; level 3 gives -1, raised to 0. std::clamp needs an upper
    // bound not under the lower one, hence the max.
    return std::clamp(highestUnlockedLevel - carsBelowHighestLevel, 0, std::max(rowCount, 0));
}

ShopLook PlanShopRows(const ShopState& state) {
    const int count = static_cast<int>(state.unlocked.size());
    ShopLook look;
    look.rows.resize(static_cast<size_t>(count));
    // With no rows the upper bound `count - 1` below would be -1.
    if (count == 0) return look;
    // Each unlocked level shows its car and puts the overlay on its own row, then uncovers the row
    // `carsBelowHighestLevel` under it: so only the top few unlocked rows stay covered.
    for (int id = 0; id < count; ++id) {
        if (!state.unlocked[static_cast<size_t>(id)]) continue;
        ShopRowLook& own = look.rows[static_cast<size_t>(id)];
        own.unlocked = true;
        // Covered first, uncovered after: with 4 below, level 0 clamps to its own row 0 and must
        // end uncovered.
        own.covered = true;
        int index = std::clamp(id - state.carsBelowHighestLevel, 0, count - 1);
        ShopRowLook& sold = look.rows[static_cast<size_t>(index)];
        sold.covered = false;
        int discount = index < static_cast<int>(state.discountCounts.size())
                           ? state.discountCounts[static_cast<size_t>(index)]
                           : 0;
        sold.discount = discount >= 1;
        sold.buyable = At(state.affordable, index);
        look.lastBuyableRow = index;
    }
    look.freeCarRow = std::clamp(look.lastBuyableRow - 2, 0, count - 1);
    look.badge = state.videoAvailable && state.freeCarAllowed;
    look.rows[static_cast<size_t>(look.freeCarRow)].freeCar = look.badge;
    return look;
}

std::string DiscountBadgeText(int discountCount) {
    float percent = static_cast<float>(discountCount) * 0.1f * 100.0f;
    // A counter of 3 gives 30, capped to 10.
    percent = std::clamp(std::round(percent * 100.0f) / 100.0f, 0.0f, 10.0f);
    char text[16];
    std::snprintf(text, sizeof text, "-%g%%", static_cast<double>(percent));
    return text;
}

ShopOverlay OverlayOf(int row, int levelCount) {
    // With 20 levels, row 15 shows car 19 and "20"; row 16 shows car 19 and "?".
    if (row + 5 > levelCount) return {std::max(levelCount - 1, 0), "?"};
    return {row + 4, std::to_string(row + 5)};
}

}  // namespace game
