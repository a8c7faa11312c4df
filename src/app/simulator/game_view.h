#pragma once
// What the bot sees of the game: the protocol's `state` answer read into plain fields. Amounts
// are doubles, which hold every balance an area reaches (far beyond 10^100) closely enough to
// decide and to plot with.
#include <optional>
#include <string>
#include <vector>

namespace app::simulator {

struct CarView {
    int level = 0;
    bool racing = false;
    bool wrapped = false;
    bool merging = false;
};

struct SpotView {
    int index = 0;
    bool unlocked = false;
    std::optional<CarView> car;
};

// The lucky wheel of the spinner panel.
struct WheelView {
    bool present = false;
    bool open = false;
    int stock = 0;
    bool spinning = false;
    std::optional<double> result;  // the points the collect button offers
    bool bonusOffered = false;
};

// The car shop: each row's price (one per car level) and whether it offers the free car.
struct ShopView {
    bool present = false;
    bool open = false;
    std::vector<double> prices;
    int freeRow = -1;
};

// The card flip a tapped crate opens.
struct CardFlipView {
    bool open = false;
    int normal = 0;  // the car level on the picked card
    int video = 0;   // on the other one, for a video
    std::optional<int> picked;
};

// The earnings popup, open now or last.
struct EarningsView {
    bool open = false;
    bool idle = false;  // for the time away, not a chest's coins
    double amount = 0;  // before any doubling
    bool doubled = false;
};

struct GameView {
    double balance = 0;
    double pending = 0;
    double lifetime = 0;
    double incomePerSecond = 0;
    int level = 1;
    int carsOwned = 0;
    int highestCarLevel = 0;
    int bestCarLevel = 0;
    double bestCarPrice = 0;
    int uiIsOpen = 0;
    bool speedUpRunning = false;
    bool speedUpExtension = false;    // the speed-up button offers the extension now
    bool freeCarAvailable = false;    // the shop's free car may be had
    std::vector<std::string> popups;  // topmost last
    int trackMax = 0;
    int trackCurrent = 0;
    int racers = 0;
    std::vector<SpotView> spots;
    bool tutorialRunning = false;
    std::string tutorialStage;  // Buy, Merge, Race, Recall or Free
    WheelView wheel;
    ShopView shop;
    CardFlipView cardFlip;
    EarningsView earnings;
    int trucksInPlay = 0;      // gold trucks on the track that still pay a tap
    std::optional<int> chest;  // the chest's step, while one is shown
    std::vector<bool> areas;   // per area, whether it is unlocked

    // The popup on top, or empty.
    const std::string& TopPopup() const;

    // What may be spent now: the balance and what is still counting into it.
    double Money() const { return balance + pending; }
    bool CanAffordBestCar() const { return Money() >= bestCarPrice; }
    // The first open spot without a car, or -1.
    int FreeSpot() const;
};

// Throws std::runtime_error when the answer is not a state object.
GameView ReadGameView(const std::string& stateJson);
// The shop of an answer with its `shop` key (`peek shop`), into `view`.
void ReadShopView(const std::string& shopJson, GameView& view);

// The {"m","e"} form of an amount as a double.
double AmountOf(double mantissa, double exponent);

}  // namespace app::simulator
