#include "app/simulator/bot.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace app::simulator {
namespace {

// Frames between looks: right after a purchase (more may be affordable), while something moves
// (a merge takes about 48 frames), and at most while nothing can be done.
constexpr int kAfterPurchase = 1;
// One drag a turn, then a fresh look: a drag takes 20 frames, and a merge may bring a popup up.
constexpr int kAfterDrag = 1;
constexpr int kWhileBusy = 12;
constexpr int kAfterRecall = 40;  // the recall button fades out over the car before it may be picked up
// A bought car glides from its button to its spot, under the buttons on the way: it is picked up
// once it has about arrived.
constexpr int kLandingFrames = 24;
constexpr int kLongestWait = 300;
// The rating prompt's thanks stay on screen a second after the answer, then the panel shrinks away;
// until then it takes every press.
constexpr int kAfterRatingPrompt = 80;
constexpr int kPanelOpens = 15;      // a quarter of a second before its buttons take presses
constexpr int kWheelTurns = 30;      // a spin takes a few seconds
constexpr int kMostWheelTurns = 60;  // for one spin, bonus included, before the wheel is given up
constexpr int kMostShopTurns = 20;
constexpr int kCardsTurn = 120;  // the picked card turns over, then the other one
constexpr int kMostFlipTurns = 10;
constexpr int kGrownChest = 1;     // the chest's step worth a tap: the bigger of the shipped two
constexpr int kShopRowsBelow = 2;  // cheaper cars than that only fill the grid

constexpr const char* kCardFlip = "FanPaiPopupController";
constexpr const char* kEarnings = "IdleEarningsPopupController";

std::string Spot(int index) {
    return "spot:" + std::to_string(index);
}

bool Covered(const CommandResult& result) {
    return result.error && result.text.find("advert covers") != std::string::npos;
}

struct Cars {
    std::map<int, std::vector<int>, std::greater<>> parked;  // level -> spots, highest level first
    std::map<int, std::vector<int>> racing;                  // level -> spots
    bool anyMerging = false;
};

// Cars that can be picked up (parked, unwrapped, not in a merge) and those lapping.
Cars Sort(const GameView& view) {
    Cars cars;
    for (const SpotView& spot : view.spots) {
        if (!spot.car) continue;
        const CarView& car = *spot.car;
        if (car.merging) cars.anyMerging = true;
        if (car.merging || car.wrapped) continue;
        (car.racing ? cars.racing[car.level] : cars.parked[car.level]).push_back(spot.index);
    }
    return cars;
}

}  // namespace

CommandResult Bot::Act(BotCommands& game, const std::string& line) {
    CommandResult result = game.Do(line);
    if (Covered(result) && EndAdvert(game)) result = game.Do(line);
    if (result.error) ++refused_;
    return result;
}

bool Bot::EndAdvert(BotCommands& game) {
    const nlohmann::json ads = nlohmann::json::parse(game.Do("ads").text, nullptr, false);
    if (!ads.is_object() || !ads.contains("advert") || !ads["advert"].is_object()) return false;
    const bool rewarded = ads["advert"].value("kind", "") == "rewarded";
    const bool watch = !rewarded || WatchesVideos();
    if (game.Do(watch ? "ad watch" : "ad skip").error) return false;
    if (rewarded && watch) ++videosWatched_;
    return true;
}

bool Bot::Recall(BotCommands& game, int spot) {
    recalled_ = !Act(game, "tap recall:" + std::to_string(spot)).error;
    return recalled_;
}

bool Bot::VideoReady(BotCommands& game) {
    const nlohmann::json ads = nlohmann::json::parse(game.Do("ads").text, nullptr, false);
    return ads.is_object() && ads.value("ready", false) && ads.contains("advert") && ads["advert"].is_null();
}

int Bot::PlayTurn(const GameView& view, BotCommands& game, bool leavingSoon) {
    landingFrames_ = std::max(landingFrames_ - lastWait_, 0);
    lastWait_ = Turn(view, game, leavingSoon);
    return lastWait_;
}

int Bot::Turn(const GameView& view, BotCommands& game, bool leavingSoon) {
    recalled_ = false;
    if (view.wheel.open && !wheelStuck_) return PlayWheel(view, game);
    wheelTurns_ = 0;
    // The shop is played while nothing covers it (a purchase may bring the upgrade offer over it).
    if (view.shop.open && shopTurns_ < kMostShopTurns && !view.popups.empty() &&
        view.popups.back() == "ShopPopupController")
        return PlayShop(view, game);
    shopTurns_ = 0;
    if (view.TopPopup() != kCardFlip) {
        flipTurns_ = 0;
        flipVideoAsked_ = false;
    }
    if (view.popups.empty()) {
        popupSeen_.clear();
    } else if (view.popups.back() != popupSeen_) {
        popupSeen_ = view.popups.back();  // answered once it has come up, as a player would
        return kPanelOpens;
    } else if (view.TopPopup() == kCardFlip && flipTurns_ < kMostFlipTurns) {
        return PlayCardFlip(view, game);
    } else if (AnswerPopup(view, game)) {
        return view.popups.back() == "ImprovedRateUsPrompt" ? kAfterRatingPrompt : kWhileBusy;
    }
    if (view.tutorialRunning) return PlayTutorial(view, game);
    // A car just bought glides to its spot over the others: nothing is picked up until it is home.
    const bool settled = landingFrames_ == 0;
    if (leavingSoon) {
        if (!settled) return landingFrames_;
        return Race(view, game, false) ? kWhileBusy : 60;
    }
    bool acted = false;
    // One crate or gift at a time: a crate opens the card flip over everything.
    for (const SpotView& spot : view.spots)
        if (settled && spot.car && spot.car->wrapped && !spot.car->merging &&
            !Act(game, "tap " + Spot(spot.index)).error)
            return kPanelOpens;
    // The gold truck pays each tap while it drives; the grown chest pays into the earnings popup.
    if (view.trucksInPlay > 0) acted |= !Act(game, "tap truck").error;
    if (view.chest && *view.chest >= kGrownChest && view.popups.empty() && !Act(game, "tap chest").error)
        return kPanelOpens;
    if (settled && Merge(view, game)) return recalled_ ? kAfterRecall : kAfterDrag;
    // Before racing: a racer called back to be sold must not be sent out again.
    if (BuyOrSell(view, game, settled)) return kAfterPurchase;
    if (settled && Race(view, game, true)) return recalled_ ? kAfterRecall : kAfterDrag;
    if (WatchesVideos()) acted |= PlayVideos(view, game);
    if (recalled_) return kAfterRecall;
    if (acted || Sort(view).anyMerging) return kWhileBusy;
    if (!settled) return landingFrames_;
    if (view.wheel.present && view.wheel.stock > 0 && view.popups.empty() && !wheelStuck_ &&
        !Act(game, "tap spinner").error)
        return kPanelOpens;
    // Nothing to do until the best car is affordable: look again about when it is.
    const double missing = view.bestCarPrice - view.Money();
    if (missing > 0 && view.incomePerSecond > 0)
        return static_cast<int>(std::clamp(std::ceil(missing / view.incomePerSecond * 60) + 1, 1.0,
                                           static_cast<double>(kLongestWait)));
    return 60;
}

int Bot::PlayTutorial(const GameView& view, BotCommands& game) {
    const std::string& stage = view.tutorialStage;
    if (stage == "Buy") {
        if (!view.CanAffordBestCar()) return 60;
        Act(game, "tap buy");
        return kWhileBusy;
    }
    // The step moves on once the merge or the start is over.
    if (stage == "Merge") {
        Act(game, "drag spot:1 spot:0");
        return 60;
    }
    if (stage == "Race") {
        Act(game, "drag spot:0 start");
        return 60;
    }
    // The recall is taken once the car has earned its first money.
    if (stage == "Recall" && view.lifetime > 0) Act(game, "tap recall:0");
    return 60;
}

int Bot::PlayWheel(const GameView& view, BotCommands& game) {
    const WheelView& wheel = view.wheel;
    if (++wheelTurns_ > kMostWheelTurns) {
        wheelStuck_ = true;
        Act(game, "tap close");
        return kPanelOpens;
    }
    if (wheel.spinning) return kWheelTurns;
    if (wheel.result) {
        if (WatchesVideos() && wheel.bonusOffered && !bonusAsked_) {
            bonusAsked_ = true;
            if (!Act(game, "tap spin-bonus").error) EndAdvert(game);
            return kWheelTurns;
        }
        if (!Act(game, "tap spin-collect").error) {
            wheelPaid_ += *wheel.result * view.bestCarPrice / 10;
            bonusAsked_ = false;
            wheelTurns_ = 0;  // each spin has its own turns: a full stock takes longer than one
        }
        return kPanelOpens;
    }
    Act(game, wheel.stock > 0 ? "tap spin" : "tap close");
    return wheel.stock > 0 ? kWheelTurns : kPanelOpens;
}

int Bot::PlayCardFlip(const GameView& view, BotCommands& game) {
    ++flipTurns_;
    const CardFlipView& flip = view.cardFlip;
    if (!flip.picked) {
        Act(game, "tap card:0");
        return kCardsTurn;
    }
    // The other card's better car for a video, once; else the picked card's car.
    if (WatchesVideos() && !flipVideoAsked_ && flip.video > flip.normal) {
        flipVideoAsked_ = true;
        if (!Act(game, "tap video").error) {
            EndAdvert(game);
            return kWhileBusy;
        }
    }
    Act(game, "tap collect");
    return kWhileBusy;
}

bool Bot::AnswerPopup(const GameView& view, BotCommands& game) {
    const std::string& popup = view.popups.back();
    // Closing is what every popup offers; the earnings popup is collected.
    std::vector<std::string> buttons{"close", "collect"};
    if (popup == kEarnings) std::swap(buttons[0], buttons[1]);
    if (WatchesVideos() && !popupsWithoutVideo_.count(popup)) buttons.insert(buttons.begin(), "video");
    for (const std::string& button : buttons) {
        const CommandResult pressed = game.Do("tap " + button);
        if (pressed.error) {
            if (button == "video" && pressed.text.find("has no video button") != std::string::npos)
                popupsWithoutVideo_.insert(popup);
            continue;
        }
        // A closing may bring an interstitial, which is sat through before anything else is pressed.
        const bool advert = EndAdvert(game);
        if (button == "video" && !advert) popupsWithoutVideo_.insert(popup);
        return true;
    }
    ++refused_;
    return false;
}

bool Bot::PlayVideos(const GameView& view, BotCommands& game) {
    // The speed-up while it is off, and its extension whenever the button offers it.
    if (view.speedUpRunning && !view.speedUpExtension) return false;
    if (!view.speedUpExtension && !VideoReady(game)) return false;
    if (Act(game, "tap speedup").error) return false;
    EndAdvert(game);
    return true;
}

bool Bot::Merge(const GameView& view, BotCommands& game) {
    Cars cars = Sort(view);
    for (auto& [level, spots] : cars.parked) {
        if (level >= levelCount_ - 1) continue;
        for (size_t i = 0; i + 1 < spots.size(); i += 2)
            if (!Act(game, "drag " + Spot(spots[i]) + " " + Spot(spots[i + 1])).error) return true;
    }
    // A parked car with the same level as a racer: the racer comes back to merge with it.
    for (auto& [level, spots] : cars.parked) {
        auto racer = cars.racing.find(level);
        if (level < levelCount_ - 1 && racer != cars.racing.end()) return Recall(game, racer->second.front());
    }
    return false;
}

bool Bot::Race(const GameView& view, BotCommands& game, bool swap) {
    Cars cars = Sort(view);
    const int places = view.trackMax - view.trackCurrent;
    if (places > 0)
        for (auto& [level, spots] : cars.parked)
            for (int spot : spots)
                if (!Act(game, "drag " + Spot(spot) + " start").error) return true;
    // The track is full: a better parked car takes the place of the slowest racer.
    if (swap && !recalled_ && places <= 0 && !cars.parked.empty() && !cars.racing.empty() &&
        cars.parked.begin()->first > cars.racing.begin()->first)
        return Recall(game, cars.racing.begin()->second.front());
    return false;
}

int Bot::ShopRow(const GameView& view) const {
    if (strategy_ == Strategy::Saver || !view.shop.present || view.FreeSpot() < 0) return -1;
    const int best = std::min(view.bestCarLevel, static_cast<int>(view.shop.prices.size()) - 1);
    for (int row = best; row >= 0 && row >= view.bestCarLevel - kShopRowsBelow; --row)
        if (view.shop.prices[static_cast<size_t>(row)] <= view.Money()) return row;
    return -1;
}

int Bot::PlayShop(const GameView& view, BotCommands& game) {
    ++shopTurns_;
    if (WatchesVideos() && view.freeCarAvailable && view.shop.freeRow >= 0 && view.FreeSpot() >= 0 &&
        !Act(game, "tap video").error) {
        EndAdvert(game);
        return kWhileBusy;
    }
    if (const int row = ShopRow(view); row >= 0 && !Act(game, "tap shop-buy:" + std::to_string(row)).error) {
        landingFrames_ = kLandingFrames;
        return kAfterPurchase;
    }
    Act(game, "tap close");
    shopTurns_ = 0;
    return kWhileBusy;
}

bool Bot::BuyOrSell(const GameView& view, BotCommands& game, bool canSell) {
    // A cheaper car from the shop, or the shop's free car for a video.
    const bool freeCar =
        WatchesVideos() && view.freeCarAvailable && view.shop.freeRow >= 0 && view.FreeSpot() >= 0;
    if ((freeCar || (!view.CanAffordBestCar() && ShopRow(view) >= 0)) && !Act(game, "tap shop").error) {
        EndAdvert(game);  // the shop's opening may show an interstitial
        return true;
    }
    if (!view.CanAffordBestCar()) return false;
    if (view.FreeSpot() >= 0) {
        if (Act(game, "tap buy").error) return false;
        landingFrames_ = kLandingFrames;
        return true;
    }
    if (!canSell) return false;
    // Full: the worst car below the level on sale goes, parked first (a racer is called back).
    Cars cars = Sort(view);
    auto lowest = [&](const auto& byLevel, int& spot) {
        int best = view.bestCarLevel;
        for (auto& [level, spots] : byLevel)
            if (level < best) {
                best = level;
                spot = spots.front();
            }
        return best;
    };
    int parkedSpot = -1;
    int racingSpot = -1;
    const int parkedLevel = lowest(cars.parked, parkedSpot);
    const int racingLevel = lowest(cars.racing, racingSpot);
    if (parkedSpot >= 0 && parkedLevel <= racingLevel)
        return !Act(game, "drag " + Spot(parkedSpot) + " sell").error;
    if (racingSpot >= 0) Recall(game, racingSpot);
    return false;
}

}  // namespace app::simulator
