#pragma once
// The headless automation protocol: one command per line in, one answer per line out, so a tester
// or a tool can play the game without a window. Built-in commands step time, move the wall clock,
// send focus and pause notices and read the log; the game adds its own (tap, drag, state …).
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/automation/command_result.h"
#include "engine/core/log.h"
#include "engine/loop/headless_loop.h"

namespace platform {
class Clock;
}

namespace app {

class AutomationSession {
  public:
    using Handler = std::function<CommandResult(const CommandArgs&)>;

    AutomationSession(engine::World& world, platform::Clock& clock);

    // Adds or replaces a command. `usage` is shown by "help".
    void AddCommand(const std::string& name, std::string usage, Handler handler);

    // Runs one line; blank lines and lines starting with '#' answer nothing (empty text).
    CommandResult Execute(const std::string& line);
    // Runs every line of the input, writing one answer per command. Stops at "quit", at the end of
    // the input, or — when strict — at the first error, answering the exit status (0, or 2).
    int Run(std::istream& in, std::ostream& out, bool strict);

    bool quitRequested() const { return quit_; }
    engine::HeadlessLoop& loop() { return *loop_; }
    engine::World& world() { return *world_; }
    // Plays on in another world, as after the game was started again; the commands that hold on to
    // the old one are made again by their owner.
    void Rebind(engine::World& world, platform::Clock& clock);
    // The game is gone for good: every command but help, log and quit answers so.
    void Detach();
    // Steps frames, or — while the app is paused in the background — lets the wall clock run instead.
    void PassFrames(int frames);
    void PassSeconds(double seconds);

  private:
    void AddBuiltInCommands();
    CommandResult Help() const;

    struct Entry {
        std::string usage;
        Handler handler;
    };
    engine::World* world_;
    platform::Clock* clock_;
    std::unique_ptr<engine::HeadlessLoop> loop_;
    std::map<std::string, Entry> commands_;
    std::vector<std::pair<engine::LogLevel, std::string>> logLines_;
    engine::Log::Subscription logSubscription_;
    bool quit_ = false;
};

// Splits a command line into words at spaces and tabs.
std::vector<std::string> SplitWords(const std::string& line);
// Whole numbers and decimal numbers, with the whole text required to parse.
bool ParseInt(const std::string& text, long long& out);
bool ParseDouble(const std::string& text, double& out);

}  // namespace app
