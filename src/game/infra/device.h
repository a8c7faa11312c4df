#pragma once
// The device services the game reaches from any component: the preferences store, the clock, the
// data folder and the file calls that reach it, the publisher's ad network, analytics, local
// notifications, haptics, translation, internet reachability and the store page. The app (or a
// test) installs them for the life of a run; the game never makes them.
#include <cstdint>
#include <filesystem>

namespace platform {
class AdNetwork;
class Analytics;
class Clock;
class FileSystem;
class Haptics;
class LocalNotifications;
class Preferences;
class Reachability;
class StoreOpener;
class Translator;
}  // namespace platform

namespace game {

// What a scope installs. A service left empty is taken from the enclosing scope, so a test can
// swap one fake in over a fixture's services; with no scope at all the device has none of the
// outside services (no SDK, no notifications, no vibration, English only, offline).
struct DeviceServices {
    platform::Preferences* preferences = nullptr;
    platform::Clock* clock = nullptr;
    std::filesystem::path dataFolder;
    platform::AdNetwork* adNetwork = nullptr;
    platform::Analytics* analytics = nullptr;
    platform::LocalNotifications* notifications = nullptr;
    platform::Haptics* haptics = nullptr;
    platform::Translator* translator = nullptr;
    platform::Reachability* reachability = nullptr;
    platform::StoreOpener* storeOpener = nullptr;
    // The file calls the save files go through: the machine's own, or a test's failing one.
    platform::FileSystem* fileSystem = nullptr;
};

class Device {
  public:
    static platform::Preferences& Preferences();
    static platform::Clock& Clock();
    static const std::filesystem::path& DataFolder();
    static platform::AdNetwork& AdNetwork();
    static platform::Analytics& Analytics();
    static platform::LocalNotifications& Notifications();
    static platform::Haptics& Haptics();
    static platform::Translator& Translator();
    static platform::Reachability& Reachability();
    static platform::StoreOpener& StoreOpener();
    static platform::FileSystem& FileSystem();

    // Moves on whenever a scope is installed or removed: what a class read once from the device's
    // services (a setting) is read again after the services changed.
    static std::uint64_t Generation();

    // While a scope lives its services are the device's; scopes nest, the inner one wins.
    class Scope {
      public:
        explicit Scope(const DeviceServices& services);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        const DeviceServices* previous_;
        DeviceServices services_;
    };

  private:
    static const DeviceServices& Current();
};

}  // namespace game
