/*
 * Grants cars and currency once per scene name, with the preferences remembering which scenes have
 * had their turn. The object outlives scene changes, so its subscription goes on hearing later
 * loads.
 */
#include "game/debug/unlock_all_cheat.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/areas/level_manager.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "platform/preferences.h"

namespace game {

void UnlockAllCheat::Awake() {
    world().DontDestroyOnLoad(&gameObject());
    sceneLoaded_ =
        world().sceneLoaded().Subscribe([this](const engine::Scene& scene) { OnSceneLoaded(scene); });
}

void UnlockAllCheat::OnSceneLoaded(const engine::Scene& scene) {
    platform::Preferences& prefs = Device::Preferences();
    if (prefs.HasKey(scene.name())) return;
    // Marked and saved before the delayed grant, so loading the scene again meanwhile does not
    // schedule a second one.
    prefs.SetInt(scene.name(), 1);
    prefs.Save();
    Invoke("Grant", kDelaySeconds, [this] { Grant(); });
}

void UnlockAllCheat::Grant() {
    GameController* gc = GameController::Instance;
    if (!gc) return;
    int last = std::min(kLastLevel, gc->LevelCount() - 1);
    for (int level = 1; level <= last; ++level) gc->UnlockCar(level, false);
    // Priced after the unlock loop, so the highest car level already reflects it; a price of 500
    // adds 5,000.
    Value price = gc->GetShopCarPrice(gc->GetHighestCarLevel(), false);
    gc->SetCurrCurrency(gc->CurrCurrency() + price * Value(10));
    gc->areaUnlocked = true;
    if (LevelManager::Instance) LevelManager::Instance->UpdateUnlockRequirements();
    engine::Log::Info("Cheat: every car unlocked in " + world().activeScene().name());
}

}  // namespace game
