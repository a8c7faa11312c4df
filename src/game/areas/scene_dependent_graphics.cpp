/*
 * Applies the area's look once, in Awake, by running one pass for each kind of shared piece. The
 * passes read only the lists and values set in the scene data and don't depend on each other.
 * Entries whose target is missing are skipped, so a partly filled list still works.
 */
#include "game/areas/scene_dependent_graphics.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/areas/material.h"
#include "game/playfield/parking_spot.h"

namespace game {

void SceneDependentGraphics::Awake() {
    if (!active) return;
    UpdateCurrencyLayouts();
    UpdateMaterials();
    UpdateUI();
    UpdateTemplates();
    if (recolorParkingSpots) UpdateParkingSpots();
}

void SceneDependentGraphics::UpdateCurrencyLayouts() {
    if (currencyLayoutSprite.empty()) return;
    // Only the first image found under each tagged layout changes.
    for (engine::GameObject* layout : world().FindGameObjectsWithTag("CurrencyLayout"))
        if (auto* image = layout->GetComponentInChildren<engine::Image>(true))
            image->SetSprite(currencyLayoutSprite);
}

void SceneDependentGraphics::UpdateMaterials() {
    for (const MaterialChange& change : MaterialChanges)
        if (change.material) change.material->SetMainTexture(change.texture);
}

void SceneDependentGraphics::UpdateUI() {
    for (const UIChange& change : UIChanges)
        if (change.image) change.image->SetSprite(change.sprite);
}

void SceneDependentGraphics::UpdateTemplates() {
    for (const TemplateChange& change : TemplateChanges) {
        if (!change.objectTemplate) continue;
        // The picture is written into the template itself, not into an object made from it, so it
        // is there for whatever is instantiated from the template later.
        if (const auto& picture = change.objectTemplate->firstImagePicture()) {
            *picture = change.sprite;
            engine::Log::Info("Template " + change.objectTemplate->name() + " shows " + change.sprite);
        } else {
            engine::Log::Warning("Template " + change.objectTemplate->name() + " has no image to change");
        }
    }
}

// The log line counts the spots of all scenes, so its number can be higher than that of the spots
// recoloured.
void SceneDependentGraphics::UpdateParkingSpots() {
    // Every spot there is, hidden ones too; only this scene's take the colour.
    std::vector<ParkingSpot*> spots;
    for (const auto& object : world().objects())
        for (ParkingSpot* spot : object->GetComponents<ParkingSpot>()) spots.push_back(spot);
    engine::Log::Info("Updating parking spots: " + std::to_string(spots.size()));
    for (ParkingSpot* spot : spots) {
        if (&spot->gameObject().scene() != &gameObject().scene()) continue;
        if (auto* picture = spot->gameObject().GetComponent<engine::SpriteRenderer>())
            picture->SetColor(parkingSpotColor);
    }
}

}  // namespace game
