#include "game/infra/analytics.h"

#include "game/infra/device.h"
#include "platform/analytics.h"

namespace game {

void GameAnalytics::NewDesignEvent(const std::string& eventName) {
    Device::Analytics().DesignEvent(eventName);
}

}  // namespace game
