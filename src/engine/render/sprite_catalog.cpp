/*
 * Stores picture sizes by name and asks for a new layout only when a size is new or has changed.
 */
#include "engine/render/sprite_catalog.h"

#include "engine/core/change_count.h"
#include "engine/core/log.h"

namespace engine {

void SpriteCatalog::Register(const std::string& name, Vec2 pixelSize) {
    // Written as a negated test so that a NaN size is refused too.
    if (!(pixelSize.x > 0 && pixelSize.y > 0)) {
        Log::Warning("Picture '" + name + "' has no area: its size is not registered");
        return;
    }
    auto [slot, added] = sizes_.try_emplace(name, pixelSize);
    // try_emplace leaves an existing entry alone, so the old size can still be compared here.
    if (!added && slot->second == pixelSize) return;
    slot->second = pixelSize;
    ChangeCount::Layout();  // images keeping their aspect or taking their natural size follow it
}

std::optional<Vec2> SpriteCatalog::PixelSize(const std::string& name) const {
    auto found = sizes_.find(name);
    if (found == sizes_.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine
