#pragma once
// The tuning and layout of one area, as its data file in assets/areas/ gives them: the car
// catalogue (prices, lap times, colours, pictures), the economy, the boosts, the parking grid and
// the track.
// Tuning the game is editing that file.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace scenes {

struct CarLevelData {
    double startPrice = 100;
    float lapSeconds = 6;
    engine::Color color;
    std::string isoSprite;
    std::string topSprite;
};

struct SpecialCarData {
    std::string isoSprite;
    std::string topSprite;
    float incomeMultiple = 1;
};

struct EconomyData {
    float priceMultiplier = 1.07f;
    float shopMultiplier = 1.15f;
    double carIncome = 50;
    float earningsPercentageIncrease = 10;
    int unlockCarLevel = 14;
    std::string unlockArea;  // the postcard of the area that level opens; empty where none follows
    float timeCapInMinutes = 480;
    float idleMultiplier = 0.01f;
};

// The boosts paid for by videos.
struct BoostsData {
    int hypermodeDuration = 60;   // seconds of speed-up a video grants
    float freeCarCooldown = 900;  // seconds of play between two free cars
};

// The gold truck that laps the track for a while and pays for each tap.
struct GoldTruckData {
    int health = 3;                // taps that pay before it is gone
    float earnPercentageMin = 10;  // the three taps pay this share of the price of the car four
    float earnPercentageMax = 50;  // levels below the best, drawn between the two
    float dissapearTimer = 10;     // seconds on the track, unless tapped away first
    float moveSpeedInSeconds = 3;  // seconds per lap
};

// The chest's steps: the wait for each (seconds), what each pays (seconds of the best car's laps)
// and its picture, one entry each per step. No steps: no chest.
struct ChestData {
    std::vector<int> refreshTimes{30, 60};
    std::vector<int> rewardMultips{30, 90};
    std::vector<std::string> sprites{"chest_0", "chest_1"};
};

// The rewards that turn up by themselves: crates, the gold truck and the chest.
struct RewardsData {
    int minTime = 30;  // seconds between two rewards, from minTime to below maxTime
    int maxTime = 90;
    float crateSpawnWaitTime = 5;  // a reward that could not be granted is tried again this much later
    int crateSpawnFrequency = 30;  // minutes away per crate dropped at the next start; 0: none
    GoldTruckData goldTruck;
    ChestData chest;
};

struct ParkingData {
    int rows = 5;
    int spotsPerRow = 3;
    int unlockedAtStart = 4;
    float top = 0.45f;   // world y of the grid's top edge
    float width = 3.5f;  // world units
    float rowHeight = 0.9f;
    std::string spotSprite = "spot_free";
    std::string hoverSprite = "spot_hover";
    std::string mergeMarkerSprite = "merge_marker";
    engine::Color hoverColor{1, 0.88f, 0.54f, 1};
};

struct LineData {
    engine::Vec2 position;
    engine::Vec2 size{1, 0.5f};
    engine::Vec2 dropSize;    // the trigger the player drops cars on; zero: the line's own size
    engine::Vec2 dropOffset;  // from the line's position
    std::string sprite;
};

struct GaugeData {
    engine::Vec2 position;
    std::string arrowFill = "arrow_fill";
    std::string arrowEmpty = "arrow_empty";
    std::string bonusSign = "bonus_sign";
};

// The track's paint: asphalt and the two colours of the kerb blocks.
struct TrackColours {
    engine::Color asphalt{75 / 255.0f, 80 / 255.0f, 91 / 255.0f, 1};
    engine::Color kerb{226 / 255.0f, 65 / 255.0f, 61 / 255.0f, 1};
    engine::Color kerbAlt{244 / 255.0f, 244 / 255.0f, 240 / 255.0f, 1};
};

struct TrackData {
    std::vector<engine::Vec2> racePoints;  // a closed loop, in driving order
    int maxCarsOnTrack = 1;
    float lineWidth = 0.7f;
    LineData start;
    LineData finish;
    GaugeData gauge;
    TrackColours colours;
};

// The area as the area row and the loading screen that leads into it show it.
struct LevelSettingData {
    bool unlocked = false;  // open from the start
    std::string buttonIcon = "area_icon_0";
    engine::Color loadingScreenColor{0.25f, 0.61f, 0.34f, 1};
    std::string loadingScreenIcon = "area_icon_0";
    std::string analyticsName;  // prefix of the area's car-level events; empty for none
};

// A picture given to something the scene names: a material, a HUD image, a template.
struct PictureChange {
    std::string target;
    std::string picture;
};

// The area's own look over the pieces every area shares.
struct LookData {
    bool active = false;
    std::string currencyLayoutSprite;  // the currency displays' background; empty keeps it
    bool recolorParkingSpots = false;
    engine::Color parkingSpotColor{1, 1, 1, 1};
    std::vector<PictureChange> materials;  // material name -> its main texture
    std::vector<PictureChange> images;     // HUD image (by object name) -> picture
    std::vector<PictureChange> templates;  // template name -> picture of its first image
};

struct AreaData {
    std::string scene = "Main";
    // The area's save file is "data" + this + ".txt": letters, digits, '_' and '-' only.
    std::string filenameSuffix;
    float cameraSize = 5.8f;
    engine::Color background{0.25f, 0.61f, 0.34f, 1};
    EconomyData economy;
    BoostsData boosts;
    RewardsData rewards;
    std::vector<CarLevelData> cars;
    std::vector<SpecialCarData> specialCars;
    ParkingData parking;
    TrackData track;
    LevelSettingData levelSetting;
    LookData look;
};

struct AreaLoadResult {
    AreaData area;
    std::vector<std::string> problems;  // what was wrong with the file; empty when it was fine
    bool usedDefaults = false;          // the file could not be used at all
};

// Reads an area file. Whatever is missing or malformed is named in `problems` and replaced by a
// sensible value; a file that cannot be read or parsed gives the built-in area.
AreaLoadResult LoadAreaFile(const std::filesystem::path& file);
AreaLoadResult ParseAreaText(const std::string& text);
// The built-in area: the same shape as the shipped first area.
AreaData DefaultArea();
// Where the shipped areas are: CARMERGE_ASSETS (environment) or the source tree's assets/.
std::filesystem::path AssetsFolder();

}  // namespace scenes
