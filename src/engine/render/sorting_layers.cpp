/*
 * Keeps a list of distinct layer names in which a name's position is its drawing index, found by a
 * linear search.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

int SortingLayers::Add(const std::string& name) {
    if (int existing = IndexOf(name); existing >= 0) return existing;
    names_.push_back(name);
    return static_cast<int>(names_.size()) - 1;
}

void SortingLayers::SetLayers(const std::vector<std::string>& names) {
    names_.clear();
    // With the default missing, {"A", "B"} becomes Default 0, A 1, B 2; a list that names it, such
    // as {"A", "Default"}, keeps it at 1.
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) names_.push_back(kDefault);
    for (const std::string& name : names)
        if (IndexOf(name) < 0) names_.push_back(name);
}

int SortingLayers::IndexOf(const std::string& name) const {
    auto found = std::find(names_.begin(), names_.end(), name);
    return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

int SortingLayers::Resolve(const std::string& name) {
    if (int index = IndexOf(name); index >= 0) return index;
    // insert reports true only the first time a name is seen, so repeated lookups stay quiet.
    if (warned_.insert(name).second)
        Log::Warning("Sorting layer '" + name + "' does not exist: drawing on '" + kDefault + "'");
    return std::max(IndexOf(kDefault), 0);
}

}  // namespace engine
