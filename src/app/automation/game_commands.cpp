/*
 * Plays the game through its pointer, mouse wheel and keyboard. A command has the protocol
 * sections resolve its target words to objects, asks NoInputReason whether input is taken now, and
 * only then acts on the world. Type reuses Tap to put the focus in a field, and Tap and Drag share
 * PressMissed for a press that landed elsewhere. The handlers capture this object, and its pointer
 * and sections are built on the session's current world, so a new world needs a new GameCommands,
 * whose handlers replace the old ones by name.
 */
#include "app/automation/game_commands.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/input/keyboard.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/wheel_scroll.h"

namespace app {

GameCommands::GameCommands(AutomationSession& session, std::function<bool()> screenCovered)
    : session_(session),
      pointer_(session.world(), session.loop()),
      sections_(session.world()),
      screenCovered_(std::move(screenCovered)) {
    // The sections go in first, because the target names in the help text and the feature commands
    // at the end are gathered from them.
    sections_.AddGameSections();
    std::string targets;
    for (const std::string& name : sections_.TargetNames()) targets += name + ", ";
    session.AddCommand("tap", "tap TARGET        press and release: " + targets + "or a name",
                       [this](const CommandArgs& a) { return Tap(a); });
    session.AddCommand("drag", "drag FROM TO      drag the car of spot:I to spot:J, start or sell",
                       [this](const CommandArgs& a) { return Drag(a); });
    session.AddCommand("wheel",
                       "wheel TARGET N    turn the mouse wheel N notches over it (minus: down the list)",
                       [this](const CommandArgs& a) { return Wheel(a); });
    session.AddCommand("type", "type TARGET TEXT  tap an input field, type the text over it and press Enter",
                       [this](const CommandArgs& a) { return Type(a); });
    session.AddCommand("state", "state             the game's state as JSON", [this](const CommandArgs& a) {
        if (!a.empty()) return CommandResult::Error("state takes no arguments");
        return CommandResult::Ok(StateJson());
    });
    // A tool that looks at the game every few frames needs a few keys, not the whole state.
    session.AddCommand("peek", "peek KEY ...      only these keys of state, as JSON",
                       [this](const CommandArgs& a) {
                           if (a.empty())
                               return CommandResult::Error(
                                   "peek needs the keys of state to show, such as: peek balance spots");
                           return CommandResult::Ok(sections_.StateJson(&a));
                       });
    // Added last, so a feature command with the name of one above would take its place.
    for (SectionCommand& command : sections_.Commands())
        session.AddCommand(command.name, std::move(command.usage), std::move(command.run));
}

CommandResult GameCommands::PressMissed(const std::string& target) const {
    // Holds the name from the pointer's latest press, so this is to be called straight after the
    // Tap or Drag that failed.
    const std::string& taker = pointer_.lastPressedName();
    return CommandResult::Error("the press on '" + target + "' went to " +
                                (taker.empty() ? "nothing" : "'" + taker + "'"));
}

std::string GameCommands::NoInputReason() const {
    if (session_.world().application().paused) return "the game is in the background";
    // The callback is optional, and calling an empty std::function throws, so it is tested before
    // it is asked.
    if (screenCovered_ && screenCovered_()) return "an advert covers the game (ad watch, ad skip)";
    return {};
}

CommandResult GameCommands::Tap(const CommandArgs& args) {
    if (args.size() != 1) return CommandResult::Error("tap needs one target");
    // The target is resolved before the input check, so a wrong target is reported as such even
    // while the game is paused or covered.
    Resolved target = sections_.Resolve(args[0], TargetUse::Press);
    if (!target.object) return CommandResult::Error(target.error);
    if (std::string why = NoInputReason(); !why.empty()) return CommandResult::Error(why);
    if (!pointer_.Tap(*target.object)) return PressMissed(args[0]);
    return CommandResult::Ok();
}

CommandResult GameCommands::Type(const CommandArgs& args) {
    if (args.size() < 2)
        return CommandResult::Error("type needs a field and a text, such as: type test:coins-input 500");
    std::string text = args[1];
    // The line was split at blanks, so the text is joined again with single spaces: a run of
    // spaces or a tab between words is typed as one space.
    for (size_t i = 2; i < args.size(); ++i) text += " " + args[i];
    // Tap brings its own target and input checks, and its error is passed on before any key is
    // pressed.
    CommandResult tapped = Tap({args[0]});
    if (tapped.error) return tapped;
    engine::Keyboard& keyboard = session_.world().Service<engine::Keyboard>();
    // The field is taken from the keyboard's focus after the tap, not from the target, so a target
    // that leaves nothing focused is refused.
    engine::InputField* field = keyboard.focused();
    if (!field) return CommandResult::Error("'" + args[0] + "' is not a field one types into");
    field->SetText("");  // typed over, as a tester selects all first
    keyboard.Type(text);
    keyboard.Press(engine::Key::Enter);
    return CommandResult::Ok();
}

CommandResult GameCommands::Wheel(const CommandArgs& args) {
    float notches = 0;
    try {
        size_t used = 0;
        if (args.size() == 2) notches = std::stof(args[1], &used);
        // stof stops at the first character it cannot use: "-3x" gives 2 read out of 3 and is
        // refused. The throw brings a wrong word count and an infinite value to the same message
        // as stof's own exceptions.
        if (args.size() != 2 || used != args[1].size() || !std::isfinite(notches))
            throw std::invalid_argument("");
    } catch (const std::exception&) {
        return CommandResult::Error("wheel needs a target and notches, such as: wheel shop-list -3");
    }
    Resolved target = sections_.Resolve(args[0], TargetUse::Press);
    if (!target.object) return CommandResult::Error(target.error);
    if (std::string why = NoInputReason(); !why.empty()) return CommandResult::Error(why);
    // The wheel is turned at a point on the screen, so the target only says where; the list that
    // scrolls is looked up there.
    engine::Vec2 at = pointer_.pointer().WorldToScreen(target.object->transform().position());
    if (!engine::ScrollWheelAt(session_.world(), at, {0, notches}))
        return CommandResult::Error("no list to scroll under '" + args[0] + "'");
    // Stepping the loop directly is enough, as NoInputReason has already ruled out a paused app.
    session_.loop().Frames(1);
    return CommandResult::Ok();
}

CommandResult GameCommands::Drag(const CommandArgs& args) {
    if (args.size() != 2)
        return CommandResult::Error("drag needs a car and a target, such as: drag spot:0 spot:1");
    Resolved car = sections_.Resolve(args[0], TargetUse::Press);
    if (!car.object) return CommandResult::Error(car.error);
    // Asked for as a place to drop onto, since a section may answer the same target differently
    // for a press. Both ends are resolved before anything moves, so a bad second target leaves the
    // car untouched.
    Resolved onto = sections_.Resolve(args[1], TargetUse::DropOnto);
    if (!onto.object) return CommandResult::Error(onto.error);
    if (std::string why = NoInputReason(); !why.empty()) return CommandResult::Error(why);
    if (!pointer_.Drag(*car.object, *onto.object)) return PressMissed(args[0]);
    return CommandResult::Ok();
}

}  // namespace app
