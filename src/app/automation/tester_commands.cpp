/*
 * Registers two commands with the automation session; each handler checks its argument count, acts
 * on the game's own services and answers with Ok or an error text.
 */
#include "app/automation/tester_commands.h"

#include <climits>

#include "game/infra/device.h"
#include "game/ui/improved_rate_us_prompt.h"
#include "platform/preferences.h"

namespace app {

void AddTesterCommands(AutomationSession& session) {
    session.AddCommand(
        "pref", "pref KEY VALUE    set a preference (a whole number, or text)", [](const CommandArgs& a) {
            if (a.size() != 2)
                return CommandResult::Error("pref needs a key and a value, such as: pref SFX 0");
            platform::Preferences& prefs = game::Device::Preferences();
            // Read into a wider type so the int range can be tested: 2147483647 is stored as a
            // number, while 2147483648 is stored as text.
            long long number = 0;
            if (ParseInt(a[1], number) && number >= INT_MIN && number <= INT_MAX)
                prefs.SetInt(a[0], static_cast<int>(number));
            else
                prefs.SetString(a[0], a[1]);
            // The value has been set by now and is not put back here when the save fails.
            if (!prefs.Save()) return CommandResult::Error("the preferences could not be saved");
            return CommandResult::Ok();
        });
    session.AddCommand("ask-rating", "ask-rating        ask for the rating prompt, as the upgrade offer does",
                       [](const CommandArgs& a) {
                           if (!a.empty()) return CommandResult::Error("ask-rating takes no arguments");
                           game::ImprovedRateUsPrompt::Request();
                           return CommandResult::Ok();
                       });
}

}  // namespace app
