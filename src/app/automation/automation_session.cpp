/*
 * Reads the protocol line by line: Run takes a line, Execute splits it, finds the handler by the
 * first word and gives it the rest, and the result goes out as text. Commands that pass time go
 * through PassFrames and PassSeconds, which step the world or, while it is paused, push the
 * clock's offset. The built-in handlers and the log sink capture this session, so it must stay at
 * one address. World and loop can be swapped by Rebind while the commands, log lines and quit flag
 * carry on.
 */
#include "app/automation/automation_session.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/clock.h"

namespace app {

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Trailing blanks leave start equal to i; without this check they would add an empty last
        // word and upset the handlers' argument counts.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ParseInt(const std::string& text, long long& out) {
    // from_chars takes a minus but no plus, so a leading plus is skipped; a lone "+" is left in
    // and fails to parse.
    const char* begin = text.data() + (text.size() > 1 && text[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), out);
    // Parsing has to reach the end of the text: "12x" answers false, though `out` already holds 12
    // by then.
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseDouble(const std::string& text, double& out) {
    const char* begin = text.data() + (text.size() > 1 && text[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), out);
    // from_chars also reads "inf" and "nan", which the finite test turns away.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

AutomationSession::AutomationSession(engine::World& world, platform::Clock& clock)
    : world_(&world), clock_(&clock), loop_(std::make_unique<engine::HeadlessLoop>(world)) {
    logSubscription_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
        // The text is copied because the view is only lent for the call, while the line is kept
        // until `log` is next run.
        logLines_.emplace_back(level, std::string(text));
    });
    AddBuiltInCommands();
}

void AutomationSession::AddCommand(const std::string& name, std::string usage, Handler handler) {
    // Other entries stay where they are in the map, so a running handler may add commands, but it
    // must not replace its own entry.
    commands_[name] = {std::move(usage), std::move(handler)};
}

void AutomationSession::Rebind(engine::World& world, platform::Clock& clock) {
    world_ = &world;
    clock_ = &clock;
    // A loop steps the one world it was made with, so a new world needs a new loop.
    loop_ = std::make_unique<engine::HeadlessLoop>(world);
}

void AutomationSession::Detach() {
    loop_.reset();
    world_ = nullptr;
}

void AutomationSession::PassFrames(int frames) {
    if (world_->application().paused) {
        // No frame of the world runs here; 90 frames move the clock by 90 / 60 = 1.5 seconds
        // instead.
        clock_->SetOffsetSeconds(clock_->OffsetSeconds() + frames / 60.0);
        return;
    }
    loop_->Frames(frames);
}

void AutomationSession::PassSeconds(double seconds) {
    if (world_->application().paused) {
        clock_->SetOffsetSeconds(clock_->OffsetSeconds() + seconds);
        return;
    }
    loop_->Seconds(seconds);
}

void AutomationSession::AddBuiltInCommands() {
    constexpr long long kMaxFrames = 60LL * 60 * 60 * 24;  // a day of play per command
    AddCommand("frames", "frames N          step N frames of 1/60 s", [this](const CommandArgs& a) {
        long long n = 0;
        // The upper limit, 5184000, also keeps the cast to int below in range.
        if (a.size() != 1 || !ParseInt(a[0], n) || n < 0 || n > kMaxFrames)
            return CommandResult::Error("frames needs a whole number from 0 to " +
                                        std::to_string(kMaxFrames));
        PassFrames(static_cast<int>(n));
        return CommandResult::Ok();
    });
    AddCommand(
        "seconds", "seconds S         step S seconds at 60 frames per second", [this](const CommandArgs& a) {
            double s = 0;
            // The same limit in seconds: 5184000 / 60 = 86400. NaN would slip through both
            // comparisons, so ParseDouble has to refuse it first.
            if (a.size() != 1 || !ParseDouble(a[0], s) || s < 0 || s * 60 > static_cast<double>(kMaxFrames))
                return CommandResult::Error("seconds needs a number from 0 to 86400");
            PassSeconds(s);
            return CommandResult::Ok();
        });
    auto flag = [](const CommandArgs& a, bool& out) {
        if (a.size() != 1 || (a[0] != "0" && a[0] != "1")) return false;
        out = a[0] == "1";
        return true;
    };
    AddCommand("focus", "focus 0|1         the window loses or gains focus",
               [this, flag](const CommandArgs& a) {
                   bool on = false;
                   if (!flag(a, on)) return CommandResult::Error("focus needs 0 or 1");
                   world_->SendApplicationFocus(on);
                   return CommandResult::Ok();
               });
    AddCommand("pause", "pause 0|1         the app goes to the background or comes back",
               [this, flag](const CommandArgs& a) {
                   bool on = false;
                   if (!flag(a, on)) return CommandResult::Error("pause needs 0 or 1");
                   world_->SendApplicationPause(on);
                   return CommandResult::Ok();
               });
    AddCommand("clock", "clock +S | -S     move the wall clock by S seconds", [this](const CommandArgs& a) {
        double s = 0;
        // The sign is compulsory, so a plain 3600 is refused. Words are never empty, which makes
        // the first character readable.
        if (a.size() != 1 || (a[0][0] != '+' && a[0][0] != '-') || !ParseDouble(a[0], s))
            return CommandResult::Error("clock needs a signed number of seconds, such as +3600");
        // Moves add up: +3600 twice puts the clock two hours ahead.
        clock_->SetOffsetSeconds(clock_->OffsetSeconds() + s);
        return CommandResult::Ok();
    });
    AddCommand(
        "log", "log               log lines since the last log, as JSON", [this](const CommandArgs& a) {
            if (!a.empty()) return CommandResult::Error("log takes no arguments");
            nlohmann::json lines = nlohmann::json::array();
            for (auto& [level, text] : logLines_)
                lines.push_back({{"level", engine::LogLevelName(level)}, {"text", text}});
            logLines_.clear();
            // Without an indent the JSON stays on one line, as the protocol needs. Bytes that are
            // not valid UTF-8 are replaced, since the default would throw after the lines were
            // already cleared.
            return CommandResult::Ok(lines.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        });
    AddCommand("quit", "quit              end the session", [this](const CommandArgs&) {
        // Only sets the flag; Run still writes this answer and stops before reading another line.
        quit_ = true;
        return CommandResult::Ok();
    });
    AddCommand("help", "help              list the commands", [this](const CommandArgs&) { return Help(); });
}

CommandResult AutomationSession::Help() const {
    nlohmann::json usage = nlohmann::json::array();
    for (auto& [name, entry] : commands_) usage.push_back(entry.usage);
    return CommandResult::Ok(usage.dump());
}

CommandResult AutomationSession::Execute(const std::string& line) {
    std::vector<std::string> words = SplitWords(line);
    if (words.empty() || words[0][0] == '#') return CommandResult::Ok("");
    auto found = commands_.find(words[0]);
    if (found == commands_.end())
        return CommandResult::Error("unknown command '" + words[0] + "' (try help)");
    // The other handlers may use the world without checking it, so they are stopped here once
    // Detach has cleared the pointer.
    if (!world_ && words[0] != "help" && words[0] != "log" && words[0] != "quit")
        return CommandResult::Error("the game is not running");
    words.erase(words.begin());
    // A command that fails inside the game answers the failure; the session goes on.
    try {
        return found->second.handler(words);
    } catch (const std::exception& e) {
        return CommandResult::Error(e.what());
    } catch (...) {
        return CommandResult::Error("the command failed");
    }
}

int AutomationSession::Run(std::istream& in, std::ostream& out, bool strict) {
    std::string line;
    // The quit tests come before getline, so no further line is taken from the input once the end
    // was asked for.
    while (!quit_ && !(world_ && world_->application().quitRequested) && std::getline(in, line)) {
        CommandResult result = Execute(line);
        if (result.text.empty()) continue;
        // endl flushes, so a tool on the other end of a pipe gets each answer before it sends the
        // next line.
        out << result.text << std::endl;
        if (result.error && strict) return 2;
    }
    return 0;
}

}  // namespace app
