#pragma once

namespace game {

// Why an area was opened: after a finished speed-up it shows the speed-up indicator for a while.
enum class NotificationReason : int { HypermodeFinished = 0, None = 1 };

inline const char* NotificationReasonName(NotificationReason reason) {
    return reason == NotificationReason::HypermodeFinished ? "HypermodeFinished" : "None";
}

}  // namespace game
