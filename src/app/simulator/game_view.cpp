/*
 * Parses the game's JSON answers into a GameView, the plain snapshot the bot decides on.
 * ReadGameView builds a fresh view from a whole state answer, section by section; most sections
 * are optional and leave the view's defaults when they are absent. ReadShopView updates only the
 * shop of a view that was already read, through the same shop reader. Amounts arrive as a mantissa
 * and a power of ten and become doubles here.
 */
#include "app/simulator/game_view.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace app::simulator {
namespace {

using Json = nlohmann::json;

// Anything but an object, such as null, counts as zero; {"m": 1.5, "e": 6} gives 1500000.
double Amount(const Json& value) {
    if (!value.is_object()) return 0;
    return AmountOf(value.value("m", 0.0), value.value("e", 0.0));
}

// Without a shop object the view keeps the shop it had, so an answer lacking one erases nothing.
void ReadShop(const Json& state, GameView& view) {
    const auto shop = state.find("shop");
    if (shop == state.end() || !shop->is_object()) return;
    // The view may hold an earlier shop: starting afresh keeps old prices from piling up and sets
    // freeRow back to -1.
    view.shop = {};
    view.shop.present = true;
    view.shop.open = shop->value("open", false);
    if (const auto rows = shop->find("rows"); rows != shop->end() && rows->is_array())
        for (const Json& row : *rows) {
            // Read before the price is pushed, so the size is this row's own index. With several
            // free rows the last one wins.
            if (row.value("free", false)) view.shop.freeRow = static_cast<int>(view.shop.prices.size());
            view.shop.prices.push_back(Amount(row["price"]));
        }
}

}  // namespace

// Text that does not parse yields a discarded value instead of an exception; it is no object, so
// the view stays as it was.
void ReadShopView(const std::string& shopJson, GameView& view) {
    const Json state = Json::parse(shopJson, nullptr, false);
    if (state.is_object()) ReadShop(state, view);
}

// AmountOf(2.5, 3) is 2500. A result beyond the range of a double, about 1.8e308, becomes
// infinity.
double AmountOf(double mantissa, double exponent) {
    return mantissa * std::pow(10.0, exponent);
}

// The empty name is static so that the returned reference outlives the call; otherwise the
// reference points into popups and holds only until that list changes.
const std::string& GameView::TopPopup() const {
    static const std::string kNone;
    return popups.empty() ? kNone : popups.back();
}

// Answers the game's own index of the spot, which need not be its position in the list.
int GameView::FreeSpot() const {
    for (const SpotView& spot : spots)
        if (spot.unlocked && !spot.car) return spot.index;
    return -1;
}

GameView ReadGameView(const std::string& stateJson) {
    const Json state = Json::parse(stateJson, nullptr, false);
    // Parsing does not throw, so bad text is caught here too. The balance key tells a state from
    // other JSON objects, and the message quotes at most 200 characters of the answer.
    if (!state.is_object() || !state.contains("balance"))
        throw std::runtime_error("the game answered state with: " + stateJson.substr(0, 200));
    GameView view;
    view.balance = Amount(state["balance"]);
    view.pending = Amount(state["pending"]);
    view.lifetime = Amount(state["lifetime"]);
    view.incomePerSecond = Amount(state["incomePerSecond"]);
    view.level = state.value("level", 1);
    view.carsOwned = state.value("carsOwned", 0);
    view.highestCarLevel = state.value("highestCarLevel", 0);
    view.bestCarLevel = state.value("bestCarLevel", 0);
    view.bestCarPrice = Amount(state["bestCarPrice"]);
    view.uiIsOpen = state.value("uiIsOpen", 0);
    if (const auto hypermode = state.find("hypermode"); hypermode != state.end()) {
        view.speedUpRunning = hypermode->value("running", false);
        view.speedUpExtension = hypermode->value("extension", false);
    }
    if (const auto freeCar = state.find("freeCar"); freeCar != state.end())
        view.freeCarAvailable = freeCar->value("available", false);
    ReadShop(state, view);
    if (const auto popups = state.find("popups"); popups != state.end() && popups->is_array())
        for (const Json& name : *popups)
            if (name.is_string()) view.popups.push_back(name.get<std::string>());
    if (const auto track = state.find("track"); track != state.end()) {
        view.trackMax = track->value("max", 0);
        view.trackCurrent = track->value("current", 0);
        view.racers = track->value("racers", 0);
    }
    if (const auto spots = state.find("spots"); spots != state.end() && spots->is_array()) {
        for (const Json& entry : *spots) {
            SpotView spot;
            spot.index = entry.value("index", 0);
            spot.unlocked = entry.value("unlocked", false);
            // A null or missing car leaves the optional empty, which is how FreeSpot recognises a
            // free spot.
            if (const auto car = entry.find("car"); car != entry.end() && car->is_object())
                spot.car = CarView{car->value("level", 0), car->value("racing", false),
                                   car->value("wrapped", false), car->value("merging", false)};
            view.spots.push_back(spot);
        }
    }
    if (const auto tutorial = state.find("tutorial"); tutorial != state.end()) {
        view.tutorialRunning = tutorial->value("running", false);
        view.tutorialStage = tutorial->value("stage", "");
    }
    if (const auto spinner = state.find("spinner"); spinner != state.end() && spinner->is_object()) {
        WheelView& wheel = view.wheel;
        wheel.present = true;
        wheel.open = spinner->value("open", false);
        wheel.stock = spinner->value("stock", 0);
        wheel.spinning = spinner->value("spinning", false);
        // Only a number fills the result, so a wheel with nothing to collect stays distinct from
        // one that paid zero points.
        if (const auto result = spinner->find("result"); result != spinner->end() && result->is_number())
            wheel.result = result->get<double>();
        wheel.bonusOffered = spinner->value("bonusOffered", false);
    }
    if (const auto flip = state.find("cardFlip"); flip != state.end() && flip->is_object()) {
        view.cardFlip.open = flip->value("open", false);
        view.cardFlip.normal = flip->value("normal", 0);
        view.cardFlip.video = flip->value("video", 0);
        // Card 0 is a valid pick, so "none picked yet" has to be an empty optional and not a zero.
        if (const auto picked = flip->find("picked"); picked != flip->end() && picked->is_number_integer())
            view.cardFlip.picked = picked->get<int>();
    }
    if (const auto earnings = state.find("earnings"); earnings != state.end() && earnings->is_object()) {
        view.earnings.open = earnings->value("open", false);
        view.earnings.idle = earnings->value("type", "") == "Idle";
        view.earnings.amount = Amount((*earnings)["amount"]);
        view.earnings.doubled = earnings->value("doubled", false);
    }
    if (const auto rewards = state.find("rewards"); rewards != state.end() && rewards->is_object()) {
        // Trucks no longer alive stay in the list but are not counted.
        if (const auto trucks = rewards->find("trucks"); trucks != rewards->end() && trucks->is_array())
            for (const Json& truck : *trucks) view.trucksInPlay += truck.value("alive", false) ? 1 : 0;
        if (const auto chest = rewards->find("chest"); chest != rewards->end() && chest->is_number_integer())
            view.chest = chest->get<int>();
    }
    if (const auto areas = state.find("areas"); areas != state.end() && areas->is_array())
        for (const Json& area : *areas) view.areas.push_back(area.value("unlocked", false));
    return view;
}

}  // namespace app::simulator
