#pragma once
// The publisher's advertising SDK as the game's bridge sees it: a class of static methods called
// by name ("showAd", "checkVideoIsReadyToPlay", "commonLog" …) with their arguments in order, and
// messages it sends back later to a scene object by name (a watched video answers "handleResult"
// with "1" to the object the game registered through "setHandleName"). Nothing it sends arrives
// inside a call: the game takes the messages between frames. Whatever device context the SDK
// needs (an activity) is the backend's own business.
#include <string>
#include <variant>
#include <vector>

namespace platform {

class AdNetwork {
  public:
    using Argument = std::variant<int, std::string>;
    // What a method returns; a method that returns nothing, or a backend without the SDK, gives
    // monostate, which the caller reads as its default (false, empty text).
    using Result = std::variant<std::monostate, bool, std::string>;
    struct Message {
        std::string objectName;
        std::string method;
        std::string argument;
    };

    virtual ~AdNetwork() = default;
    virtual Result Call(const std::string& method, const std::vector<Argument>& arguments) = 0;
    // The messages sent since the last time, oldest first.
    virtual std::vector<Message> TakeMessages() = 0;
};

// A device without the SDK: every call returns its default (so no video is ever ready) and
// nothing is ever sent back.
class NullAdNetwork : public AdNetwork {
  public:
    Result Call(const std::string&, const std::vector<Argument>&) override { return {}; }
    std::vector<Message> TakeMessages() override { return {}; }
};

}  // namespace platform
