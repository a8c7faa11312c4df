#pragma once
// The device services the game reaches from any component: the preferences store, the clock and the
// data folder. The app (or a test) installs them for the life of a run; the game never makes them.
#include <filesystem>

namespace platform {
class Clock;
class Preferences;
}  // namespace platform

namespace game {

struct DeviceServices {
    platform::Preferences* preferences = nullptr;
    platform::Clock* clock = nullptr;
    std::filesystem::path dataFolder;
};

class Device {
  public:
    static platform::Preferences& Preferences();
    static platform::Clock& Clock();
    static const std::filesystem::path& DataFolder();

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
