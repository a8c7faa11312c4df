#pragma once
// Design events by name ("CarLevel:1", "FTUE:Funnel:BuyCarsCompleted"), sent to the analytics
// service the device has installed; none while the test panel is in the scene.
#include <string>

namespace game {

class GameAnalytics {
  public:
    static void NewDesignEvent(const std::string& eventName);
};

}  // namespace game
