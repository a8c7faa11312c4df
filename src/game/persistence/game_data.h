#pragma once
// The save record of an area: a snapshot of the wallet, level, unlocked cars, counters, boosts and
// every parking spot, taken just before each save and pushed back into the game after a load. Its
// file form is one indented JSON object of the members below, in this order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/value.h"
#include "platform/date_time.h"

namespace game {

class Car;
class DataController;

// Where a credited lump of currency came from; the earnings popup picks its doubler and reports by it.
enum class EarningType : std::int32_t { Idle = 0, Chest = 1 };

class GameData {
  public:
    struct CarData {
        std::int32_t carLevel = 0;
        bool isRacing = false;
        bool isWrapped = false;
    };

    struct ParkingSpotData {
        std::int32_t spotId = 0;
        bool isActive = false;
        bool hasCar = false;
        // The live car at the capture; written as null and never read back.
        engine::Ref<Car> currentCar;
        CarData carData;
    };

    // The moment of the current capture or restore (not written; `timeString` is). The store stamps it
    // when it makes the record.
    platform::DateTime time;
    bool areaUnlocked = false;
    std::int32_t carsPurchased = 0;
    std::int32_t watchedTutorial = 0;
    std::string timeString;            // JSON text of a JsonDateTime; empty stands for the file's null
    std::int32_t currentCurrency = 0;  // legacy balance, read only as a fallback
    double currentCurrencyVal = 1000;
    std::int64_t currentCurrencyExp = 0;
    std::int32_t currentLevel = 1;
    std::int32_t currentExperience = 0;
    std::int32_t currentCarsOwned = 0;
    std::int32_t maxCarsOnTrack = 1;
    std::int32_t highestCarLevel = 0;
    float hypermodeDurationLeft = 0;
    std::int32_t upgradesShown = 0;
    std::int32_t lifetimeEarnings = 0;  // legacy, read only as a fallback
    double lifetimeEarningsVal = 0;
    std::int64_t lifetimeEarningsExp = 0;
    float freeCarAdCooldown = 0;
    float freeSpinCooldown = 0;
    bool isVip = false;
    bool is10Discount = false;
    bool is20Discount = false;
    bool is50Discount = false;
    bool isVIPDiscount = false;
    std::string VIPDiscountTimeString;
    std::vector<std::int32_t> discountCars;
    std::vector<ParkingSpotData> parkingSpotsData;
    std::vector<std::int32_t> carsBought;
    Value totalCurrencyPerSecond;  // working total for the idle earnings, not written
    std::int32_t raceCounter = 0;  // working counter of the restore, not written

    // Takes the live game into the record: wallet, level, counters, boosts, flags and every spot, and
    // stamps it with now. Fields of a piece the scene lacks keep what the record has.
    void SetAllData();
    // Puts the record back into the game as the scene starts (no level-up or merge effects while the
    // store loads): open spots, cars and crates on their spots, up to ten racers rejoining the track
    // 0.125 s later at a random race point, then the wallet, level, counters and flags, with the
    // speed-up time and free spin cooldown moved by the time since the save. The store runs the
    // racers' delayed start and keeps their spots in its `racerIDs`.
    void LoadAllData(DataController& store);
    // Throws SaveFileError when the record cannot belong to this scene: a car level outside the
    // catalogue, or a spot the grid does not have.
    void CheckFitsScene() const;
    // What depends on the time away, on a record just read again as the app comes back: the speed-up
    // runs out and the free car comes nearer by the time since the save, and the time away is paid
    // (from the area log once the area manager runs, else from the time of the save).
    void LoadOnlyTime();
    // The area log's way: the area on screen is paid for the time since it was last on screen.
    void PrestigeEarningsCheck();
    // The last save's way: whole minutes since `prev`, at the income of the cars racing at the save.
    void CalculateIdleEarnings(platform::DateTime prev);
    // The income per second the last save's way pays at: the racers the restore sends back to the
    // track (still on their way there), or the cars racing now.
    Value GetTotalCurrencyPerSecond();
    void CalculateActiveEarningsSeconds(double secondsEarned, Value currencyPerSecond, float hyperModeTime);
    void CalculateIdleEarningsSeconds(double secondsEarned, Value currencyPerSecond);

    // Credits a lump of currency to the balance and the lifetime earnings and shows it.
    static void RewardCoin(Value value, EarningType earningType);

    // Bounds a file must keep to be taken as a save of this game rather than damage.
    static constexpr std::size_t kMaxParkingSpots = 1000;
    static constexpr std::size_t kMaxCarLevels = 1000;
    static constexpr std::int32_t kMaxPlayerLevel = 100'000;
    static constexpr std::int32_t kMaxCarsOnTrack = 1000;
};

// The file form: indented JSON, members in declaration order, time stamps as JSON text in strings.
std::string ToJsonText(const GameData& data);
// Replaces `data` with the record the text holds; a member missing from the text is at its default (a
// missing list is empty). Text that is not JSON, a member of the wrong type or a value out of bounds
// (spot ids, levels, list lengths, time stamps) throws SaveFileError naming the member and leaves
// `data` as it was, so a damaged file is never half-applied.
void FromJsonText(std::string_view text, GameData& data);

}  // namespace game
