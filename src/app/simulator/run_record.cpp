/*
 * Turns the figures of a run into JSON text and back, so that one process can hand them to
 * another. WriteRunRecord and ReadRunRecord mirror each other: each key written is required on
 * reading, so a field added to one needs the same change in the other. A moment that was never
 * reached travels as null.
 */
#include "app/simulator/run_record.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace app::simulator {
namespace {

using Json = nlohmann::json;

// An empty time becomes null instead of being left out, because the index is the level: 0, none,
// 12.5 is written as [0.0,null,12.5].
Json Times(const std::vector<std::optional<double>>& times) {
    Json list = Json::array();
    for (const auto& time : times) list.push_back(time ? Json(*time) : Json(nullptr));
    return list;
}

// The inverse of Times: whatever is not a number reads as an empty time, so the list keeps its
// length and each index its level.
std::vector<std::optional<double>> ReadTimes(const Json& list) {
    std::vector<std::optional<double>> times;
    for (const Json& time : list)
        times.push_back(time.is_number() ? std::optional(time.get<double>()) : std::nullopt);
    return times;
}

}  // namespace

std::string WriteRunRecord(const RunRecord& r) {
    // Nine values a row, without keys: ReadRunRecord takes them by position, from 0 for the minute
    // to 8 for away, so the order here must match the order there.
    Json rows = Json::array();
    for (const MinuteRow& row : r.rows)
        rows.push_back({row.minute, row.balance, row.pending, row.incomePerSecond, row.level,
                        row.highestCarLevel, row.carsOwned, row.racers, row.away});
    Json json = {
        {"seed", r.seed},
        {"strategy", r.strategy},
        {"hours", r.hours},
        {"rows", rows},
        {"carLevelAt", Times(r.carLevelAt)},
        {"playerLevelAt", Times(r.playerLevelAt)},
        {"playedSeconds", r.playedSeconds},
        {"awaySeconds", r.awaySeconds},
        {"unaffordableSeconds", r.unaffordableSeconds},
        {"longestWaitSeconds", r.longestWaitSeconds},
        {"longestWaitStart", r.longestWaitStart},
        {"longestWaitCarLevel", r.longestWaitCarLevel},
        {"waits", r.waits},
        {"medianWaitSeconds", r.medianWaitSeconds},
        {"onSaleSeconds", r.onSaleSeconds},
        {"longestWaitFor", r.longestWaitFor},
        {"activeEarnings", r.activeEarnings},
        {"idleEarnings", r.idleEarnings},
        {"speedUpSeconds", r.speedUpSeconds},
        {"speedUpEarnings", r.speedUpEarnings},
        {"videosWatched", r.videosWatched},
        {"wheelPaid", r.wheelPaid},
        {"secondAreaCarLevel", r.secondAreaCarLevel},
        {"secondAreaAt", r.secondAreaAt ? Json(*r.secondAreaAt) : Json(nullptr)},
        {"refusedCommands", r.refusedCommands},
        {"realSeconds", r.realSeconds},
    };
    return json.dump();
}

RunRecord ReadRunRecord(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so it ends in the same error as an array or a bare number.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) throw std::runtime_error("not a run record");
    // A missing key or a wrong type throws an exception of the JSON library; the catch below turns
    // it into the std::runtime_error that callers are told to expect.
    try {
        RunRecord r;
        r.seed = json.at("seed").get<std::uint64_t>();
        r.strategy = json.at("strategy").get<std::string>();
        r.hours = json.at("hours").get<double>();
        for (const Json& row : json.at("rows"))
            r.rows.push_back({row.at(0).get<int>(), row.at(1).get<double>(), row.at(2).get<double>(),
                              row.at(3).get<double>(), row.at(4).get<int>(), row.at(5).get<int>(),
                              row.at(6).get<int>(), row.at(7).get<int>(), row.at(8).get<bool>()});
        r.carLevelAt = ReadTimes(json.at("carLevelAt"));
        r.playerLevelAt = ReadTimes(json.at("playerLevelAt"));
        r.playedSeconds = json.at("playedSeconds").get<double>();
        r.awaySeconds = json.at("awaySeconds").get<double>();
        r.unaffordableSeconds = json.at("unaffordableSeconds").get<double>();
        r.longestWaitSeconds = json.at("longestWaitSeconds").get<double>();
        r.longestWaitStart = json.at("longestWaitStart").get<double>();
        r.longestWaitCarLevel = json.at("longestWaitCarLevel").get<int>();
        r.waits = json.at("waits").get<int>();
        r.medianWaitSeconds = json.at("medianWaitSeconds").get<double>();
        r.onSaleSeconds = json.at("onSaleSeconds").get<std::vector<double>>();
        r.longestWaitFor = json.at("longestWaitFor").get<std::vector<double>>();
        r.activeEarnings = json.at("activeEarnings").get<double>();
        r.idleEarnings = json.at("idleEarnings").get<double>();
        r.speedUpSeconds = json.at("speedUpSeconds").get<double>();
        r.speedUpEarnings = json.at("speedUpEarnings").get<double>();
        r.videosWatched = json.at("videosWatched").get<int>();
        r.wheelPaid = json.at("wheelPaid").get<double>();
        r.secondAreaCarLevel = json.at("secondAreaCarLevel").get<int>();
        // The key must be present even when the area was never reached; its null then leaves the
        // field empty.
        if (json.at("secondAreaAt").is_number()) r.secondAreaAt = json.at("secondAreaAt").get<double>();
        r.refusedCommands = json.at("refusedCommands").get<int>();
        r.realSeconds = json.at("realSeconds").get<double>();
        return r;
    } catch (const Json::exception& e) {
        throw std::runtime_error(std::string("a run record that does not read: ") + e.what());
    }
}

}  // namespace app::simulator
