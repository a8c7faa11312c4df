#pragma once
// The adverts in the automation protocol: "ads" tells what the advertising bridge and the ad
// network are doing (one JSON object, see the README), "ad watch" and "ad skip" end the advert on
// screen as a viewer would, sat through to its end or closed early. Every request the bridge
// passes on is kept with its placement and the answer it got.
#include <optional>
#include <string>
#include <vector>

#include "app/automation/automation_session.h"
#include "engine/core/signal.h"

namespace platform {
class DemoAdNetwork;
}

namespace app {

class AdvertCommands {
  public:
    // `demo` is the run's demo network, or null when the run has none (`backend` "none").
    AdvertCommands(AutomationSession& session, std::string backend, platform::DemoAdNetwork* demo);

    // An advert covers the game, which takes no input until it ends.
    bool AdvertOnScreen() const;
    std::string AdsJson() const;

  private:
    CommandResult Ad(const CommandArgs& args);

    struct Request {
        int placement;
        std::optional<std::string> answer;
    };
    std::string backend_;
    platform::DemoAdNetwork* demo_;
    std::vector<Request> requests_;
    engine::Connection requested_;
    engine::Connection answered_;
};

}  // namespace app
