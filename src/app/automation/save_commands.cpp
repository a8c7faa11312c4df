/*
 * Adds the save and restart commands to the session. Save writes the area's store first and the
 * daily challenges second, and answers with the logged error if either fails. Restart only checks
 * its argument and hands the seconds to the relaunch callback given at construction.
 */
#include "app/automation/save_commands.h"

#include <string>

#include "engine/core/log.h"
#include "game/debug/brisko_test.h"
#include "game/persistence/data_controller.h"
#include "game/rewards/daily_challenge_manager.h"

namespace app {

SaveCommands::SaveCommands(AutomationSession& session, Relaunch relaunch) : relaunch_(std::move(relaunch)) {
    // Both handlers capture this, so the object has to outlive any use the session makes of them.
    session.AddCommand("save", "save              write the area's save file (and the challenges') now",
                       [this](const CommandArgs& a) { return Save(a); });
    session.AddCommand("restart",
                       "restart [+S]      close the game, let S seconds pass, start it again from its files",
                       [this](const CommandArgs& a) { return Restart(a); });
}

CommandResult SaveCommands::Save(const CommandArgs& args) {
    if (!args.empty()) return CommandResult::Error("save takes no arguments");
    game::DataController* store = game::DataController::Instance;
    if (!store) return CommandResult::Error("this scene keeps no save file");
    if (game::BriskoTest::Present())
        return CommandResult::Error("the test panel is in the scene: nothing is saved");
    // The store logs why a save failed; the answer says it too.
    std::string why;
    // The sink covers both saves below, and a later error overwrites an earlier one. It writes
    // into why by reference, so why is declared first and destroyed last.
    engine::Log::Subscription listening =
        engine::Log::AddSink([&why](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) why = text;
        });
    if (!store->Save()) return CommandResult::Error(why.empty() ? "the save failed" : why);
    // The daily challenges keep a file of their own.
    if (!game::DailyChallengeManager::SaveChallengeData())
        return CommandResult::Error(why.empty() ? "the challenges could not be saved" : why);
    return CommandResult::Ok();
}

CommandResult SaveCommands::Restart(const CommandArgs& args) {
    double seconds = 0;
    // The sign is required: "+3600" gives 3600, "-60" is accepted too, and "3600" is refused.
    // Without an argument the seconds stay 0.
    if (args.size() > 1 ||
        (args.size() == 1 && ((args[0][0] != '+' && args[0][0] != '-') || !ParseDouble(args[0], seconds))))
        return CommandResult::Error("restart takes nothing, or the seconds away with a sign, such as +3600");
    return relaunch_(seconds);
}

}  // namespace app
