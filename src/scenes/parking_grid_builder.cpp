/*
 * Builds the parking grid as a column of rows, each a line of spots, and hands its controller and
 * grid component to the scene's handles. Every spot is created at the start, the locked ones too;
 * those are only switched off, so opening one later needs no building. A running index across the
 * rows gives each spot its name, its place in the controller's list and its open or locked state.
 * One shared material holds the renderers of all bays, so their picture can be changed in one
 * place.
 */
#include "scenes/parking_grid_builder.h"

#include <algorithm>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "game/areas/material.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/parking_spots_grid.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec3;
namespace recipe = engine::recipe;

// World units, relative to the spot; the recall button in canvas units.
struct SpotLayout {
    // Together with the picture's 0.8 this keeps a bay inside its row: at the widest, 1.25 * 0.8 =
    // 1 row height. Raising either factor makes the pictures of neighbouring rows overlap.
    float spotToRowHeight = 1.25f;  // a spot is at most this much wider than its row is high
    Vec2 trigger{0.8f, 0.8f};       // of the spot's size
    Vec2 picture{0.96f, 0.8f};      // of the spot's width
    // Slightly larger than the picture, 1 against 0.96 of the spot's width, so the highlight shows
    // as a rim around the bay.
    Vec2 highlight{1, 0.84f};       // of the spot's width
    Vec3 occupied{0.1f, 0.2f, 0};
    Vec2 occupiedSize{1.1f, 0.88f};
    // The point of the picture that sits on the object's position: of a height of 0.88, about 0.37
    // lies below it and 0.51 above.
    Vec2 occupiedFoot{0.5f, 0.42f};
    float occupiedAlpha = 0.35f;
    Vec3 recall{0.35f, -0.22f, -0.2f};
    float recallSize = 64;
    float recallIconSize = 44;
    Vec3 glow{0, -2.2f, 0};
    Vec2 glowOfGrid{1.3f, 1.2f};
};
constexpr SpotLayout kLayout{};

// The button has a small world canvas of its own, parented to the spot so that it moves and scales
// with it. It starts both inactive and at zero scale, so showing it takes activating the canvas
// and playing "Recall".
void AddRecallButton(engine::World& world, game::ParkingSpot& spot) {
    GameObject* recall =
        MakeWorldCanvas(world, "RecallCanvas", &spot.transform(), kLayout.recall,
                        {kLayout.recallSize, kLayout.recallSize}, kWorldCanvasScale, kLayerEffects, 1);
    // Overrides the scale MakeWorldCanvas was given; the animation below has to end at that same
    // kWorldCanvasScale, or the button would come out at the wrong size.
    recall->transform().SetLocalScale({0, 0, 1});
    AddAnimation(
        *recall, "Recall",
        recipe::ScaleTo({kWorldCanvasScale, kWorldCanvasScale, 1}, 0.2f, {.ease = engine::Ease::OutBack}));
    GameObject* button = MakeUi(world, "RecallButton", &recall->transform(),
                                {{0.5f, 0.5f}, {}, {kLayout.recallSize, kLayout.recallSize}});
    AddImage(*button, "button_round", {0.2f, 0.55f, 1, 1});
    // The handler tests the reference, so a press after the spot is gone does nothing.
    engine::Ref<game::ParkingSpot> spotRef(&spot);
    AddButton(*button, [spotRef] {
        if (spotRef) spotRef->RecallCar();
    });
    GameObject* icon = MakeUi(world, "Icon", &button->transform(),
                              {{0.5f, 0.5f}, {}, {kLayout.recallIconSize, kLayout.recallIconSize}});
    // The icon covers the middle 44 of the button's 64 units and must let presses through to it.
    AddImage(*icon, "icon_recall")->raycastTarget = false;
    recall->SetActive(false);
    spot.recallCanvas = recall;
}

game::ParkingSpot* BuildSpot(engine::World& world, const ParkingData& parking, int index,
                             engine::Transform* row, float spotSize) {
    GameObject* object = engine::CreateUiObject(world, "ParkingSpot" + std::to_string(index), row,
                                                {spotSize, parking.rowHeight});
    AddTrigger(*object, "ParkingSpot", {spotSize * kLayout.trigger.x, parking.rowHeight * kLayout.trigger.y});
    AddSprite(*object, parking.spotSprite, {spotSize * kLayout.picture.x, spotSize * kLayout.picture.y},
              kLayerField, 0);

    // Child 0: the hover highlight; child 1: the merge marker.
    Vec2 highlight{spotSize * kLayout.highlight.x, spotSize * kLayout.highlight.y};
    // Creation order decides the child index, so a new child of the spot has to be added after
    // these two. Both start at alpha 0 and their animations fade them in.
    GameObject* hover = MakeObject(world, "Hover", &object->transform());
    AddSprite(*hover, parking.hoverSprite, highlight, kLayerField, 1)->SetColor({1, 1, 1, 0});
    AddAnimation(*hover, "Hover", recipe::FadeTo<engine::SpriteRenderer>(1, 0.12f));
    GameObject* marker = MakeObject(world, "MergeMarker", &object->transform());
    AddSprite(*marker, parking.mergeMarkerSprite, highlight, kLayerField, 1)->SetColor({1, 1, 1, 0});
    AddAnimation(*marker, "MergeMarker", recipe::FadeTo<engine::SpriteRenderer>(1, 0.15f));

    auto* spot = object->AddComponent<game::ParkingSpot>();
    spot->hoverColor = parking.hoverColor;
    // Drawn on the foreground layer, above the bay and its highlights, and kept at an alpha of
    // 0.35 so that the bay still shows through.
    GameObject* occupied = MakeObject(world, "Occupied", &object->transform(), kLayout.occupied);
    spot->occupiedSprite = AddSprite(*occupied, "", kLayout.occupiedSize, kLayerForeground, 4);
    spot->occupiedSprite->pivot = kLayout.occupiedFoot;
    spot->occupiedSprite->SetColor({1, 1, 1, kLayout.occupiedAlpha});

    GameObject* sign = MakeObject(world, "ParkingSign", &object->transform());
    AddAnimation(*sign, "ParkingSign", PopRecipe(0.4f, 0.5f));
    spot->parkingSign = sign;
    // Shown on the spot a new level opened, once the level-up popup closes.
    AddAnimation(*object, "HighlightAfterLevelup", PopRecipe(0.3f, 0.5f));

    // Comes after the component is added, because the button's handler and recallCanvas both need
    // the spot.
    AddRecallButton(world, *spot);
    return spot;
}

}  // namespace

// parking.spotsPerRow must be above zero, since the row count and the spot width are both divided
// by it.
void BuildParkingGrid(AreaSceneContext& context) {
    engine::World& world = context.world;
    const ParkingData& parking = context.area.parking;
    GameObject* controllerObject = MakeObject(world, "ParkingController", nullptr);
    auto* controller = controllerObject->AddComponent<game::ParkingController>();

    // As tall as the rows open at the start; the grid grows a row at a time from there.
    int openRows = (parking.unlockedAtStart + parking.spotsPerRow - 1) / parking.spotsPerRow;
    // The division above rounds up: 6 open spots at 4 per row give (6 + 3) / 4 = 2 rows, and none
    // open give a height of 0.
    GameObject* grid = engine::CreateUiObject(
        world, "ParkingGrid", nullptr, {parking.width, parking.rowHeight * static_cast<float>(openRows)});
    engine::RectTransform& gridRect = RectOf(*grid);
    // With the pivot on the top edge, that edge stays at parking.top and added height extends the
    // grid downwards.
    gridRect.SetPivot({0.5f, 1});
    grid->transform().SetLocalPosition({0, parking.top, 0});
    auto* column = grid->AddComponent<engine::VerticalLayoutGroup>();
    column->childAlignment = TextAnchor::UpperCenter;
    column->childControlWidth = true;
    column->childControlHeight = true;
    auto* gridComponent = grid->AddComponent<game::ParkingSpotsGrid>();
    gridComponent->rectTransform = &gridRect;
    // The bays share one picture, which an area's look may change.
    auto* bays = grid->AddComponent<game::Material>();
    bays->name = "Bays";
    bays->SetMainTexture(parking.spotSprite);

    // The tighter of two limits: with a width of 8, 4 spots per row and rows 1.2 high, 8 / 4 = 2
    // is cut to 1.2 * 1.25 = 1.5.
    float spotSize = std::min(parking.width / static_cast<float>(parking.spotsPerRow),
                              parking.rowHeight * kLayout.spotToRowHeight);
    // Runs on across rows without a reset, so it also equals the spot's position in
    // controller->parkingSpots.
    int index = 0;
    // With 4 spots per row and 6 open, row 0 is full and scaled, row 1 shows spots 4 and 5 and
    // hides 6 and 7, and row 2 is switched off whole.
    for (int r = 0; r < parking.rows; ++r) {
        GameObject* row = engine::CreateUiObject(world, "Row" + std::to_string(r), &grid->transform(),
                                                 {parking.width, parking.rowHeight});
        auto* rowLayout = row->AddComponent<engine::HorizontalLayoutGroup>();
        rowLayout->childAlignment = TextAnchor::MiddleCenter;
        rowLayout->childControlWidth = true;
        rowLayout->childControlHeight = true;
        gridComponent->parkingSpotRows.emplace_back(row);
        for (int c = 0; c < parking.spotsPerRow; ++c, ++index) {
            game::ParkingSpot* spot = BuildSpot(world, parking, index, &row->transform(), spotSize);
            // Takes the renderer on the spot's own object, which draws the bay; the highlights and
            // the occupied picture sit on child objects and stay out of the material.
            bays->Use(*spot->gameObject().GetComponent<engine::SpriteRenderer>());
            controller->parkingSpots.emplace_back(spot);
            // The first spots are open from the start; the rest unlock with the player's level.
            if (index >= parking.unlockedAtStart) spot->gameObject().SetActive(false);
            // A row that starts full shows its spots at the size the grid gives full rows.
            if ((r + 1) * parking.spotsPerRow <= parking.unlockedAtStart) {
                float full = game::ParkingSpotsGrid::kFullRowScale;
                spot->transform().SetLocalScale({full, full, full});
            }
        }
        // Tests the row's first spot: if that one is locked, so are the others, and the empty row
        // is switched off.
        if (r * parking.spotsPerRow >= parking.unlockedAtStart) row->SetActive(false);
    }

    controller->hypermodeParticles =
        AddStream(world, "HypermodeParticles", &grid->transform(),
                  {"spark", {0.6f, 0.9f, 1, 0.9f}, {1, 1, 1, 0}, 0, 0.6f, 0.25f, 1.2f}, 16);
    // The grid's origin is its top edge, so the negative offset moves the glow down over the rows.
    GameObject* glow = MakeObject(world, "HypermodeGlow", &grid->transform(), kLayout.glow);
    // Sized for all rows, not only the open ones, so it need not change as the grid grows: 5 rows
    // of 1.2 at a width of 8 give 10.4 by 7.2.
    Vec2 glowSize{parking.width * kLayout.glowOfGrid.x,
                  parking.rowHeight * static_cast<float>(parking.rows) * kLayout.glowOfGrid.y};
    // Invisible until "Hypermode" fades it in, and then only to 0.45 so that it stays a tint
    // behind the field.
    AddSprite(*glow, "glow", glowSize, kLayerBackground, 1)->SetColor({0.5f, 0.85f, 1, 0});
    AddAnimation(*glow, "Hypermode", recipe::FadeTo<engine::SpriteRenderer>(0.45f, 0.4f));
    controller->hypermodeAnimation = glow;

    context.handles.parking = controller;
    context.handles.grid = gridComponent;
}

}  // namespace scenes
