#include "game/infra/device.h"

#include <unistd.h>

#include <memory>

#include "engine/core/log.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace game {
namespace {

const DeviceServices* g_installed = nullptr;

// A run that forgot to install its services still plays, with a clock and a throw-away store.
struct Fallback {
    std::filesystem::path folder;
    platform::SystemClock clock;
    std::unique_ptr<platform::Preferences> preferences;
    DeviceServices services;

    Fallback() {
        folder = std::filesystem::temp_directory_path() / ("carmerge-unsaved-" + std::to_string(getpid()));
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        preferences = std::make_unique<platform::Preferences>(folder);
        services = {preferences.get(), &clock, folder};
        engine::Log::Error("No device services installed: settings go to " + folder.string() +
                           " and are not kept");
    }
};

}  // namespace

const DeviceServices& Device::Current() {
    if (g_installed) return *g_installed;
    static Fallback fallback;
    return fallback.services;
}

platform::Preferences& Device::Preferences() {
    return *Current().preferences;
}
platform::Clock& Device::Clock() {
    return *Current().clock;
}
const std::filesystem::path& Device::DataFolder() {
    return Current().dataFolder;
}

Device::Scope::Scope(const DeviceServices& services) : previous_(g_installed), services_(services) {
    g_installed = &services_;
}

Device::Scope::~Scope() {
    g_installed = previous_;
}

}  // namespace game
