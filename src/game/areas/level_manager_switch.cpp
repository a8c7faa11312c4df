// Switching areas: the press, the loading screen that fades in and out around the scene load, and
// the badge that tells the player when the area left behind wants a visit again.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/ads/tq_ad_controller.h"
#include "game/areas/level_manager.h"
#include "game/core/game_controller.h"
#include "game/persistence/data_controller.h"
#include "game/playfield/parking_controller.h"
#include "game/rewards/random_reward_controller.h"

namespace game {

// Starts a switch and returns at once; DelayedSceneLoad does the loading later. `isLoading`
// refuses further presses until OnSwitchedSceneLoaded or FailedSwitch clears it.
void LevelManager::LevelButtonPressed(int level) {
    if (!ExtraLevelsEnabled || isLoading) return;
    if (level < 0 || level >= static_cast<int>(levelSettings.size())) return;
    LevelSetting& target = levelSettings[static_cast<size_t>(level)];
    // Done before the test for the current area, so pressing the button of the area on screen also
    // puts out its badge.
    if (!target.hasBeenClicked) {
        target.hasBeenClicked = true;
        if (target.NotificationIcon) target.NotificationIcon->SetActive(false);
    }
    if (level == currentLevel) return;
    // Only shown buttons can be pressed; a call for an area still locked is refused all the same.
    if (!target.unlocked) return;
    // Must run while currentLevel still names the area being left, because that is the area whose
    // timer it starts.
    SetIndicatorTimers(level);
    if (currentLevel >= 0 && currentLevel < static_cast<int>(levelSettings.size()))
        if (engine::Button* left = levelSettings[static_cast<size_t>(currentLevel)].button.get())
            engine::DOPlayBackwardsByIdInChildren(left->gameObject(), kButtonAnimation);
    if (target.button) engine::DORestartByIdInChildren(target.button->gameObject(), kButtonAnimation);
    const int previous = currentLevel;
    StartCoroutine(DelayedSceneLoad(level, previous));
    // Logs the loss while the old scene is still active, so FocusChanged stores the remaining
    // speed-up under the area being left and not under the new one.
    OnApplicationFocus(false);
    isLoading = true;
    currentLevel = level;
    ShowLoadingScreen(level);
}

engine::Routine LevelManager::DelayedSceneLoad(int level, int previousLevel) {
    // The wait lets the loading screen cover the old area: with the default fadeTime of 0.5 s the
    // fade-in ends before the load at 0.7 s.
    co_await engine::Seconds(kSceneLoadDelay);
    switchedSceneLoaded_ =
        world().sceneLoaded().Subscribe([this](const engine::Scene&) { OnSwitchedSceneLoaded(); }, this);
    // Saved before the load, while the old area's scene is still the active one.
    if (DataController::Instance) DataController::Instance->Save();
    if (!world().LoadScene(levelSettings[static_cast<size_t>(level)].sceneName)) FailedSwitch(previousLevel);
}

void LevelManager::OnSwitchedSceneLoaded() {
    switchedSceneLoaded_.Disconnect();
    isLoading = false;
    if (engine::Image* background = LoadingScreenBackground.get()) {
        // Only the alpha changes here; ShowLoadingScreen sets the target area's whole colour again
        // at the next switch.
        engine::Color colour = background->color();
        colour.a = 0;
        background->SetColor(colour);
    }
    StartFade(false);
    if (GameController::Instance) GameController::Instance->OnApplicationFocus(true);
}

// A scene missing from the scene list: the player stays where they were.
void LevelManager::FailedSwitch(int previousLevel) {
    // No load followed, so the handler must go, or the next unrelated scene load would be taken
    // for the end of this switch.
    switchedSceneLoaded_.Disconnect();
    engine::Log::Error("Area switch failed: staying in " + world().activeScene().name());
    isLoading = false;
    currentLevel = previousLevel;
    StartFade(false);
    // Answers the loss logged at the press, so the log does not count the player as gone while
    // they stay here.
    OnApplicationFocus(true);
}

void LevelManager::ShowLoadingScreen(int level) {
    const LevelSetting& target = levelSettings[static_cast<size_t>(level)];
    if (engine::Image* background = LoadingScreenBackground.get()) {
        background->SetColor(target.loadingScreenColor);
        background->gameObject().SetActive(true);
    }
    if (engine::Image* icon = LoadingScreenIcon.get()) icon->SetSprite(target.loadingScreenIcon);
    StartFade(true);
}

// Stops the running fade first, since two fades would write the same alpha in turn. The background
// is switched off only after a fade-out; after a fade-in it must stay up for the load.
void LevelManager::StartFade(bool fadeIn) {
    StopCoroutine(fade_);
    fade_ = StartCoroutine(FadeScreen(fadeIn, fadeTime, fadeDelay, fadeDelayHypermode, !fadeIn));
}

engine::Routine LevelManager::FadeScreen(bool fadeIn, float time, float delay, float hypermodeDelay,
                                         bool disableOnEnd) {
    float t = 0;
    // Set before the wait below, so a fade-out keeps the screen fully covered during its delay.
    if (engine::CanvasGroup* group = loadingScreenGroup.get()) group->SetAlpha(fadeIn ? 0.0f : 1.0f);
    // The new area shows a moment longer while its speed-up picks up again.
    if (!fadeIn) co_await engine::Seconds(TQ_AdController::SpeedUpSecondsLeft() > 0 ? hypermodeDelay : delay);
    while (t < time) {
        t += world().time().deltaTime;
        // The group is fetched anew each frame because it may be gone after a wait. With `time`
        // 0.5 and 0.2 s passed, the alpha is 0.4 fading in and 0.6 fading out.
        if (engine::CanvasGroup* group = loadingScreenGroup.get())
            group->SetAlpha(fadeIn ? t / time : 1 - t / time);
        co_await engine::NextFrame();
    }
    if (disableOnEnd && LoadingScreenBackground) LoadingScreenBackground->gameObject().SetActive(false);
}

// Cancels the badge timer of the area being entered, then starts one for the area being left. The
// cancelling comes first, so it happens even when the checks below return early.
void LevelManager::SetIndicatorTimers(int level) {
    if (auto pending = crateDropRoutines.find(level); pending != crateDropRoutines.end()) {
        StopCoroutine(pending->second);
        crateDropRoutines.erase(pending);
    }
    // The timer waits for the crates that would fill the area left behind.
    RandomRewardController* rewards = RandomRewardController::Instance;
    if (!rewards || currentLevel < 0 || currentLevel >= static_cast<int>(levelSettings.size())) return;
    LevelSetting& left = levelSettings[static_cast<size_t>(currentLevel)];
    const int openSpots =
        ParkingController::Instance ? ParkingController::Instance->GetAmountOfOpenSpots() : 0;
    // The frequency counts as minutes per crate: 3 open spots at 0.5 give 3 * 0.5 * 60 = 90 s. No
    // open spots give 0, which means no crate timer.
    float wait = static_cast<float>(openSpots) * rewards->GetCrateSpawnFrequency() * 60.0f;
    left.notificationReason = NotificationReason::None;
    // Or for the speed-up running there, if it ends first.
    if (const float speedUp = TQ_AdController::SpeedUpSecondsLeft(); speedUp > 0) {
        // A wait of 0 must not win the minimum, so the speed-up then counts alone. Against 90 s, a
        // speed-up of 40 s gives 40 and the reason HypermodeFinished; one of 120 s leaves 90 and
        // None.
        wait = wait == 0 ? speedUp : std::min(wait, speedUp);
        if (wait == speedUp) left.notificationReason = NotificationReason::HypermodeFinished;
    }
    if (wait <= 0) return;
    if (auto old = crateDropRoutines.find(currentLevel); old != crateDropRoutines.end())
        StopCoroutine(old->second);
    crateDropRoutines[currentLevel] = StartCoroutine(BadgeTimer(currentLevel, wait));
}

// Holds the same rule as SetIndicatorTimers but works from plain arguments, without the
// controllers; a change to one belongs in the other too.
float LevelManager::BadgeWaitSeconds(int openSpots, float crateSpawnFrequency, float speedUpLeft,
                                     NotificationReason& reason) {
    float wait = static_cast<float>(openSpots) * crateSpawnFrequency * 60.0f;
    reason = NotificationReason::None;
    if (speedUpLeft > 0) {
        wait = wait == 0 ? speedUpLeft : std::min(wait, speedUpLeft);
        if (wait == speedUpLeft) reason = NotificationReason::HypermodeFinished;
    }
    return wait;
}

engine::Routine LevelManager::BadgeTimer(int level, float seconds) {
    // Real seconds, unlike the game seconds of the scene load delay.
    co_await engine::RealSeconds(seconds);
    // The timer removes its own entry, so the map holds only timers still pending.
    crateDropRoutines.erase(level);
    LevelSetting& setting = levelSettings[static_cast<size_t>(level)];
    // Clearing the flag as well as showing the icon keeps the badge when RefreshButtons rebuilds
    // the row.
    setting.hasBeenClicked = false;
    if (setting.NotificationIcon) setting.NotificationIcon->SetActive(true);
}

}  // namespace game
