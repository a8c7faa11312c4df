#pragma once
// Gives an area its own look: as the area's scene starts, it swaps pictures and colours of the
// pieces every area shares (the currency displays, the bays' material, HUD images, the pictures of
// templates, the parking spots' tint) for this area's.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

namespace engine {
class Image;
}

namespace game {

class Material;

struct MaterialChange {
    engine::Ref<Material> material;
    std::string texture;  // its new main texture
};

struct UIChange {
    engine::Ref<engine::Image> image;
    std::string sprite;
};

struct TemplateChange {
    engine::TemplateRef objectTemplate;  // "template" in the scene's data
    std::string sprite;                  // the new picture of its first image
};

class SceneDependentGraphics : public engine::Component {
  public:
    bool active = false;
    std::vector<MaterialChange> MaterialChanges;
    std::vector<UIChange> UIChanges;
    std::vector<TemplateChange> TemplateChanges;
    std::string currencyLayoutSprite;  // empty keeps the currency displays' own
    bool recolorParkingSpots = false;
    engine::Color parkingSpotColor{1, 1, 1, 1};

    void Awake() override;

  private:
    void UpdateCurrencyLayouts();
    void UpdateMaterials();
    void UpdateUI();
    void UpdateTemplates();
    void UpdateParkingSpots();
};

}  // namespace game
