#include "platform/demo_ad_network.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace platform {

DemoAdNetwork::DemoAdNetwork(std::function<double()> secondsNow)
    : secondsNow_(std::move(secondsNow)), now_(secondsNow_()), readyAt_(now_ + kLoadSeconds) {}

DemoAdNetwork::Kind DemoAdNetwork::KindOf(int placement) {
    return placement >= 1 && placement <= 3 ? Kind::Interstitial : Kind::Rewarded;
}

const char* DemoAdNetwork::KindName(Kind kind) {
    return kind == Kind::Interstitial ? "interstitial" : "rewarded";
}

void DemoAdNetwork::Advance() {
    now_ = std::max(now_, secondsNow_());
    if (!advert_) return;
    advert_->secondsLeft = std::max(0.0, advertEndsAt_ - now_);
    if (advert_->secondsLeft <= 0) Finish(true);
}

bool DemoAdNetwork::Ready() {
    Advance();
    return initialised_ && !advert_ && now_ >= readyAt_;
}

std::optional<DemoAdNetwork::Advert> DemoAdNetwork::OnScreen() {
    Advance();
    return advert_;
}

AdNetwork::Result DemoAdNetwork::Call(const std::string& method, const std::vector<Argument>& arguments) {
    Advance();
    if (method == "init") {
        initialised_ = true;
    } else if (method == "setHandleName") {
        // The name is the last argument (a device's SDK is handed its activity before it).
        const std::string* name = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.back());
        if (name) handlerName_ = *name;
    } else if (method == "checkVideoIsReadyToPlay") {
        return Ready();
    } else if (method == "showAd") {
        const int* placement = arguments.size() == 1 ? std::get_if<int>(&arguments[0]) : nullptr;
        if (!placement) {
            engine::Log::Warning("Demo ad network: showAd needs one whole-number placement");
            Answer("0");
        } else if (!Ready()) {
            Answer("0");  // nothing loaded yet, or an advert is on screen already
        } else {
            Kind kind = KindOf(*placement);
            double length = kind == Kind::Interstitial ? kInterstitialSeconds : kRewardedSeconds;
            advert_ = Advert{kind, *placement, length, length};
            advertEndsAt_ = now_ + length;
        }
    }
    // Every other method of the SDK (event reports, native adverts, device ids …) has nothing to
    // show here and answers its default.
    return {};
}

void DemoAdNetwork::WatchToEnd() {
    Advance();
    if (advert_) Finish(true);
}

void DemoAdNetwork::Close() {
    Advance();
    if (advert_) Finish(false);
}

void DemoAdNetwork::Finish(bool watched) {
    // An interstitial has done its job once shown; a rewarded video pays only when seen to the end.
    bool rewarded = advert_->kind == Kind::Rewarded;
    advert_.reset();
    readyAt_ = now_ + kLoadSeconds;
    Answer(!rewarded || watched ? "1" : "0");
}

void DemoAdNetwork::Answer(const std::string& result) {
    if (handlerName_.empty()) {
        engine::Log::Warning("Demo ad network: no handler registered to hear '" + result + "'");
        return;
    }
    outbox_.push_back({{handlerName_, "handleResult", result}, now_});
}

std::vector<AdNetwork::Message> DemoAdNetwork::TakeMessages() {
    Advance();
    std::vector<Message> due;
    auto later = std::stable_partition(outbox_.begin(), outbox_.end(),
                                       [this](const Sent& sent) { return sent.at < now_; });
    for (auto it = outbox_.begin(); it != later; ++it) due.push_back(std::move(it->message));
    outbox_.erase(outbox_.begin(), later);
    return due;
}

}  // namespace platform
