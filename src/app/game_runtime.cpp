/*
 * Builds, starts and shuts down one run of the game. Create opens the data folder, makes the
 * services from the options and preferences, installs them through one device scope, then seeds
 * the random generator and builds the world with its scenes. Start loads the first scene and Quit
 * sends the closing notices. The runtime owns the services while the scope gets plain pointers to
 * them, so the destructor takes down the world first, then the scope, with the services still
 * alive.
 */
#include "app/game_runtime.h"

#include "app/render/sprite_textures.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/ads/cohorts.h"
#include "game/debug/unlock_all_cheat.h"
#include "game/rewards/daily_challenge_manager.h"
#include "platform/data_folder.h"
#include "platform/demo_ad_network.h"
#include "platform/desktop_store_opener.h"
#include "platform/report_file.h"
#include "platform/system_reachability.h"
#include "scenes/area_data.h"
#include "scenes/area_scene.h"
#include "scenes/start_scenes.h"

namespace app {
namespace {

// The command line's choice, else the preference's when it is one of `allowed`, else the first.
std::string Choose(const std::string& given, const platform::Preferences& prefs, const char* key,
                   std::initializer_list<const char*> allowed) {
    // Returned without a look at `allowed`, as ParseCommandLine refuses other values for --ads and
    // --network.
    if (!given.empty()) return given;
    std::string stored = prefs.GetString(key);
    for (const char* choice : allowed)
        if (stored == choice) return stored;
    // An empty preference falls back silently; only a stored text that matches no choice is worth
    // a warning. `allowed` must have at least one entry, as its first is the default.
    if (!stored.empty())
        engine::Log::Warning(std::string("Preference ") + key + " = \"" + stored +
                             "\" is not one of the choices; using " + *allowed.begin());
    return *allowed.begin();
}

// Whatever is not one of the two fixed states, "auto" among them, gets the machine's own
// connection.
std::unique_ptr<platform::Reachability> MakeReachability(const std::string& choice) {
    if (choice == "online")
        return std::make_unique<platform::FixedReachability>(
            platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    if (choice == "offline")
        return std::make_unique<platform::FixedReachability>(platform::NetworkReachability::NotReachable);
    return std::make_unique<platform::SystemReachability>();
}

std::unique_ptr<platform::TableTranslator> MakeTranslator(const Options& options,
                                                          platform::Preferences& prefs) {
    std::vector<std::string> problems;
    platform::TranslationTables tables =
        platform::TranslationTables::Load(scenes::AssetsFolder() / "translations", problems);
    // Problems with the tables do not stop the run; it goes on with what Load returned.
    for (const std::string& problem : problems) engine::Log::Error("Translations: " + problem);
    // Only a player's window follows the desktop's language; scripted runs start in English.
    std::string locale = options.mode == Mode::Play ? platform::DesktopLocale() : std::string();
    return std::make_unique<platform::TableTranslator>(std::move(tables), &prefs, locale);
}

std::unique_ptr<platform::DesktopNotifications> MakeNotifications(const Options& options,
                                                                  const std::filesystem::path& folder,
                                                                  const platform::Clock& clock) {
    // Stays null outside a player's window, and also in one when timers cannot be had; the
    // notifications are then only recorded.
    std::unique_ptr<platform::NotificationDelivery> delivery;
    if (options.mode == Mode::Play) {
        std::string why;
        delivery = platform::SystemdTimerDelivery::IfAvailable(why);
        if (!delivery)
            engine::Log::Info("Notifications: " + why + ", so they are only recorded in " +
                              platform::DesktopNotifications::kFileName);
    }
    return std::make_unique<platform::DesktopNotifications>(folder, clock, std::move(delivery));
}

std::unique_ptr<platform::StoreOpener> MakeStoreOpener(const Options& options) {
    if (options.mode == Mode::Play) return std::make_unique<platform::XdgStoreOpener>();
    return std::make_unique<platform::RecordingStoreOpener>();
}

}  // namespace

std::unique_ptr<GameRuntime> GameRuntime::Create(const Options& options, std::string& error,
                                                 const RuntimeSetup& setup) {
    platform::DataFolderResult folder = platform::OpenDataFolder(options.dataDir);
    // Checked before anything is built, since the log, preferences, reports and notifications are
    // all given this folder.
    if (!folder) {
        error = "cannot use a data folder: " + folder.error;
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<GameRuntime> runtime(new GameRuntime());
    runtime->dataFolder_ = folder.path;
    runtime->logFile_ = std::make_unique<platform::LogFile>(folder.path);
    // Needed before the ad network and the reachability are chosen, as either choice may come from
    // a preference.
    runtime->preferences_ = std::make_unique<platform::Preferences>(folder.path);
    // Has to happen before the reports, the notifications and the device scope are given the
    // clock. The runtime does not own this one, so the caller must keep it alive for the whole
    // run.
    if (setup.clock) runtime->clock_ = setup.clock;
    // The demo network is made before the world, so its callback holds the runtime and looks up
    // `world_` at each call; with no world it reads time 0.
    GameRuntime* self = runtime.get();
    runtime->adBackend_ = Choose(options.ads, *runtime->preferences_, kAdsPreferenceKey, {"demo", "none"});
    if (runtime->adBackend_ == "demo") {
        // The demo's adverts run on the game's own time, so a headless run is the same every time.
        auto demo = std::make_unique<platform::DemoAdNetwork>(
            [self] { return self->world_ ? self->world_->time().unscaledTime : 0.0; });
        // Taken before the move below empties `demo`. `adNetwork_` owns the object; this pointer
        // only gives access to the demo's own type and stays null for "none".
        runtime->demoAds_ = demo.get();
        runtime->adNetwork_ = std::move(demo);
    } else {
        runtime->adNetwork_ = std::make_unique<platform::NullAdNetwork>();
    }
    std::string network =
        Choose(options.network, *runtime->preferences_, kNetworkPreferenceKey, {"auto", "online", "offline"});
    runtime->reachability_ = MakeReachability(network);
    runtime->reports_ = std::make_unique<platform::ReportFile>(folder.path, *runtime->clock_);
    runtime->translator_ = MakeTranslator(options, *runtime->preferences_);
    runtime->notifications_ = MakeNotifications(options, folder.path, *runtime->clock_);
    runtime->storeOpener_ = MakeStoreOpener(options);
    // Installed before the world is made, so the services are in place for the scenes. The order
    // of the steps above matters, as each pointer is read here once.
    runtime->deviceScope_ = std::make_unique<game::Device::Scope>(
        game::DeviceServices{.preferences = runtime->preferences_.get(),
                             .clock = runtime->clock_,
                             .dataFolder = folder.path,
                             .adNetwork = runtime->adNetwork_.get(),
                             .analytics = runtime->reports_.get(),
                             .notifications = runtime->notifications_.get(),
                             .haptics = &runtime->haptics_,
                             .translator = runtime->translator_.get(),
                             .reachability = runtime->reachability_.get(),
                             .storeOpener = runtime->storeOpener_.get()});
    // Before anything asks whether the player is in a cohort.
    for (const std::string& cohort : options.cohorts) game::Cohorts::SwitchOn(cohort);
    // Kept for seed() and the log line below, so a run started without --seed can be repeated.
    runtime->seed_ = options.seed.value_or(engine::Random::EntropySeed());
    engine::Random::Shared().Seed(runtime->seed_);
    runtime->world_ = std::make_unique<engine::World>();
    // Pictures' sizes as the renderer knows them, so every mode lays the UI out alike.
    RegisterArtSizes(*runtime->world_);
    const scenes::SceneOptions scene{.skipTutorial = options.skipTutorial, .testPanel = options.testPanel};
    runtime->unlockAll_ = options.unlockAll;
    // No areas in the setup means the shipped ones.
    if (!setup.areas.empty())
        scenes::RegisterGameScenes(*runtime->world_, setup.areas, scene);
    else
        scenes::RegisterGameScenes(*runtime->world_, scene);
    engine::Log::Info("carmerge: data folder " + folder.path.string() + ", seed " +
                      std::to_string(runtime->seed_) + ", ads " + runtime->adBackend_ + ", network " +
                      network);
    return runtime;
}

// Quit comes first because the game saves on that notice and needs its world and services for it.
// Quit's test for a world and the one for preferences below cover a runtime dropped half built, as
// when a constructor throws in Create.
GameRuntime::~GameRuntime() {
    Quit();
    world_.reset();  // the scene goes before the services it used
    // What the game keeps for the whole run goes with it, so a run started after this one (a
    // restart) begins as the app does: it reads the challenges from their file again.
    game::DailyChallengeManager::Reset();
    game::Cohorts::SwitchOffAll();
    deviceScope_.reset();
    // Saved last, so that preferences set during the shutdown are written too.
    if (preferences_) preferences_->Save();
}

void GameRuntime::Start() {
    // Created ahead of LoadScene, so the component exists before the first scene loads.
    if (unlockAll_) world_->CreateObject("UnlockAllCheat")->AddComponent<game::UnlockAllCheat>();
    world_->LoadScene(0);
}

bool GameRuntime::InStartUpScenes() const {
    // Relies on the start-up scenes having lower build indices than every area; Start begins at
    // index 0.
    return world_->activeScene().buildIndex() < scenes::kFirstAreaSceneIndex;
}

void GameRuntime::Quit() {
    // The destructor calls this too, so an earlier Quit turns that call into nothing. The flag is
    // set before the notices go out, so a call from inside one of their handlers also returns at
    // once.
    if (quitSent_ || !world_) return;
    quitSent_ = true;
    // A game already in the background has had its pause and gets the quit notice alone.
    if (!world_->application().paused) {
        world_->SendApplicationPause(true);
        world_->SendApplicationFocus(false);
    }
    world_->SendApplicationQuit();
}

}  // namespace app
