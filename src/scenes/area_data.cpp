/*
 * Builds the data of one area by laying a JSON file over a complete set of defaults. LoadAreaFile
 * reads the text, and ParseAreaText starts from DefaultArea and lets Reader and the Read functions
 * overwrite the fields that are present and valid. A bad value is noted in the shared list of
 * problems and the earlier value stays, so the caller gets a filled-in area whatever the file
 * holds. Values that depend on each other are checked together and taken or refused as a group.
 */
#include "scenes/area_data.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/infra/resources.h"

namespace scenes {
namespace {

using nlohmann::json;

// Reads fields out of one JSON object, noting every one that is missing or of the wrong kind.
class Reader {
  public:
    // Keeps references to the object and the problem list, so both must outlive the Reader.
    // `where` is the path put before each key in a message, for example "track.gauge.".
    Reader(const json& object, std::string where, std::vector<std::string>& problems)
        : object_(object), where_(std::move(where)), problems_(problems) {}

    // Also false when the value is not an object, so a Reader over a wrong kind of value reads
    // nothing. It must come before each lookup, because operator[] on a const object requires the
    // key to exist.
    bool Has(const char* key) const { return object_.is_object() && object_.contains(key); }

    // A missing key leaves `out` alone without a message; a wrong kind or a value outside the
    // range, whose ends are allowed, leaves it alone with one. The range must fit into T, since
    // the conversion happens after the check. For a whole-number T the fraction is dropped, so 3.7
    // becomes 3.
    template <class T>
    void Number(const char* key, T& out, double min, double max) {
        if (!Has(key)) return;
        const json& v = object_[key];
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min ||
            v.get<double>() > max) {
            Problem(key, "should be a number from " + Short(min) + " to " + Short(max));
            return;
        }
        out = static_cast<T>(v.get<double>());
    }
    void Bool(const char* key, bool& out) {
        if (!Has(key)) return;
        if (!object_[key].is_boolean()) return Problem(key, "should be true or false");
        out = object_[key].get<bool>();
    }
    void Text(const char* key, std::string& out) {
        if (!Has(key)) return;
        if (!object_[key].is_string()) return Problem(key, "should be a text");
        out = object_[key].get<std::string>();
    }
    void Colour(const char* key, engine::Color& out) {
        if (!Has(key)) return;
        const json& v = object_[key];
        unsigned rgb = 0;
        if (!v.is_string() || !ParseHex(v.get<std::string>(), rgb))
            return Problem(key, "should be a colour like \"#3f9b57\"");
        // Each pair of hex digits becomes a share of 255: "#3f9b57" gives 63, 155 and 87, about
        // 0.25, 0.61 and 0.34. The alpha is fixed at 1.
        out = {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
    }
    void Point(const char* key, engine::Vec2& out) {
        if (!Has(key)) return;
        if (!ReadPoint(object_[key], out)) Problem(key, "should be a pair of numbers [x, y]");
    }
    // Returns a Reader even when the child is missing or no object, so callers can read its fields
    // without asking first and simply keep their defaults. A child of the wrong kind is noted once
    // here instead of once per field.
    Reader Child(const char* key) {
        // Static because the returned Reader goes on referring to it after this call.
        static const json empty = json::object();
        if (!Has(key)) return Reader(empty, where_ + key + ".", problems_);
        if (!object_[key].is_object()) {
            Problem(key, "should be an object");
            return Reader(empty, where_ + key + ".", problems_);
        }
        return Reader(object_[key], where_ + key + ".", problems_);
    }
    const json& Raw(const char* key) const { return object_[key]; }
    void Problem(const std::string& key, const std::string& what) {
        problems_.push_back(where_ + key + " " + what);
    }

    // `out` is written only after both numbers have passed, so a failed read never leaves half a
    // point.
    static bool ReadPoint(const json& v, engine::Vec2& out) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
        double x = v[0].get<double>(), y = v[1].get<double>();
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        out = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    }

  private:
    static std::string Short(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    static bool ParseHex(const std::string& text, unsigned& rgb) {
        if (text.size() != 7 || text[0] != '#') return false;
        char* end = nullptr;
        unsigned long value = std::strtoul(text.c_str() + 1, &end, 16);
        // The parse must stop exactly at the end of the text; "#12345g" stops one character early
        // and is refused.
        if (end != text.c_str() + 7) return false;
        rgb = static_cast<unsigned>(value);
        return true;
    }

    const json& object_;
    std::string where_;
    std::vector<std::string>& problems_;
};

constexpr double kMaxPrice = 1e300;

void ReadLine(Reader r, LineData& line) {
    r.Point("position", line.position);
    r.Point("size", line.size);
    r.Point("dropSize", line.dropSize);
    r.Point("dropOffset", line.dropOffset);
    r.Text("sprite", line.sprite);
}

// The file's list replaces the default one as a whole, so its length sets the number of car
// levels. A list of two leaves two levels, not thirty.
void ReadCars(Reader& root, const json& doc, AreaData& area, std::vector<std::string>& problems) {
    if (!root.Has("cars")) return;
    const json& list = doc["cars"];
    if (!list.is_array() || list.empty()) return root.Problem("cars", "should be a list of car levels");
    std::vector<CarLevelData> cars;
    for (size_t i = 0; i < list.size(); ++i) {
        // Each entry starts from the default car of the same level, so it need name only what
        // differs. Levels past the defaults start from the plain values of CarLevelData.
        CarLevelData car = i < area.cars.size() ? area.cars[i] : CarLevelData{};
        Reader r(list[i], "cars[" + std::to_string(i) + "].", problems);
        if (!list[i].is_object()) {
            root.Problem("cars[" + std::to_string(i) + "]", "should be an object");
        } else {
            r.Number("startPrice", car.startPrice, 0, kMaxPrice);
            r.Number("lapSeconds", car.lapSeconds, 0.5, 600);
            r.Colour("color", car.color);
            r.Text("iso", car.isoSprite);
            r.Text("top", car.topSprite);
        }
        // An entry that is no object is noted above but still adds its starting car, so the later
        // cars keep their levels.
        cars.push_back(car);
    }
    // Replaced only now, because the loop reads the defaults from `area.cars`.
    area.cars = std::move(cars);
}

// Unlike the car levels, entries here start from plain values and not from the defaults, and an
// empty list is accepted: it leaves the area without special cars.
void ReadSpecialCars(Reader& root, const json& doc, AreaData& area, std::vector<std::string>& problems) {
    if (!root.Has("specialCars")) return;
    const json& list = doc["specialCars"];
    if (!list.is_array()) return root.Problem("specialCars", "should be a list");
    std::vector<SpecialCarData> cars;
    for (size_t i = 0; i < list.size(); ++i) {
        SpecialCarData car;
        Reader r(list[i], "specialCars[" + std::to_string(i) + "].", problems);
        r.Text("iso", car.isoSprite);
        r.Text("top", car.topSprite);
        r.Number("incomeMultiple", car.incomeMultiple, 0, 1e6);
        cars.push_back(car);
    }
    area.specialCars = std::move(cars);
}

// `track` is the same JSON value that `r` reads, passed along for access to the raw list. If it is
// no object, `r` is an empty Reader and the lookup below is not reached.
void ReadTrack(Reader r, const json& track, TrackData& data) {
    if (r.Has("racePoints")) {
        const json& list = track["racePoints"];
        std::vector<engine::Vec2> points;
        bool ok = list.is_array();
        for (size_t i = 0; ok && i < list.size(); ++i) {
            engine::Vec2 p;
            // The first bad point ends the loop. The default loop then stays whole, as a mix of
            // old and new points would make a track nobody drew.
            ok = Reader::ReadPoint(list[i], p);
            points.push_back(p);
        }
        if (!ok || points.size() < 4)
            r.Problem("racePoints", "should be a list of at least 4 points [x, y]");
        else
            data.racePoints = std::move(points);
    }
    r.Number("maxCarsOnTrack", data.maxCarsOnTrack, 0, 10);
    r.Number("lineWidth", data.lineWidth, 0.1, 5);
    ReadLine(r.Child("start"), data.start);
    ReadLine(r.Child("finish"), data.finish);
    Reader g = r.Child("gauge");
    g.Point("position", data.gauge.position);
    g.Text("arrowFill", data.gauge.arrowFill);
    g.Text("arrowEmpty", data.gauge.arrowEmpty);
    g.Text("bonusSign", data.gauge.bonusSign);
    Reader colours = r.Child("colors");
    colours.Colour("asphalt", data.colours.asphalt);
    colours.Colour("kerb", data.colours.kerb);
    colours.Colour("kerbAlt", data.colours.kerbAlt);
}

void ReadLevelSetting(Reader r, LevelSettingData& setting) {
    // DefaultArea starts with this set to true, so the file of a locked area has to say false
    // outright.
    r.Bool("unlocked", setting.unlocked);
    r.Text("buttonIcon", setting.buttonIcon);
    r.Colour("loadingScreenColor", setting.loadingScreenColor);
    r.Text("loadingScreenIcon", setting.loadingScreenIcon);
    r.Text("analyticsName", setting.analyticsName);
}

// A list of {targetKey: name, pictureKey: picture} objects.
void ReadPictureChanges(Reader& look, const json& list, const char* key, const char* targetKey,
                        const char* pictureKey, std::vector<PictureChange>& changes,
                        std::vector<std::string>& problems) {
    if (!look.Has(key)) return;
    if (!list.is_array()) return look.Problem(key, "should be a list");
    // Cleared only once the value is known to be a list; a wrong kind keeps the earlier changes,
    // while an empty list removes them.
    changes.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        PictureChange change;
        Reader entry(list[i], "look." + where + ".", problems);
        entry.Text(targetKey, change.target);
        entry.Text(pictureKey, change.picture);
        // An incomplete entry is left out by itself and the others still count. The index in the
        // message is the place in the file, not in `changes`.
        if (!list[i].is_object() || change.target.empty() || change.picture.empty())
            look.Problem(where, std::string("should name a ") + targetKey + " and a " + pictureKey);
        else
            changes.push_back(std::move(change));
    }
}

void ReadLook(Reader& root, const json& doc, LookData& look, std::vector<std::string>& problems) {
    if (!root.Has("look")) return;
    Reader r = root.Child("look");
    r.Bool("active", look.active);
    r.Text("currencyLayoutSprite", look.currencyLayoutSprite);
    r.Bool("recolorParkingSpots", look.recolorParkingSpots);
    r.Colour("parkingSpotColor", look.parkingSpotColor);
    const json& data = doc["look"];
    // Child has already noted the wrong kind; this return keeps the lookups below away from a
    // value without keys.
    if (!data.is_object()) return;
    // Hands back a copy, or null for a missing key, which ReadPictureChanges ignores because it
    // asks Has first. The copy lives until that call ends, as long as the Readers made inside need
    // it.
    auto list = [&data](const char* key) { return data.contains(key) ? data[key] : json(); };
    ReadPictureChanges(r, list("materials"), "materials", "material", "texture", look.materials, problems);
    ReadPictureChanges(r, list("ui"), "ui", "image", "sprite", look.images, problems);
    ReadPictureChanges(r, list("templates"), "templates", "template", "sprite", look.templates, problems);
}

// All or nothing: `out` changes only if the value is a list of at most 20 entries and each one
// fits. `fits` must also check the kind, because get<T> throws on a wrong one.
template <class T>
bool ReadList(const json& list, std::vector<T>& out, const std::function<bool(const json&)>& fits) {
    if (!list.is_array() || list.size() > 20) return false;
    std::vector<T> values;
    for (const json& entry : list) {
        if (!fits(entry)) return false;
        values.push_back(entry.get<T>());
    }
    out = std::move(values);
    return true;
}

// The three lists describe the same steps, so they are read into a copy and taken over together or
// not at all.
void ReadChest(Reader r, const json& chest, ChestData& data) {
    ChestData read = data;
    auto seconds = [](const json& v) {
        return v.is_number_integer() && v.get<long long>() >= 1 && v.get<long long>() <= 86400;
    };
    auto sprite = [](const json& v) { return v.is_string(); };
    bool ok = true;
    if (r.Has("refreshTimes") && !ReadList(chest["refreshTimes"], read.refreshTimes, seconds)) {
        r.Problem("refreshTimes", "should be a list of whole seconds from 1 to 86400");
        ok = false;
    }
    if (r.Has("rewardMultips") && !ReadList(chest["rewardMultips"], read.rewardMultips, seconds)) {
        r.Problem("rewardMultips", "should be a list of whole numbers from 1 to 86400");
        ok = false;
    }
    if (r.Has("sprites") && !ReadList(chest["sprites"], read.sprites, sprite)) {
        r.Problem("sprites", "should be a list of picture names");
        ok = false;
    }
    // Compares the merged result, so lists left out of the file count with their earlier length. A
    // file that changes the number of steps must therefore give all three lists.
    if (ok && (read.rewardMultips.size() != read.refreshTimes.size() ||
               read.sprites.size() != read.refreshTimes.size())) {
        r.Problem("refreshTimes, rewardMultips and sprites", "should have one entry per step each");
        ok = false;
    }
    if (ok) data = std::move(read);
}

void ReadRewards(Reader r, const json& rewards, RewardsData& data) {
    RewardsData read = data;
    r.Number("minTime", read.minTime, 0, 86400);
    r.Number("maxTime", read.maxTime, 1, 86400);
    // Checked after both reads, since either value may come from the file or from the defaults. If
    // the file sets only a minTime above the earlier maxTime, that pair is refused and both go
    // back; `data` still holds the old values because it is written last.
    if (read.maxTime <= read.minTime) {
        r.Problem("maxTime", "should be above minTime");
        read.minTime = data.minTime;
        read.maxTime = data.maxTime;
    }
    r.Number("crateSpawnWaitTime", read.crateSpawnWaitTime, 0, 3600);
    r.Number("crateSpawnFrequency", read.crateSpawnFrequency, 0, 100000);
    Reader truck = r.Child("goldTruck");
    GoldTruckData& t = read.goldTruck;
    truck.Number("health", t.health, 1, 100);
    truck.Number("earnPercentageMin", t.earnPercentageMin, 0, 1000);
    truck.Number("earnPercentageMax", t.earnPercentageMax, 0, 1000);
    // Equal bounds are allowed here, unlike the times above, and give a fixed percentage.
    if (t.earnPercentageMax < t.earnPercentageMin) {
        truck.Problem("earnPercentageMax", "should not be below earnPercentageMin");
        t.earnPercentageMin = data.goldTruck.earnPercentageMin;
        t.earnPercentageMax = data.goldTruck.earnPercentageMax;
    }
    truck.Number("dissapearTimer", t.dissapearTimer, 0.5, 600);
    truck.Number("moveSpeedInSeconds", t.moveSpeedInSeconds, 0.5, 10);
    // The check also guards the raw lookup of "chest", which needs an existing key.
    if (r.Has("chest")) ReadChest(r.Child("chest"), rewards["chest"], read.chest);
    data = std::move(read);
}

// The suffix goes into a file name: anything that could lead out of the data folder or name another
// file is refused.
void ReadFilenameSuffix(Reader& root, AreaData& area) {
    std::string suffix;
    root.Text("filenameSuffix", suffix);
    // An absent suffix stays empty and passes. Dots and slashes are not in the set, so "../x" is
    // refused whole instead of being trimmed.
    const bool plain = suffix.size() <= 32 && std::all_of(suffix.begin(), suffix.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '_' || c == '-';
                       });
    if (plain)
        area.filenameSuffix = suffix;
    else
        root.Problem("filenameSuffix", "should be at most 32 letters, digits, '_' or '-'");
}

}  // namespace

namespace {

// The hue is a share of the colour circle, not negative, and wraps at 1. `h` picks one of six
// sectors and `f` is the place within it. Hue 0.083, saturation 0.75 and value 0.95 give h =
// 0.498, sector 0, p = 0.24 and t = 0.59, which is an orange of 0.95, 0.59, 0.24.
engine::Color FromHsv(float hue, float saturation, float value) {
    float h = std::fmod(hue, 1.0f) * 6, f = h - std::floor(h);
    float p = value * (1 - saturation), q = value * (1 - saturation * f),
          t = value * (1 - saturation * (1 - f));
    switch (static_cast<int>(h) % 6) {
        case 0:
            return {value, t, p, 1};
        case 1:
            return {q, value, p, 1};
        case 2:
            return {p, value, t, 1};
        case 3:
            return {p, q, value, 1};
        case 4:
            return {t, p, value, 1};
        default:
            return {value, p, q, 1};
    }
}

// A stadium: two straights joined by round corners, driven anticlockwise from the bottom straight.
std::vector<engine::Vec2> StadiumLoop(engine::Vec2 center, float halfWidth, float halfHeight, float radius) {
    std::vector<engine::Vec2> points;
    const float pi = 3.14159265f;
    // Adds the points at 22.5, 45 and 67.5 degrees of a quarter turn. Both ends are left out:
    // where a corner meets the top or bottom straight, that straight already supplies the point,
    // and a repeat would make a segment of zero length.
    auto corner = [&](float cx, float cy, float from) {
        for (int i = 1; i <= 3; ++i) {
            float a = from + static_cast<float>(i) * pi / 8;
            points.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
        }
    };
    // The ends of the straights, so `radius` must not exceed either half size. With the default
    // area they lie at x = -1.45 and 0.85.
    float left = center.x - halfWidth + radius, right = center.x + halfWidth - radius;
    for (int i = 0; i <= 3; ++i)
        points.push_back({left + (right - left) * static_cast<float>(i) / 3, center.y - halfHeight});
    corner(right, center.y - halfHeight + radius, -pi / 2);
    // A single middle point stands for each short upright side.
    points.push_back({center.x + halfWidth, center.y});
    corner(right, center.y + halfHeight - radius, 0);
    for (int i = 3; i >= 0; --i)
        points.push_back({left + (right - left) * static_cast<float>(i) / 3, center.y + halfHeight});
    corner(left, center.y + halfHeight - radius, pi / 2);
    points.push_back({center.x - halfWidth, center.y});
    // The loop ends one step before its first point, which is not repeated, so the list holds 22
    // different points.
    corner(left, center.y - halfHeight + radius, pi);
    return points;
}

}  // namespace

// A complete playable area without any file. ParseAreaText also uses it as the base of each area,
// so a change here reaches every file that leaves the value out.
AreaData DefaultArea() {
    AreaData area;
    area.levelSetting.unlocked = true;  // the area a new game starts in
    for (int level = 0; level < 30; ++level) {
        CarLevelData car;
        // The first level has its own price; from the second on each costs 2.4 times the one
        // before: 100, 600, 1440, 3456.
        car.startPrice = level == 0 ? 100 : 600 * std::pow(2.4, level - 1);
        // Falls evenly from 6 seconds at level 0 to 4 at level 29. The divisor is the last level,
        // so it has to follow if the count of 30 changes.
        car.lapSeconds = 6.0f - 2.0f * static_cast<float>(level) / 29.0f;
        // The hue moves almost a twelfth of the circle per level, so level 12 (0.996) comes out
        // nearly as red as level 0.
        car.color = FromHsv(static_cast<float>(level) * 0.083f, 0.75f, 0.95f);
        car.isoSprite = "car_iso_" + std::to_string(level);
        car.topSprite = "car_top_" + std::to_string(level);
        area.cars.push_back(car);
    }
    const float multiples[] = {1.5f, 2, 3, 5};
    for (int k = 0; k < 4; ++k)
        area.specialCars.push_back(
            {"car_iso_sp_" + std::to_string(k), "car_top_sp_" + std::to_string(k), multiples[k]});
    const engine::Vec2 center{-0.3f, 2.35f};
    const float halfHeight = 1.45f;
    area.track.racePoints = StadiumLoop(center, 2.35f, halfHeight, 1.2f);
    // The line lies on the bottom straight at (-0.3, 0.9). The pair (0, halfHeight) reaches from
    // there up to the middle of the loop.
    area.track.start = {
        {center.x, center.y - halfHeight}, {0.8f, 0.3f}, {5.0f, 3.5f}, {0, halfHeight}, "start_line"};
    area.track.finish = {{center.x + 0.9f, center.y - halfHeight}, {0.8f, 0.22f}, {}, {}, "finish_line"};
    area.track.gauge.position = {2.78f, center.y};
    return area;
}

AreaLoadResult ParseAreaText(const std::string& text) {
    AreaLoadResult result;
    result.area = DefaultArea();
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        result.problems.push_back("the file is not a JSON object");
        // Set only when the whole text is refused. Single bad fields add problems but leave the
        // flag as it was.
        result.usedDefaults = true;
        return result;
    }
    AreaData& area = result.area;
    auto& problems = result.problems;
    Reader root(doc, "", problems);
    root.Text("scene", area.scene);
    ReadFilenameSuffix(root, area);
    Reader camera = root.Child("camera");
    camera.Number("orthographicSize", area.cameraSize, 1, 100);
    camera.Colour("background", area.background);
    Reader economy = root.Child("economy");
    economy.Number("priceMultiplier", area.economy.priceMultiplier, 1, 10);
    economy.Number("shopMultiplier", area.economy.shopMultiplier, 1, 10);
    economy.Number("carIncome", area.economy.carIncome, 0, kMaxPrice);
    economy.Number("earningsPercentageIncrease", area.economy.earningsPercentageIncrease, 0, 1000);
    economy.Number("unlockCarLevel", area.economy.unlockCarLevel, 0, 1000);
    economy.Text("unlockArea", area.economy.unlockArea);
    economy.Number("timeCapInMinutes", area.economy.timeCapInMinutes, 1, 100000);
    economy.Number("idleMultiplier", area.economy.idleMultiplier, 0, 100);
    Reader boosts = root.Child("boosts");
    boosts.Number("hypermodeDuration", area.boosts.hypermodeDuration, 1, 3600);
    boosts.Number("freeCarCooldown", area.boosts.freeCarCooldown, 0, 86400);
    // Must run while `area.cars` still holds the defaults, which fill the gaps in the file's
    // entries.
    ReadCars(root, doc, area, problems);
    ReadSpecialCars(root, doc, area, problems);
    Reader parking = root.Child("parking");
    parking.Number("rows", area.parking.rows, 1, 20);
    parking.Number("spotsPerRow", area.parking.spotsPerRow, 1, 6);
    parking.Number("unlockedAtStart", area.parking.unlockedAtStart, 1, 120);
    parking.Number("top", area.parking.top, -100, 100);
    parking.Number("width", area.parking.width, 0.5, 100);
    parking.Number("rowHeight", area.parking.rowHeight, 0.1, 10);
    parking.Text("spotSprite", area.parking.spotSprite);
    parking.Text("hoverSprite", area.parking.hoverSprite);
    parking.Text("mergeMarkerSprite", area.parking.mergeMarkerSprite);
    parking.Colour("hoverColor", area.parking.hoverColor);
    // `doc` is not const here, so operator[] on a missing key would add a null entry; asking Has
    // first prevents that.
    if (root.Has("track")) ReadTrack(root.Child("track"), doc["track"], area.track);
    ReadLevelSetting(root.Child("levelSetting"), area.levelSetting);
    ReadLook(root, doc, area.look, problems);
    if (root.Has("rewards")) ReadRewards(root.Child("rewards"), doc["rewards"], area.rewards);
    return result;
}

AreaLoadResult LoadAreaFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        AreaLoadResult result;
        result.area = DefaultArea();
        result.problems.push_back("cannot read " + file.string());
        result.usedDefaults = true;
        return result;
    }
    std::stringstream text;
    text << in.rdbuf();
    // An empty file reaches the parser as an empty text, which is not JSON, so it ends in the
    // defaults with a problem noted, much like a file that cannot be opened.
    return ParseAreaText(text.str());
}

std::filesystem::path AssetsFolder() {
    return game::ResourcesFolder();
}

}  // namespace scenes
