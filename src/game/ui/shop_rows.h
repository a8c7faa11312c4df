#pragma once
// How the shop's rows look for a given state of the game: which cars show in colour, which rows
// the overlay with the level still to unlock covers, which can be bought now, which carry the
// discount badge, and where the free car for a video is offered. A plain calculation, so the
// rules are checked apart from the rows on screen.
#include <string>
#include <vector>

namespace game {

// What the rows depend on; one entry per row (row = car level) in each list.
struct ShopState {
    int carsBelowHighestLevel = 4;
    std::vector<bool> unlocked;       // the level has been unlocked
    std::vector<bool> affordable;     // the balance and the pending amount pay the row's price
    std::vector<int> discountCounts;  // the level's discount counter
    bool videoAvailable = false;      // a rewarded video is ready
    bool freeCarAllowed = false;      // the free car's cooldown has run out
};

struct ShopRowLook {
    bool unlocked = false;  // the car shows in colour (a locked row is black)
    bool covered = false;   // the overlay with the level to unlock covers the row
    bool buyable = false;   // the buy button takes a press
    bool discount = false;  // the discount badge shows
    bool freeCar = false;   // the free-car video button shows
};

struct ShopLook {
    std::vector<ShopRowLook> rows;
    int lastBuyableRow = 0;
    int freeCarRow = 0;  // where the free car is offered (two below the last buyable row)
    bool badge = false;  // the free-car badge shows (on the shop button)
};

ShopLook PlanShopRows(const ShopState& state);

// The highest row the shop sells: `carsBelowHighestLevel` under the highest unlocked level, kept
// within 0 … `rowCount` (so it can be one past the last row; callers that need a level clamp).
int HighestBuyableRow(int highestUnlockedLevel, int carsBelowHighestLevel, int rowCount);

// The badge's text: "-10%" for any positive counter, as every discount takes ten per cent.
std::string DiscountBadgeText(int discountCount);

// What the overlay of `row` shows: the car of the level to unlock and that level as the player
// counts it, or the last car and "?" where that level lies beyond the catalogue.
struct ShopOverlay {
    int carLevel = 0;
    std::string text;
};
ShopOverlay OverlayOf(int row, int levelCount);

}  // namespace game
