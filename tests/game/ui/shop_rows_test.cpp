// How the shop's rows look for the highest unlocked level, the balance and the free car: which
// rows sell, which the overlay covers with the level still to unlock, which stay black, the
// discount badge and where the free car is offered.
#include "game/ui/shop_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::PlanShopRows;
using game::ShopLook;
using game::ShopState;

// Levels 0 … highest unlocked out of `levels`, every row affordable, a video and a free car ready.
ShopState Unlocked(int highest, int levels = 30) {
    ShopState state;
    for (int level = 0; level < levels; ++level) {
        state.unlocked.push_back(level <= highest);
        state.affordable.push_back(true);
        state.discountCounts.push_back(0);
    }
    state.videoAvailable = true;
    state.freeCarAllowed = true;
    return state;
}

// Per row: 'b' sold and buyable, 's' sold but not affordable, 'c' covered, 'k' locked (black).
std::string Rows(const ShopLook& look) {
    std::string rows;
    for (const auto& row : look.rows)
        rows += !row.unlocked ? 'k' : row.covered ? 'c' : row.buyable ? 'b' : 's';
    return rows;
}

TEST(ShopRows, TheHighestUnlockedLevelDecidesWhatIsSoldCoveredAndBlack) {
    struct Case {
        int highest;
        std::string rows;  // the first 16
        int lastBuyable;
    };
    const Case cases[] = {
        {0, "bkkkkkkkkkkkkkkk", 0},  // row 0 sells as soon as anything is unlocked
        {3, "bccckkkkkkkkkkkk", 0},  // only row 0; rows 1 to 3 covered
        {4, "bcccckkkkkkkkkkk", 0},  {5, "bbcccckkkkkkkkkk", 1},
        {10, "bbbbbbbcccckkkkk", 6},  // rows 0 to 6 sell, 7 to 10 covered, 11 on black
    };
    for (const Case& c : cases) {
        ShopLook look = PlanShopRows(Unlocked(c.highest));
        EXPECT_EQ(Rows(look).substr(0, 16), c.rows) << "highest " << c.highest;
        EXPECT_EQ(look.lastBuyableRow, c.lastBuyable) << "highest " << c.highest;
    }
    EXPECT_EQ(Rows(PlanShopRows(Unlocked(29))), std::string(26, 'b') + "cccc") << "the whole catalogue";
}

TEST(ShopRows, OnlyWhatThePlayerCanPayForTakesAPress) {
    ShopState state = Unlocked(10);
    for (int row = 4; row < 30; ++row) state.affordable[static_cast<size_t>(row)] = false;
    EXPECT_EQ(Rows(PlanShopRows(state)).substr(0, 12), "bbbbssscccck");
}

TEST(ShopRows, TheOverlayNamesTheLevelToUnlockAndAQuestionMarkPastTheCatalogue) {
    struct Case {
        int row, levels, carLevel;
        const char* text;
    };
    const Case cases[] = {
        {1, 30, 5, "6"},    {2, 30, 6, "7"},    {3, 30, 7, "8"},  // the edge case with level 4 reached
        {24, 30, 28, "29"}, {25, 30, 29, "30"},                   // the last level still names itself
        {26, 30, 29, "?"},  {29, 30, 29, "?"},                    // past the catalogue: the last car and "?"
        {3, 8, 7, "8"},     {4, 8, 7, "?"},
    };
    for (const Case& c : cases) {
        game::ShopOverlay overlay = game::OverlayOf(c.row, c.levels);
        EXPECT_EQ(overlay.carLevel, c.carLevel) << "row " << c.row << " of " << c.levels;
        EXPECT_EQ(overlay.text, c.text) << "row " << c.row << " of " << c.levels;
    }
}

TEST(ShopRows, EveryDiscountShowsTenPerCentOnTheRowsThatSell) {
    for (int count : {1, 2, 3, 50}) EXPECT_EQ(game::DiscountBadgeText(count), "-10%") << count;
    ShopState state = Unlocked(10);
    state.discountCounts[2] = 1;
    state.discountCounts[3] = 3;
    state.discountCounts[8] = 1;  // a covered row keeps its badge hidden
    ShopLook look = PlanShopRows(state);
    for (int row = 0; row < 30; ++row)
        EXPECT_EQ(look.rows[static_cast<size_t>(row)].discount, row == 2 || row == 3) << "row " << row;
}

TEST(ShopRows, TheFreeCarGoesTwoRowsUnderTheLastOneSoldAndOnlyWithAVideoAndNoCooldown) {
    struct Case {
        int highest;
        bool video, allowed;
        int freeRow;
        bool shown;
    };
    const Case cases[] = {
        {10, true, true, 4, true},   {6, true, true, 0, true},     // never under row 0
        {0, true, true, 0, true},    {10, false, true, 4, false},  // no video: no offer, no badge
        {10, true, false, 4, false},                               // still cooling down
    };
    for (const Case& c : cases) {
        ShopState state = Unlocked(c.highest);
        state.videoAvailable = c.video;
        state.freeCarAllowed = c.allowed;
        ShopLook look = PlanShopRows(state);
        EXPECT_EQ(look.freeCarRow, c.freeRow) << "highest " << c.highest;
        EXPECT_EQ(look.badge, c.shown) << "highest " << c.highest;
        int offered = 0;
        for (const auto& row : look.rows) offered += row.freeCar;
        EXPECT_EQ(offered, c.shown ? 1 : 0);
        EXPECT_EQ(look.rows[static_cast<size_t>(c.freeRow)].freeCar, c.shown);
    }
}

TEST(ShopRows, TheHighestRowSoldIsKeptWithinTheRows) {
    EXPECT_EQ(game::HighestBuyableRow(2, 4, 30), 0);
    EXPECT_EQ(game::HighestBuyableRow(10, 4, 30), 6);
    EXPECT_EQ(game::HighestBuyableRow(40, 4, 30), 30) << "one past the last row: callers clamp";
}

}  // namespace
