#include "game/infra/device.h"

#include <unistd.h>

#include <memory>

#include "engine/core/log.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/haptics.h"
#include "platform/local_notifications.h"
#include "platform/preferences.h"
#include "platform/reachability.h"
#include "platform/store_opener.h"
#include "platform/translator.h"

namespace game {
namespace {

// Null, or the services_ member of a live Scope. The scope owns the set; this only points at it.
const DeviceServices* g_installed = nullptr;
// Goes up on install and on removal, so a scope that came and went leaves it 2 higher even though
// the same services are current again.
std::uint64_t g_generation = 0;

// The outside services of a device that has none of them.
struct Absent {
    platform::NullAdNetwork adNetwork;
    platform::NullAnalytics analytics;
    platform::NullLocalNotifications notifications;
    platform::NullHaptics haptics;
    platform::EnglishTranslator translator;
    platform::NullReachability reachability;
    platform::NullStoreOpener storeOpener;
};

// A run that forgot to install its preferences and clock still plays, with a clock and a
// throw-away store.
struct Fallback {
    std::filesystem::path folder;
    platform::SystemClock clock;
    std::unique_ptr<platform::Preferences> preferences;

    Fallback() {
        // The process id keeps two runs on one machine from sharing a folder.
        folder = std::filesystem::temp_directory_path() / ("carmerge-unsaved-" + std::to_string(getpid()));
        // With an error code the call reports a failure there instead of throwing a filesystem
        // error, so the fallback is still built.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        preferences = std::make_unique<platform::Preferences>(folder);
        engine::Log::Error("No device services installed: settings go to " + folder.string() +
                           " and are not kept");
    }
};

// Built on the first call, so a run that installs preferences, clock and data folder never makes
// the temporary folder or logs the error.
Fallback& fallback() {
    static Fallback services;
    return services;
}

// The services of a device with no scope installed.
const DeviceServices& Bare() {
    static Absent absent;
    // Preferences, clock, data folder and file system stay empty here on purpose: that is how
    // their accessors know to fall back.
    static const DeviceServices bare{.adNetwork = &absent.adNetwork,
                                     .analytics = &absent.analytics,
                                     .notifications = &absent.notifications,
                                     .haptics = &absent.haptics,
                                     .translator = &absent.translator,
                                     .reachability = &absent.reachability,
                                     .storeOpener = &absent.storeOpener};
    return bare;
}

template <class T>
void Inherit(T*& service, T* outer) {
    if (!service) service = outer;
}

}  // namespace

const DeviceServices& Device::Current() {
    return g_installed ? *g_installed : Bare();
}

std::uint64_t Device::Generation() {
    return g_generation;
}

// The check is needed even inside a scope: if no enclosing scope set preferences either, there was
// nothing to inherit.
platform::Preferences& Device::Preferences() {
    platform::Preferences* installed = Current().preferences;
    return installed ? *installed : *fallback().preferences;
}
platform::Clock& Device::Clock() {
    platform::Clock* installed = Current().clock;
    return installed ? *installed : fallback().clock;
}
const std::filesystem::path& Device::DataFolder() {
    const std::filesystem::path& installed = Current().dataFolder;
    return installed.empty() ? fallback().folder : installed;
}
// No null check here or in the accessors down to StoreOpener: Bare() sets these seven, and a scope
// that leaves one out inherits it.
platform::AdNetwork& Device::AdNetwork() {
    return *Current().adNetwork;
}
platform::Analytics& Device::Analytics() {
    return *Current().analytics;
}
platform::LocalNotifications& Device::Notifications() {
    return *Current().notifications;
}
platform::Haptics& Device::Haptics() {
    return *Current().haptics;
}
platform::Translator& Device::Translator() {
    return *Current().translator;
}
platform::Reachability& Device::Reachability() {
    return *Current().reachability;
}
platform::StoreOpener& Device::StoreOpener() {
    return *Current().storeOpener;
}
platform::FileSystem& Device::FileSystem() {
    platform::FileSystem* installed = Current().fileSystem;
    // Does not go through fallback(), so asking for file calls alone creates no temporary folder.
    return installed ? *installed : platform::FileSystem::Posix();
}

Device::Scope::Scope(const DeviceServices& services) : previous_(g_installed), services_(services) {
    // Must be read before g_installed moves, or Current() would be services_ itself and nothing
    // would be inherited. Example: the outer scope has clock A and haptics H, the new one only
    // clock B; services_ ends up with B and H.
    const DeviceServices& outer = Current();
    Inherit(services_.preferences, outer.preferences);
    Inherit(services_.clock, outer.clock);
    if (services_.dataFolder.empty()) services_.dataFolder = outer.dataFolder;
    Inherit(services_.adNetwork, outer.adNetwork);
    Inherit(services_.analytics, outer.analytics);
    Inherit(services_.notifications, outer.notifications);
    Inherit(services_.haptics, outer.haptics);
    Inherit(services_.translator, outer.translator);
    Inherit(services_.reachability, outer.reachability);
    Inherit(services_.storeOpener, outer.storeOpener);
    Inherit(services_.fileSystem, outer.fileSystem);
    // Points at the member, not the argument, so the caller's struct may go away while the scope
    // lives.
    g_installed = &services_;
    ++g_generation;
}

// Puts back the pointer saved at construction, so nested scopes must end in the reverse order of
// their making.
Device::Scope::~Scope() {
    g_installed = previous_;
    ++g_generation;
}

}  // namespace game
