/*
 * Reacts to the game going to the background and coming back. Leaving saves and schedules
 * notifications; returning loads the stored time and clears them. Focus and pause events share
 * currentFocus, so when both arrive for one switch, the first does the work and the second returns
 * early.
 */
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/ads/advertising.h"
#include "game/core/game_controller.h"
#include "game/persistence/data_controller.h"
#include "game/playfield/parking_controller.h"
#include "game/rewards/daily_challenge_manager.h"
#include "game/ui/notification_manager.h"
#include "game/ui/translation.h"

namespace game {

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void GameController::SaveArea() {
    if (DataController::Instance) DataController::Instance->Save();
}

void GameController::CreditTimeAway() {
    if (DataController::Instance) DataController::Instance->LoadOnlyTime();
}

void GameController::OnApplicationQuit() {
    SaveArea();
}

void GameController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus == currentFocus) return;
    currentFocus = hasFocus;
    engine::Log::Info(std::string("Earnings: Apllication focus gameController!: ") + TrueFalse(hasFocus));
    if (hasFocus) {
        CreditTimeAway();
        ResetNotifications();
    } else {
        SaveArea();
        ScheduleNotifications();
        SDKManager::CommonLog("single_merge_count", "mergeCount=" + std::to_string(mergeCount));
        // The count covers one stretch in the foreground, so it restarts once logged; the pause
        // path leaves it untouched.
        mergeCount = 0;
    }
}

void GameController::OnApplicationPause(bool paused) {
    // paused is the opposite of focus, so equal values mean a change: paused true while
    // currentFocus is true is news, but while it is false the switch has already been handled.
    if (paused != currentFocus) return;
    currentFocus = !paused;
    engine::Log::Info(std::string("Earnings: Apllication paused gameController!: ") + TrueFalse(paused));
    if (paused) {
        SaveArea();
        ScheduleNotifications();
    } else {
        CreditTimeAway();
        ResetNotifications();
    }
}

void GameController::ResetNotifications() {
    NotificationManager::ClearActiveNotifications();
}

void GameController::ScheduleNotifications() {
    // Clearing first keeps repeated calls from piling up duplicates.
    ResetNotifications();
    if (ParkingController::Instance &&
        ParkingController::Instance->GetCurrentTotalCurrencyPerSecond() > Value(0))
        ScheduleIdleNotifications();
    double t = DailyChallengeManager::GetEarliestChallengeTime();
    if (t > 0)
        NotificationManager::ScheduleNotification(
            "", Translation::Translate("You unlocked a new challenge to complete!"),
            static_cast<std::int64_t>(t));
}

void GameController::ScheduleIdleNotifications() {
    auto pick = [](const std::vector<std::string>& texts) -> std::string {
        // An empty list yields a bare bar, which split cuts into two empty strings.
        if (texts.empty()) return "|";
        return texts[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(texts.size())))];
    };
    auto split = [](const std::string& text) {
        // Only the first bar cuts: "A|B|C" gives "A" and "B|C", and text with no bar becomes a
        // title with an empty body.
        size_t bar = text.find('|');
        if (bar == std::string::npos) return std::make_pair(text, std::string());
        return std::make_pair(text.substr(0, bar), text.substr(bar + 1));
    };
    // Translated whole, so a language can move words between the title and the body.
    auto [title, body] = split(Translation::Translate(pick(idleEarningsText)));
    auto [reminderTitle, reminderBody] = split(Translation::Translate(pick(idleEarningsReminderText)));
    // Delays are in seconds: a cap of 120 minutes gives 7200 for the first message and 93600 for
    // the reminder, one day later.
    float first = timeCapInMinutes * 60.0f;
    float second = timeCapInMinutes * 60.0f + 86400.0f;
    NotificationManager::ScheduleNotification(title, body, static_cast<std::int64_t>(first));
    NotificationManager::ScheduleNotification(reminderTitle, reminderBody, static_cast<std::int64_t>(second));
}

}  // namespace game
