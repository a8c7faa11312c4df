/*
 * Keeps one shared configuration in an optional: Instance fills it when it is empty, Install
 * overwrites it and Forget empties it. A failed read fills it too, with a default configuration,
 * so the resource is not tried again until Forget.
 */
#include "game/rewards/challenges/challenge_data.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "game/infra/resources.h"

namespace game {
namespace {

std::optional<ChallengeData>& Loaded() {
    static std::optional<ChallengeData> data;
    return data;
}

ChallengeData ReadResource() {
    const ResourceText resource = LoadResourceText(ChallengeData::kResourceName);
    if (!resource) {
        engine::Log::Error(std::string("Challenge data (") + ChallengeData::kResourceName +
                           "): " + resource.error + "; the daily challenges have no slots");
        return {};
    }
    ChallengeDataReading reading = ReadChallengeData(resource.text);
    for (const std::string& problem : reading.problems)
        engine::Log::Error(std::string("Challenge data (") + ChallengeData::kResourceName + "): " + problem);
    // A member of a local is not moved on return by itself; without std::move the whole
    // configuration would be copied.
    return std::move(reading.data);
}

}  // namespace

const ChallengeData& ChallengeData::Instance() {
    if (!Loaded()) Loaded() = ReadResource();
    // The reference points into the shared optional, so it must not be held across Install or
    // Forget.
    return *Loaded();
}

void ChallengeData::Install(ChallengeData data) {
    Loaded() = std::move(data);
}

void ChallengeData::Forget() {
    Loaded().reset();
}

}  // namespace game
