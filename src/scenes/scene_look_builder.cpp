/*
 * Turns the area's look data into a SceneDependentGraphics component: plain settings are copied,
 * and each picture change is resolved from a target name to a live object. Materials are searched
 * in the whole world, images under the HUD, and templates against the car template alone. Names
 * are resolved once, while this builder runs, so the pieces must exist before it.
 */
#include "scenes/scene_look_builder.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/areas/material.h"
#include "game/areas/scene_dependent_graphics.h"
#include "scenes/builder_kit.h"

namespace scenes {
namespace {

// Depth-first search that tests the root before its children and returns the first match. An
// object with the right name but no Image does not end the search; its children and siblings are
// still tried. Null when nothing fits.
engine::Image* FindImage(engine::Transform& root, const std::string& name) {
    if (root.gameObject().name() == name)
        if (auto* image = root.gameObject().GetComponent<engine::Image>()) return image;
    for (engine::Transform* child : root.children())
        if (engine::Image* found = FindImage(*child, name)) return found;
    return nullptr;
}

void Missing(const AreaSceneContext& context, const std::string& what) {
    engine::Log::Warning("Area look (" + context.area.scene + "): no " + what);
}

}  // namespace

void BuildSceneLook(AreaSceneContext& context) {
    const LookData& look = context.area.look;
    engine::World& world = context.world;
    engine::GameObject* object = MakeObject(world, "SceneDependentGraphics", nullptr);
    auto* graphics = object->AddComponent<game::SceneDependentGraphics>();
    graphics->active = look.active;
    graphics->currencyLayoutSprite = look.currencyLayoutSprite;
    graphics->recolorParkingSpots = look.recolorParkingSpots;
    graphics->parkingSpotColor = look.parkingSpotColor;
    const std::vector<game::Material*> materials = world.FindObjectsOfType<game::Material>();
    for (const PictureChange& change : look.materials) {
        auto found = std::find_if(materials.begin(), materials.end(),
                                  [&](const game::Material* m) { return m->name == change.target; });
        if (found == materials.end())
            Missing(context, "material " + change.target);
        else
            graphics->MaterialChanges.push_back({*found, change.picture});
    }
    for (const PictureChange& change : look.images) {
        // Without a HUD the search is skipped, and each image change ends up as a logged miss.
        engine::Image* image =
            context.handles.hud ? FindImage(context.handles.hud->transform(), change.target) : nullptr;
        if (!image)
            Missing(context, "HUD image " + change.target);
        else
            graphics->UIChanges.push_back({image, change.picture});
    }
    for (const PictureChange& change : look.templates) {
        if (context.handles.carTemplate && context.handles.carTemplate->name() == change.target)
            graphics->TemplateChanges.push_back({context.handles.carTemplate, change.picture});
        else
            Missing(context, "template " + change.target);
    }
}

}  // namespace scenes
