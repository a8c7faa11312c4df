/*
 * Puts together the area manager, its column of area buttons and the loading screen.
 * BuildLevelManager makes the manager first, then hands it to two helpers that fill in its fields
 * and its settings list as they create the objects. The manager's object and both canvases carry
 * PersistAcrossScenes, because the manager holds pointers to buttons, badges and images on those
 * canvases and needs them for as long as it lives. An area's position in the input list ties its
 * button, its press handler and its settings entry together.
 */
#include "scenes/level_manager_builder.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/areas/level_buttons.h"
#include "game/areas/level_manager.h"
#include "game/areas/persist_across_scenes.h"
#include "scenes/builder_kit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Canvas units on the 540 x 960 reference screen: the row stands at the left edge, beside the grid.
struct AreaRowLayout {
    // Anchor, centre and size: the row spans 10 to 94 units from the left edge. Three buttons and
    // their gaps, 3 * 76 + 2 * 12 = 252, fit its height of 260; a fourth would not.
    UiPlace row{{0, 0.5f}, {52, -110}, {84, 260}};
    float spacing = 12;
    Vec2 button{76, 76};
    UiPlace icon{{0.5f, 0.5f}, {0, 0}, {56, 56}};
    UiPlace badge{{1, 1}, {-8, -8}, {30, 30}};
    // Has to exceed the row's right edge at 94, with some room for a grown button and its badge;
    // -150 takes that edge to -56.
    float foldDistance = -150;  // the row slides off the left edge while a popup is open
    float foldSeconds = 0.25f;
    float selectedScale = 1.15f;
    // From the screen's centre the icon spans -40 to 160 and the text below -115 to -65, which
    // leaves 25 units between them.
    UiPlace loadingIcon{{0.5f, 0.5f}, {0, 60}, {200, 200}};
    UiPlace loadingText{{0.5f, 0.5f}, {0, -90}, {360, 50}};
    float loadingFont = 34;
};
constexpr AreaRowLayout kLayout{};

constexpr int kAreaRowOrder = 5;          // over the HUD, under the popups
constexpr int kLoadingScreenOrder = 100;  // over everything of an area

// Both canvases scale alike: a match of 0.5 weighs width and height equally when the screen's
// shape differs from the reference.
GameObject* MakeScreenCanvas(engine::World& world, const std::string& name, engine::CanvasRenderMode mode,
                             int order) {
    GameObject* object = engine::CreateCanvas(world, name);
    auto* canvas = object->GetComponent<engine::Canvas>();
    canvas->renderMode = mode;
    canvas->referenceResolution = Vec2{540, 960};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingLayerName = kLayerHud;
    canvas->sortingOrder = order;
    object->AddComponent<game::PersistAcrossScenes>();
    return object;
}

// Appends one settings entry per area, in input order. The manager's list must be empty on entry
// for button N and levelSettings[N] to belong to the same area.
void BuildAreaRow(engine::World& world, const std::vector<AreaData>& areas, game::LevelManager& manager) {
    GameObject* canvas =
        MakeScreenCanvas(world, "AreaRow", engine::CanvasRenderMode::ScreenSpaceCamera, kAreaRowOrder);
    GameObject* row = MakeUi(world, "Areas", &canvas->transform(), kLayout.row);
    auto* column = row->AddComponent<engine::VerticalLayoutGroup>();
    column->childAlignment = engine::TextAnchor::UpperCenter;
    column->spacing = kLayout.spacing;
    column->childForceExpandHeight = false;
    column->childForceExpandWidth = false;
    auto* buttons = row->AddComponent<game::LevelButtons>();
    // The move is relative, so it shifts the row from where it stands instead of sending it to x =
    // -150.
    buttons->closeAnimation = AddAnimation(
        *row, "FoldAreaRow",
        engine::recipe::LocalMoveTo({kLayout.foldDistance, 0, 0}, kLayout.foldSeconds, {.relative = true}));

    engine::Ref<game::LevelManager> owner(&manager);
    for (size_t i = 0; i < areas.size(); ++i) {
        const int number = static_cast<int>(i);
        GameObject* button =
            MakeUi(world, AreaButtonName(number), &row->transform(), {{0.5f, 1}, {}, kLayout.button});
        AddImage(*button, "button_round", Color::White());
        // The handler keeps the number by value and tests its reference to the manager first, so a
        // press after the manager is gone does nothing.
        engine::Button* press = AddButton(*button, [owner, number] {
            if (owner) owner->LevelButtonPressed(number);
        });
        // A selected button grows from 76 to 87.4 units, 11.4 in all, which stays under the gap of
        // 12 to its neighbour.
        AddAnimation(*button, game::LevelManager::kButtonAnimation,
                     engine::recipe::ScaleTo({kLayout.selectedScale, kLayout.selectedScale, 1}, 0.2f,
                                             {.ease = engine::Ease::OutBack}));
        GameObject* icon = MakeUi(world, "Icon", &button->transform(), kLayout.icon);
        // The icon and the badge lie over the button; as raycast targets they would take presses
        // meant for it.
        AddImage(*icon, areas[i].levelSetting.buttonIcon)->raycastTarget = false;
        GameObject* badge = MakeUi(world, "Badge", &button->transform(), kLayout.badge);
        AddImage(*badge, "badge_dot")->raycastTarget = false;

        // Filled in only now because the entry keeps pointers to the button and the badge made
        // above.
        game::LevelSetting setting;
        setting.sceneName = areas[i].scene;
        setting.unlocked = areas[i].levelSetting.unlocked;
        setting.button = press;
        setting.loadingScreenColor = areas[i].levelSetting.loadingScreenColor;
        setting.loadingScreenIcon = areas[i].levelSetting.loadingScreenIcon;
        setting.NotificationIcon = badge;
        setting.analyticsName = areas[i].levelSetting.analyticsName;
        manager.levelSettings.push_back(std::move(setting));
    }
}

void BuildLoadingScreen(engine::World& world, game::LevelManager& manager) {
    GameObject* canvas = MakeScreenCanvas(world, "LoadingScreen",
                                          engine::CanvasRenderMode::ScreenSpaceOverlay, kLoadingScreenOrder);
    // The group sits on the canvas itself, so one alpha fades the background, icon and text
    // together.
    manager.loadingScreenGroup = canvas->AddComponent<engine::CanvasGroup>();
    GameObject* background = MakeUi(world, "Background", &canvas->transform(), {});
    RectOf(*background).StretchToParent();
    manager.LoadingScreenBackground = AddImage(*background, "", Color::White());
    manager.LoadingScreenBackground->preserveAspect = false;  // it takes every press while it shows
    GameObject* icon = MakeUi(world, "Icon", &background->transform(), kLayout.loadingIcon);
    manager.LoadingScreenIcon = AddImage(*icon, "");
    manager.LoadingScreenIcon->raycastTarget = false;
    GameObject* text = MakeUi(world, "Text", &background->transform(), kLayout.loadingText);
    AddLabel(*text, "Loading...", kLayout.loadingFont, engine::TextAnchor::MiddleCenter, Color::White())
        ->raycastTarget = false;
}

}  // namespace

std::string AreaButtonName(int area) {
    return "AreaButton" + std::to_string(area);
}

void BuildLevelManager(engine::World& world, const std::vector<AreaData>& areas) {
    // Everything is wired before anything wakes.
    engine::World::ConstructionBatch batch(world);
    // The batch is a local and ends with this function, so whatever the manager must find wired
    // when it wakes has to be set before the return.
    GameObject* object = MakeObject(world, "LevelManager", nullptr);
    object->AddComponent<game::PersistAcrossScenes>();
    auto* manager = object->AddComponent<game::LevelManager>();
    BuildAreaRow(world, areas, *manager);
    BuildLoadingScreen(world, *manager);
}

}  // namespace scenes
