/*
 * Brings an area's economy up in two steps. OnAwake sets the starting wallet, the first unlocked
 * car and the reason the area was opened, and subscribes to scene loads. Start then opens the VIP
 * latch, works out the best car, starts the currency coroutine and credits the time away. Each
 * later scene load runs the earnings check, where extra levels are active, and may hand out the
 * first free cars.
 */
#include "game/core/game_controller.h"

#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/areas/level_manager.h"
#include "game/infra/analytics.h"
#include "game/infra/device.h"
#include "game/persistence/data_controller.h"
#include "game/ui/tutorial_controller.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace game {

namespace {

// %g drops trailing zeros, so 3 is logged as "3" and 0.05 as "0.05".
std::string FloatText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

void GameController::OnAwake() {
    m_VIPDiscountTime = Device::Clock().Now();
    world().application().targetFrameRate = 60;
    world().application().screenNeverSleeps = true;
    if (shopButton) shopButton->SetActive(false);
    SetCurrCurrency(Value(1000));
    currencyPerLap = Value(0);
    mergeCount = 0;
    // Level 0 has to be entered here, because UnlockCar appends only levels above 0.
    unlockedCars.push_back(0);
    platform::Preferences& prefs = Device::Preferences();
    // The stored flag limits this event to one per set of preferences. Events count levels from 1,
    // so level 0 is reported as 1.
    if (prefs.GetInt("SetInitialUnlock", 0) != 1) {
        GameAnalytics::NewDesignEvent("CarLevel:1");
        prefs.SetInt("SetInitialUnlock", 1);
        prefs.Save();
    }
    if (LevelManager::Instance)
        if (const LevelSetting* area =
                LevelManager::Instance->GetLevelSettingByName(gameObject().scene().name()))
            notificationReason = area->notificationReason;
    hypermodeIndicatorTimer = hypermodeIndicatorTime;
    engine::Log::Info(std::string("Scene openend, notificationReason:") +
                      NotificationReasonName(notificationReason) +
                      " hypermodeIndicatorTime:" + FloatText(hypermodeIndicatorTime));
    sceneLoadedConnection_ =
        world().sceneLoaded().Subscribe([this](const engine::Scene& scene) { OnSceneLoaded(scene); }, this);
}

void GameController::Start() {
    // Where there is no tutorial the player counts as having watched it, so the videos and
    // interstitials that wait for the tutorial are not held back.
    if (!TutorialController::Instance) SetWatchedTutorial(1);
    // The flag goes up before the callbacks run, so a callback that registers another has it run
    // at once. Moving the list out first keeps the loop clear of changes to the member.
    IsVIPChecked = true;
    auto waiting = std::move(OnVIPChecked);
    OnVIPChecked.clear();
    for (auto& callback : waiting)
        if (callback) callback();
    CalcBestCar();
    RefreshPriceText();
    StartCoroutine(CurrencyUpdate());
    ResetNotifications();
    CreditTimeAway();
}

void GameController::OnDestroying() {
    sceneLoadedConnection_.Disconnect();
}

// Runs the callback at once when the latch is open, otherwise keeps it for Start. Empty callbacks
// are ignored in both cases.
void GameController::RegisterOnVIPChecked(std::function<void()> callback) {
    if (IsVIPChecked) {
        if (callback) callback();
        return;
    }
    OnVIPChecked.push_back(std::move(callback));
}

void GameController::OnSceneLoaded(const engine::Scene& scene) {
    if (LevelManager::ExtraLevelsActive()) {
        engine::Log::Info("Earnings: OnSceneLoad scene:" + scene.name() + " starting earnings check.");
        LevelManager::Instance->OnApplicationFocus(true);
        if (DataController::Instance) DataController::Instance->PrestigeEarningsCheck();
    }
    SpawnParadiseCars();
}

void GameController::SpawnParadiseCars() {
    // The cars are free and not gifts, so SpawnNewCar counts each in carsOwned, and a later scene
    // load finds the count above zero and adds no more.
    if (gameObject().scene().name() != "A2_Main" || !Instance || Instance->carsOwned > 0) return;
    for (int i = 0; i < 4; ++i) SpawnNewCar(0, false, true, false);
}

}  // namespace game
