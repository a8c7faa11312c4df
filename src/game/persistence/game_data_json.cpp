// The save record's file form.
#include <set>

#include "game/persistence/game_data.h"
#include "game/persistence/json_date_time.h"
#include "game/persistence/json_members.h"
#include "game/persistence/save_file_error.h"

namespace game {
namespace {

using json_members::Json;
using json_members::ObjectReader;

// An empty list is written as [] and not as null.
Json IntList(const std::vector<std::int32_t>& list) {
    Json array = Json::array();
    for (std::int32_t entry : list) array.push_back(entry);
    return array;
}

// The car part is written for an empty spot too, with its defaults; level 0 is a real catalogue
// level, so hasCar is what tells an empty spot from one with such a car.
Json SpotJson(const GameData::ParkingSpotData& spot) {
    Json car = Json::object();
    car["carLevel"] = spot.carData.carLevel;
    car["isRacing"] = spot.carData.isRacing;
    car["isWrapped"] = spot.carData.isWrapped;
    Json entry = Json::object();
    entry["spotId"] = spot.spotId;
    entry["isActive"] = spot.isActive;
    entry["hasCar"] = spot.hasCar;
    entry["currentCar"] = nullptr;
    entry["carData"] = std::move(car);
    return entry;
}

// Special cars carry negative levels, catalogue cars count up from 0.
constexpr std::int32_t kCarLevelBound = static_cast<std::int32_t>(GameData::kMaxCarLevels);

GameData::ParkingSpotData ReadSpot(const Json& value, const std::string& path) {
    const ObjectReader spot(value, path);
    GameData::ParkingSpotData entry;
    // Ids run from 0 to 999 here; whether this scene's grid has the spot is left to
    // CheckFitsScene.
    spot.Read("spotId", entry.spotId, 0, static_cast<std::int32_t>(GameData::kMaxParkingSpots) - 1);
    spot.Read("isActive", entry.isActive);
    spot.Read("hasCar", entry.hasCar);
    // "currentCar" carries nothing a file can give back: whatever is there is passed over.
    if (const Json* car = spot.Find("carData"); car != nullptr && !car->is_null()) {
        // A missing or null carData skips this block and leaves level 0, not racing and not
        // wrapped.
        const ObjectReader carData(*car, spot.PathOf("carData"));
        // Accepts -999 to 999. This is a bound against damage; CheckFitsScene compares the cars on
        // open spots with the real number of levels and special cars.
        carData.Read("carLevel", entry.carData.carLevel, -kCarLevelBound + 1, kCarLevelBound - 1);
        carData.Read("isRacing", entry.carData.isRacing);
        carData.Read("isWrapped", entry.carData.isWrapped);
    }
    return entry;
}

// The record keeps the stamp as text, so the parsed moment is thrown away: parsing here makes a
// bad stamp refuse the file instead of surfacing when the time is used. Empty text stands for null
// and passes.
void CheckTimeStamp(const std::string& text, const char* name) {
    if (text.empty()) return;
    try {
        JsonDateTime::FromJsonText(text);
    } catch (const SaveFileError& error) {
        throw SaveFileError(std::string("the member \"") + name + "\" is no time stamp: " + error.what());
    }
}

}  // namespace

// A member added here needs its Read in FromJsonText as well, or its value is lost at the next
// load. The working members time, totalCurrencyPerSecond and raceCounter are left out.
std::string ToJsonText(const GameData& data) {
    Json document = Json::object();
    document["areaUnlocked"] = data.areaUnlocked;
    document["carsPurchased"] = data.carsPurchased;
    document["watchedTutorial"] = data.watchedTutorial;
    document["timeString"] = data.timeString.empty() ? Json(nullptr) : Json(data.timeString);
    // SetAllData does not refresh this legacy balance or lifetimeEarnings below, so both go back
    // out with the values the record already holds.
    document["currentCurrency"] = data.currentCurrency;
    document["currentCurrencyVal"] = data.currentCurrencyVal;
    document["currentCurrencyExp"] = data.currentCurrencyExp;
    document["currentLevel"] = data.currentLevel;
    document["currentExperience"] = data.currentExperience;
    document["currentCarsOwned"] = data.currentCarsOwned;
    document["maxCarsOnTrack"] = data.maxCarsOnTrack;
    document["highestCarLevel"] = data.highestCarLevel;
    document["hypermodeDurationLeft"] = json_members::FloatJson(data.hypermodeDurationLeft);
    document["upgradesShown"] = data.upgradesShown;
    document["lifetimeEarnings"] = data.lifetimeEarnings;
    document["lifetimeEarningsVal"] = data.lifetimeEarningsVal;
    document["lifetimeEarningsExp"] = data.lifetimeEarningsExp;
    document["freeCarAdCooldown"] = json_members::FloatJson(data.freeCarAdCooldown);
    document["freeSpinCooldown"] = json_members::FloatJson(data.freeSpinCooldown);
    document["isVip"] = data.isVip;
    document["is10Discount"] = data.is10Discount;
    document["is20Discount"] = data.is20Discount;
    document["is50Discount"] = data.is50Discount;
    document["isVIPDiscount"] = data.isVIPDiscount;
    document["VIPDiscountTimeString"] =
        data.VIPDiscountTimeString.empty() ? Json(nullptr) : Json(data.VIPDiscountTimeString);
    document["discountCars"] = IntList(data.discountCars);
    Json spots = Json::array();
    for (const auto& spot : data.parkingSpotsData) spots.push_back(SpotJson(spot));
    document["parkingSpotsData"] = std::move(spots);
    document["carsBought"] = IntList(data.carsBought);
    return json_members::Dump(document, 4);
}

void FromJsonText(std::string_view text, GameData& data) {
    const Json document = json_members::ParseObject(text);
    const ObjectReader file(document, {});
    // Filling a fresh record gives missing members their defaults, such as level 1 and a balance
    // of 1000, instead of what data held before.
    GameData read;
    file.Read("areaUnlocked", read.areaUnlocked);
    file.Read("carsPurchased", read.carsPurchased);
    file.Read("watchedTutorial", read.watchedTutorial);
    file.Read("timeString", read.timeString);
    file.Read("currentCurrency", read.currentCurrency);
    file.Read("currentCurrencyVal", read.currentCurrencyVal);
    file.Read("currentCurrencyExp", read.currentCurrencyExp);
    file.Read("currentLevel", read.currentLevel, 0, GameData::kMaxPlayerLevel);
    file.Read("currentExperience", read.currentExperience);
    file.Read("currentCarsOwned", read.currentCarsOwned);
    file.Read("maxCarsOnTrack", read.maxCarsOnTrack, 0, GameData::kMaxCarsOnTrack);
    // LoadGeneral unlocks the levels up to this one in a loop, so the cap of 999 also limits that
    // work.
    file.Read("highestCarLevel", read.highestCarLevel, 0, kCarLevelBound - 1);
    file.Read("hypermodeDurationLeft", read.hypermodeDurationLeft);
    file.Read("upgradesShown", read.upgradesShown);
    file.Read("lifetimeEarnings", read.lifetimeEarnings);
    file.Read("lifetimeEarningsVal", read.lifetimeEarningsVal);
    file.Read("lifetimeEarningsExp", read.lifetimeEarningsExp);
    file.Read("freeCarAdCooldown", read.freeCarAdCooldown);
    file.Read("freeSpinCooldown", read.freeSpinCooldown);
    file.Read("isVip", read.isVip);
    file.Read("is10Discount", read.is10Discount);
    file.Read("is20Discount", read.is20Discount);
    file.Read("is50Discount", read.is50Discount);
    file.Read("isVIPDiscount", read.isVIPDiscount);
    file.Read("VIPDiscountTimeString", read.VIPDiscountTimeString);
    const auto readInt = [](const Json& value, const std::string& path) {
        return json_members::AsInt32(value, path);
    };
    // A length other than the catalogue's is accepted up to 1000 entries; LoadGeneral later cuts
    // the list or pads it with zeros.
    file.ReadList("discountCars", read.discountCars, GameData::kMaxCarLevels, readInt);
    file.ReadList("parkingSpotsData", read.parkingSpotsData, GameData::kMaxParkingSpots, ReadSpot);
    file.ReadList("carsBought", read.carsBought, GameData::kMaxCarLevels, readInt);

    // The stamps were read as plain strings above, so their content is checked now, before data is
    // replaced.
    CheckTimeStamp(read.timeString, "timeString");
    CheckTimeStamp(read.VIPDiscountTimeString, "VIPDiscountTimeString");
    // Two entries for one spot would put two cars on it.
    std::set<std::int32_t> spotIds;
    for (const auto& spot : read.parkingSpotsData) {
        // Ids 3, 5, 3 throw at the third entry. Closed spots count too, and an entry without a
        // spotId has id 0, so two of those clash.
        if (!spotIds.insert(spot.spotId).second) {
            throw SaveFileError("the parking spot " + std::to_string(spot.spotId) + " is listed twice");
        }
    }
    // The one place where data changes; a check that can throw has to stay above it.
    data = std::move(read);
}

}  // namespace game
