#include "game/infra/analytics.h"

#include "game/debug/brisko_test.h"
#include "game/infra/device.h"
#include "platform/analytics.h"

namespace game {

void GameAnalytics::NewDesignEvent(const std::string& eventName) {
    // A test build's play would skew the designers' numbers.
    if (BriskoTest::Present()) return;
    Device::Analytics().DesignEvent(eventName);
}

}  // namespace game
