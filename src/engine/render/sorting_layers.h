#pragma once
// The world's sorting layers, by name, in drawing order: a sprite on a later layer is drawn over
// one on an earlier layer whatever their orders. "Default" is always there; scenes add their own.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class SortingLayers : public WorldService {
  public:
    static constexpr const char* kDefault = "Default";

    explicit SortingLayers(World&) : names_{kDefault} {}

    // Appends a layer above all others; a name already there keeps its place. Returns its index.
    int Add(const std::string& name);
    // Replaces the whole order. "Default" goes first when the list leaves it out; repeats are dropped.
    void SetLayers(const std::vector<std::string>& names);

    const std::vector<std::string>& names() const { return names_; }
    // -1 when there is no such layer.
    int IndexOf(const std::string& name) const;
    // The index to draw with: an unknown name draws on "Default", with one warning per name.
    int Resolve(const std::string& name);

  private:
    std::vector<std::string> names_;
    std::unordered_set<std::string> warned_;
};

}  // namespace engine
