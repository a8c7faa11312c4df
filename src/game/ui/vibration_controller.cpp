/*
 * Decides whether a requested vibration reaches the device, and reports the request either way.
 * Vibrate combines the motor check with the player's setting, which ReadSetting caches from the
 * preferences for the current device generation.
 */
#include "game/ui/vibration_controller.h"

#include "game/infra/device.h"
#include "platform/haptics.h"
#include "platform/preferences.h"

namespace game {

const char* VibrationTypeName(VibrationType type) {
    static const char* const names[] = {"Null",    "Light", "Medium",  "Heavy",
                                        "Warning", "Error", "Success", "SelectionChange"};
    // A negative value turns into a huge index here, so it also ends as "Unknown".
    auto index = static_cast<size_t>(type);
    return index < std::size(names) ? names[index] : "Unknown";
}

void VibrationController::ReadSetting() {
    // Another run (another set of device services) has its own setting.
    if (isInitialized && readForGeneration_ == Device::Generation()) return;
    // A missing key counts as switched on; a stored value other than 1 counts as off.
    isEnabled = Device::Preferences().GetInt(kEnabledKey, 1) == 1;
    isInitialized = true;
    readForGeneration_ = Device::Generation();
}

bool VibrationController::IsEnabled() {
    ReadSetting();
    return isEnabled;
}

void VibrationController::SetIsEnabled(bool value) {
    ReadSetting();
    isEnabled = value;
    Device::Preferences().SetInt(kEnabledKey, value ? 1 : 0);
}

void VibrationController::Vibrate(VibrationType type) {
    bool performed = HasHaptic() && IsEnabled();
    if (performed) Device::Haptics().PerformHapticFeedback(currentType);
    Requested().Emit(type, performed);
}

bool VibrationController::HasHaptic() {
    return Device::Haptics().HasHaptic();
}

engine::Signal<VibrationType, bool>& VibrationController::Requested() {
    // Created on the first call, so listeners can connect at any point during startup.
    static engine::Signal<VibrationType, bool> requested;
    return requested;
}

}  // namespace game
