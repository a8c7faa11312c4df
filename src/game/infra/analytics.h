#pragma once
// Design events by name ("CarLevel:1", "FTUE:Funnel:BuyCarsCompleted"). Whoever installs a sink
// hears them; with none installed they go nowhere.
#include <functional>
#include <string>

namespace game {

class GameAnalytics {
  public:
    using Sink = std::function<void(const std::string& eventName)>;

    static void NewDesignEvent(const std::string& eventName) {
        if (sink()) sink()(eventName);
    }
    // Returns the sink it replaced, so a scope can put it back.
    static Sink SetSink(Sink next) {
        Sink previous = std::move(sink());
        sink() = std::move(next);
        return previous;
    }

  private:
    static Sink& sink() {
        static Sink current;
        return current;
    }
};

}  // namespace game
