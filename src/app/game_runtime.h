#pragma once
// One run of the game: the data folder, log file, preferences, clock, ad network, report file,
// internet reachability, random seed and the desktop's stand-ins for a phone's other services
// (translation, notifications, vibration, store page) installed as the device's services, and the
// world with the game's scenes, started on the first start-up scene. The window, the headless protocol and
// the screenshot tool all play through one of these; only the window hands notifications and the store page
// to the desktop, the others just record them.
//
// The ad network and the reachability come from the command line (--ads, --network), else from
// the preferences "Device.Ads" ("demo" or "none") and "Device.Network" ("auto", "online" or
// "offline"), else the defaults: the demo network and the machine's own connection.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/scene/world.h"
#include "game/infra/device.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/desktop_notifications.h"
#include "platform/haptics.h"
#include "platform/log_file.h"
#include "platform/preferences.h"
#include "platform/reachability.h"
#include "platform/store_opener.h"
#include "platform/table_translator.h"
#include "scenes/area_data.h"

namespace platform {
class DemoAdNetwork;
}

namespace app {

inline constexpr const char* kAdsPreferenceKey = "Device.Ads";
inline constexpr const char* kNetworkPreferenceKey = "Device.Network";

// What a run embedded in a tool or a test brings instead of the machine's: a clock it moves itself,
// areas of its own in place of the shipped ones (the first is where a new game starts).
struct RuntimeSetup {
    platform::Clock* clock = nullptr;
    std::vector<scenes::AreaData> areas;
};

class GameRuntime {
  public:
    // Empty with `error` set when the data folder cannot be had: the game keeps no files then.
    static std::unique_ptr<GameRuntime> Create(const Options& options, std::string& error,
                                               const RuntimeSetup& setup = {});
    ~GameRuntime();

    engine::World& world() { return *world_; }
    platform::Clock& clock() { return *clock_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    std::uint64_t seed() const { return seed_; }
    // "demo" or "none"; the demo network when it is the one installed, else null.
    const std::string& adBackend() const { return adBackend_; }
    platform::DemoAdNetwork* demoAds() const { return demoAds_; }

    // Loads the first scene; the game starts on the next frame.
    void Start();
    // The splash or the area manager's scene is on screen: no area yet.
    bool InStartUpScenes() const;
    // The app is closing, as a phone closes it: the game goes to the background (pause, then focus
    // loss) unless it is there already, then hears the quit notice. It saves on the way.
    void Quit();

  private:
    GameRuntime() = default;

    std::filesystem::path dataFolder_;
    std::unique_ptr<platform::LogFile> logFile_;
    std::unique_ptr<platform::Preferences> preferences_;
    platform::SystemClock systemClock_;
    platform::Clock* clock_ = &systemClock_;
    std::unique_ptr<platform::AdNetwork> adNetwork_;
    platform::DemoAdNetwork* demoAds_ = nullptr;
    std::string adBackend_;
    std::unique_ptr<platform::Analytics> reports_;
    std::unique_ptr<platform::Reachability> reachability_;
    std::unique_ptr<platform::TableTranslator> translator_;
    std::unique_ptr<platform::DesktopNotifications> notifications_;
    std::unique_ptr<platform::StoreOpener> storeOpener_;
    platform::NullHaptics haptics_;  // a desktop has no vibration motor
    std::unique_ptr<game::Device::Scope> deviceScope_;
    std::unique_ptr<engine::World> world_;
    std::uint64_t seed_ = 0;
    bool unlockAll_ = false;
    bool quitSent_ = false;
};

}  // namespace app
