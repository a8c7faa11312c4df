/*
 * Keeps two records that fill together: the owned sections, walked for state, popup buttons and
 * commands, and a flat list of claims tying each target pattern to the section behind it. A tap or
 * drag text is matched against the claims in order. A claimed one goes to its section with the
 * index already parsed, and other text is looked up in the world by object name. Both routes
 * refuse an object that is not active in the hierarchy.
 */
#include "app/automation/protocol_sections.h"

#include <climits>
#include <stdexcept>

#include "app/automation/automation_session.h"
#include "app/automation/sections/section_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace app {

// The list is expanded twice, here to declare a factory for each name and in AddGameSections to
// call it, so a listed name without its Make...Section function fails to link.
#define CARMERGE_DECLARE_SECTION(Name) \
    std::unique_ptr<ProtocolSection> Make##Name##Section(const SectionContext&);
CARMERGE_PROTOCOL_SECTIONS(CARMERGE_DECLARE_SECTION)
#undef CARMERGE_DECLARE_SECTION

void ProtocolSections::AddGameSections() {
    SectionContext context{world_, *this};
#define CARMERGE_ADD_SECTION(Name) Add(Make##Name##Section(context));
    CARMERGE_PROTOCOL_SECTIONS(CARMERGE_ADD_SECTION)
#undef CARMERGE_ADD_SECTION
}

void ProtocolSections::Add(std::unique_ptr<ProtocolSection> section) {
    constexpr std::string_view kIndexed = ":I";
    for (std::string& name : section->Targets()) {
        // Names of this same section pushed earlier in the loop are compared too, so a section
        // that repeats a target also throws.
        for (const Claim& claim : claims_)
            if (claim.name == name)
                throw std::logic_error("the protocol target '" + name + "' is claimed twice");
        std::string prefix;
        // "spot:I" gives the prefix "spot:", while a bare ":I" stays an exact name. The prefix is
        // cut before the name is moved away below.
        if (name.size() > kIndexed.size() && name.ends_with(kIndexed))
            prefix = name.substr(0, name.size() - 1);
        claims_.push_back({std::move(name), std::move(prefix), section.get()});
    }
    sections_.push_back(std::move(section));
}

std::string ProtocolSections::StateJson(const std::vector<std::string>* onlyKeys) const {
    return WriteStateObject(
        [this](StateWriter& state) {
            for (const auto& section : sections_) section->AddState(state);
        },
        onlyKeys);
}

Resolved ProtocolSections::Resolve(const std::string& target, TargetUse use) const {
    for (const Claim& claim : claims_) {
        if (claim.prefix.empty() ? target == claim.name : target.starts_with(claim.prefix))
            return ResolveClaimed(claim, target, use);
    }
    engine::GameObject* named = world_.Find(target);
    if (!named || !named->activeInHierarchy()) return Resolved::Refused("'" + target + "' is not on screen");
    return Resolved::To(named);
}

Resolved ProtocolSections::ResolveClaimed(const Claim& claim, const std::string& target,
                                          TargetUse use) const {
    TargetRequest request{claim.name, -1, use};
    if (!claim.prefix.empty()) {
        long long index = -1;
        // For "spot:3" the text after the prefix is "3". The range is tested on the long long, so
        // the cast to int cannot change the value.
        if (!ParseInt(target.substr(claim.prefix.size()), index) || index < 0 || index > INT_MAX)
            return Resolved::Refused("'" + target + "' needs a whole number after '" + claim.prefix + "'");
        request.index = static_cast<int>(index);
    }
    Resolved found = claim.section->Resolve(request);
    // A section may return a hidden object or no object without an error, and both become the same
    // refusal. Its own error text passes through unchanged.
    if (found.object && found.object->activeInHierarchy()) return found;
    if (found.object || found.error.empty()) return Resolved::Refused("'" + target + "' is not on screen");
    return found;
}

engine::GameObject* ProtocolSections::PopupButton(std::string_view popup, std::string_view button) const {
    for (const auto& section : sections_)
        if (engine::GameObject* found = section->PopupButton(popup, button)) return found;
    return nullptr;
}

std::vector<SectionCommand> ProtocolSections::Commands() const {
    std::vector<SectionCommand> commands;
    for (const auto& section : sections_)
        for (SectionCommand& command : section->Commands()) commands.push_back(std::move(command));
    return commands;
}

std::vector<std::string> ProtocolSections::TargetNames() const {
    std::vector<std::string> names;
    for (const Claim& claim : claims_) names.push_back(claim.name);
    return names;
}

}  // namespace app
