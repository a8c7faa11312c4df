#pragma once
// The registry of protocol sections: it writes `state` as each section adds its keys, in the
// order the sections were added, and finds what a `tap` or `drag` target stands for by asking
// the section that claimed it. The game's sections are listed in sections/section_list.h.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/automation/protocol_section.h"

namespace app {

class ProtocolSections {
  public:
    explicit ProtocolSections(engine::World& world) : world_(world) {}
    ProtocolSections(const ProtocolSections&) = delete;
    ProtocolSections& operator=(const ProtocolSections&) = delete;

    // Every section of sections/section_list.h, in its order.
    void AddGameSections();
    // Throws std::logic_error when the section claims a target another one claimed already.
    void Add(std::unique_ptr<ProtocolSection> section);

    // One JSON object with every section's keys, or with only `onlyKeys` of them.
    std::string StateJson(const std::vector<std::string>* onlyKeys = nullptr) const;
    // What the target stands for: a claimed target through its section, any other text as the
    // name of an object. Either way it must be on screen.
    Resolved Resolve(const std::string& target, TargetUse use) const;
    // The button of an open popup, from the section that owns the popup; null if none has it.
    engine::GameObject* PopupButton(std::string_view popup, std::string_view button) const;
    // Every claimed target, in the order claimed ("buy", "spot:I" …).
    std::vector<std::string> TargetNames() const;
    // Every section's own commands, in the sections' order.
    std::vector<SectionCommand> Commands() const;

  private:
    struct Claim {
        std::string name;    // as claimed
        std::string prefix;  // of an indexed target ("spot:"), else empty
        const ProtocolSection* section;
    };
    Resolved ResolveClaimed(const Claim& claim, const std::string& target, TargetUse use) const;

    engine::World& world_;
    std::vector<std::unique_ptr<ProtocolSection>> sections_;
    std::vector<Claim> claims_;
};

}  // namespace app
