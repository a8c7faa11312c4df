#pragma once
// One feature's part of the automation protocol: its keys in `state` and the `tap` and `drag`
// targets it knows. Each feature writes one section in a file of its own under sections/ and
// lists it once in sections/section_list.h; nothing else of the protocol names its controllers.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/automation/command_result.h"
#include "app/automation/state_writer.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class ProtocolSections;

// What a target is wanted for: pressed (a tap, or the start of a drag) or dropped onto.
enum class TargetUse { Press, DropOnto };

struct TargetRequest {
    std::string_view claim;  // the target as the section claimed it: "buy", or "spot:I"
    int index = -1;          // the I of an indexed target
    TargetUse use = TargetUse::Press;
};

// The object a target stands for, or why there is none.
struct Resolved {
    engine::GameObject* object = nullptr;
    std::string error;

    static Resolved To(engine::GameObject* object) { return {object, {}}; }
    static Resolved Refused(std::string why) { return {nullptr, std::move(why)}; }
};

// A command of a feature's own ("challenges"), added to the session beside tap, drag and state.
struct SectionCommand {
    std::string name;
    std::string usage;  // shown by "help"
    std::function<CommandResult(const CommandArgs&)> run;
};

class ProtocolSection {
  public:
    virtual ~ProtocolSection() = default;

    // Writes this feature's keys; they follow those of the sections listed before it.
    virtual void AddState(StateWriter& /*state*/) const {}

    // The targets this feature answers for: plain names ("buy") and indexed ones ending in ":I"
    // ("spot:I" stands for spot:0, spot:1 …). Two sections never claim the same one.
    virtual std::vector<std::string> Targets() const { return {}; }
    // What one of those targets stands for now. An object that is not on screen is refused by
    // the registry, so a press never lands where something used to be.
    virtual Resolved Resolve(const TargetRequest& /*request*/) const { return {}; }

    // Open popups are listed in `popups` by controller class name, topmost last, and `tap close`,
    // `tap video` and `tap collect` press the topmost one's buttons: the section of the feature
    // that owns the popup answers with the button (`button` is "close", "video" or "collect"),
    // or null when `popup` is not its own or has no such button.
    virtual engine::GameObject* PopupButton(std::string_view /*popup*/, std::string_view /*button*/) const {
        return nullptr;
    }

    // The feature's own commands.
    virtual std::vector<SectionCommand> Commands() const { return {}; }
};

// What a section may use: the world it plays in and the other sections (for popup buttons).
struct SectionContext {
    engine::World& world;
    const ProtocolSections& sections;
};

}  // namespace app
