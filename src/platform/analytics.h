#pragma once
// Where the game reports what happens in play: design events for the analytics service
// ("CarLevel:3"), event reports for the publisher with a parameter text ("user_level",
// "level=5") and attribution milestones ("Level5").
#include <string>

namespace platform {

class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void DesignEvent(const std::string& eventName) = 0;
    virtual void EventReport(const std::string& eventID, const std::string& param) = 0;
    virtual void AttributionEvent(const std::string& eventName) = 0;
};

// Reports that go nowhere.
class NullAnalytics : public Analytics {
  public:
    void DesignEvent(const std::string&) override {}
    void EventReport(const std::string&, const std::string&) override {}
    void AttributionEvent(const std::string&) override {}
};

}  // namespace platform
