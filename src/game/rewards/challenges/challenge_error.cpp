/*
 * Runs one piece of challenge work inside a try block, turning a thrown std::exception into a log
 * line and a false result.
 */
#include "game/rewards/challenges/challenge_error.h"

#include <string>

#include "engine/core/log.h"

namespace game {

bool GuardChallengeCall(const char* operation, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Daily challenges: ") + operation +
                           " stopped by an error: " + error.what());
        return false;
    }
}

}  // namespace game
