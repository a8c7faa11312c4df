/*
 * Adds two automation commands: `ads` reports the advert state as JSON, and `ad` finishes or
 * closes the advert on screen. Two SDKManager subscriptions keep a log of requests in requests_,
 * filling in answers as they arrive, and `ads` prints that log beside the live state of the SDK
 * and the demo network. The demo network pointer may be null, in which case no advert is ever
 * reported and `ad` returns an error.
 */
#include "app/automation/advert_commands.h"

#include <cmath>

#include "app/automation/state_writer.h"
#include "game/ads/sdk_manager.h"
#include "platform/demo_ad_network.h"

namespace app {

AdvertCommands::AdvertCommands(AutomationSession& session, std::string backend, platform::DemoAdNetwork* demo)
    : backend_(std::move(backend)), demo_(demo) {
    // A request is logged with no answer, which `ads` shows as null until one arrives. The
    // callbacks and command handlers capture `this`, so the object must outlive any call to them.
    requested_ = game::SDKManager::Requested().Subscribe([this](int placement) {
        requests_.push_back({placement, {}});
    });
    // The pending slot holds the latest request's callback: an answer that reaches one is that
    // request's. Requests it replaced never hear back.
    answered_ = game::SDKManager::Answered().Subscribe([this](const std::string& result, bool heard) {
        // Only the newest entry can be filled, and only once. If requests A and B come in before
        // an answer, B receives it and A stays null.
        if (heard && !requests_.empty() && !requests_.back().answer) requests_.back().answer = result;
    });
    session.AddCommand("ads",
                       "ads               the adverts: network, readiness, the one on screen, requests",
                       [this](const CommandArgs& a) {
                           if (!a.empty()) return CommandResult::Error("ads takes no arguments");
                           return CommandResult::Ok(AdsJson());
                       });
    session.AddCommand("ad", "ad watch|skip     sit through the advert on screen, or close it early",
                       [this](const CommandArgs& a) { return Ad(a); });
}

bool AdvertCommands::AdvertOnScreen() const {
    return demo_ && demo_->OnScreen().has_value();
}

CommandResult AdvertCommands::Ad(const CommandArgs& args) {
    if (args.size() != 1 || (args[0] != "watch" && args[0] != "skip"))
        return CommandResult::Error("ad needs watch or skip");
    // This also covers a null demo_, so the calls below can use the pointer without another check.
    if (!AdvertOnScreen()) return CommandResult::Error("no advert is on screen");
    if (args[0] == "watch")
        demo_->WatchToEnd();
    else
        demo_->Close();
    return CommandResult::Ok();
}

std::string AdvertCommands::AdsJson() const {
    return WriteStateObject([this](StateWriter& ads) {
        ads.Set("backend", backend_);
        game::SDKManager* sdk = game::SDKManager::Instance;
        // Instance may be null; the SDK fields then read false instead of failing the command.
        ads.Set("initialised", sdk && sdk->initSDKed);
        ads.Set("ready", demo_ && demo_->Ready());
        ads.Set("videoIsAdReady", sdk && sdk->VideoIsAdReady);
        ads.Set("pending", sdk && static_cast<bool>(sdk->adsCallback));
        std::optional<platform::DemoAdNetwork::Advert> advert = demo_ ? demo_->OnScreen() : std::nullopt;
        if (advert) {
            ads.Object("advert", [&advert](StateWriter& shown) {
                shown.Set("kind", platform::DemoAdNetwork::KindName(advert->kind));
                shown.Set("placement", advert->placement);
                // Rounded to hundredths, so 4.5678 is reported as 4.57.
                shown.Set("secondsLeft", std::round(advert->secondsLeft * 100) / 100);
            });
        } else {
            ads.SetNull("advert");
        }
        ads.List("requests", [this](StateWriter& list) {
            for (const Request& request : requests_) {
                list.AppendObject([&request](StateWriter& entry) {
                    entry.Set("placement", request.placement);
                    if (request.answer)
                        entry.Set("answer", *request.answer);
                    else
                        entry.SetNull("answer");
                });
            }
        });
    });
}

}  // namespace app
