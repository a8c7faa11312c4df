/*
 * Keeps one list of names for the whole program. Opened removes the name before appending it, so a
 * name stands in the list at most once, at its latest place.
 */
#include "game/ui/open_popups.h"

#include <algorithm>

namespace game {
namespace {

std::vector<std::string>& Open() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

void OpenPopups::Opened(std::string_view name) {
    Closed(name);
    Open().emplace_back(name);
}

void OpenPopups::Closed(std::string_view name) {
    std::erase_if(Open(), [name](const std::string& open) { return open == name; });
}

const std::vector<std::string>& OpenPopups::Names() {
    return Open();
}

}  // namespace game
