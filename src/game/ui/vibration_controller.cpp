#include "game/ui/vibration_controller.h"

#include "game/infra/device.h"
#include "platform/haptics.h"

namespace game {

void VibrationController::Vibrate(VibrationType /*type*/) {
    if (HasHaptic()) Device::Haptics().PerformHapticFeedback(currentType);
}

bool VibrationController::HasHaptic() {
    return Device::Haptics().HasHaptic();
}

}  // namespace game
