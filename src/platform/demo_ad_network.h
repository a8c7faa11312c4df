#pragma once
// Our own local ad network, standing in for the publisher's SDK on the desktop. It answers the
// SDK's calls as the real one would: a video is ready a few seconds after start and after each
// advert; "showAd" puts a placeholder advert on screen for a few seconds (a rewarded video, or an
// interstitial for the placements between screens) with a countdown and a close control; when
// the advert ends it sends "handleResult" to the handler registered with "setHandleName": "1" for
// a rewarded video watched to the end or an interstitial shown, "0" for a rewarded video closed
// early, a request while none is ready, or one while another advert shows. Nothing it sends can
// be taken in the frame it was sent: the game hears back on a later frame.
//
// It keeps no clock of its own: `secondsNow` tells it the time (the game's unscaled time, so a
// headless run plays the same every time).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ad_network.h"

namespace platform {

class DemoAdNetwork : public AdNetwork {
  public:
    static constexpr double kLoadSeconds = 3;          // until the next advert is ready
    static constexpr double kRewardedSeconds = 5;      // a rewarded video's length
    static constexpr double kInterstitialSeconds = 3;  // an interstitial's length

    enum class Kind { Rewarded, Interstitial };
    struct Advert {
        Kind kind;
        int placement;
        double length;
        double secondsLeft;
    };

    explicit DemoAdNetwork(std::function<double()> secondsNow);

    Result Call(const std::string& method, const std::vector<Argument>& arguments) override;
    std::vector<Message> TakeMessages() override;

    // A video could be shown now.
    bool Ready();
    // The advert on screen, if any.
    std::optional<Advert> OnScreen();
    // The viewer sits through the advert to its end, or presses its close control.
    void WatchToEnd();
    void Close();

    // Placements 1 to 3 are the interstitials between screens; every other one is rewarded.
    static Kind KindOf(int placement);
    static const char* KindName(Kind kind);

  private:
    void Advance();
    void Finish(bool watched);
    void Answer(const std::string& result);

    struct Sent {
        Message message;
        double at;
    };
    std::function<double()> secondsNow_;
    double now_ = 0;
    bool initialised_ = false;
    std::string handlerName_;
    double readyAt_;
    std::optional<Advert> advert_;
    double advertEndsAt_ = 0;
    std::vector<Sent> outbox_;
};

}  // namespace platform
