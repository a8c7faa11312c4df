/*
 * Builds the settings fold-out under the HUD and hands its pieces to a FoldoutMenu component,
 * which the buttons call back. A layout column stacks the title and the four rows and a fitter
 * sets the panel's height from them, while the language list hangs below as a child that the
 * column ignores. Panel and list each start at zero scale with an animation that waits to be
 * played. The component is created first because the row and list builders fill its sprite names
 * and its lists of images and texts. The HUD must be in the handles before the builder runs.
 */
#include "scenes/settings_menu_builder.h"

#include <algorithm>
#include <string>

#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/foldout_menu.h"
#include "game/ui/languages.h"
#include "game/ui/notification_icon_animation.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Menu = engine::Ref<game::FoldoutMenu>;

// Canvas units on the HUD, from each piece's anchor.
struct SettingsLayout {
    UiPlace gear{{0, 1}, {44, -118}, {64, 64}};
    float gearIcon = 0.62f;
    // The panel hangs from its top edge under the gear and grows with the rows it shows.
    UiPlace panel{{0, 1}, {210, -160}, {380, 0}};
    float padding = 18, spacing = 8;
    // The panel's 380 less 18 of padding on each side leaves 344 for the title and the rows. A
    // change to the panel's width or padding has to be carried over here by hand.
    Vec2 title{344, 46};
    Vec2 titleText{252, 46};  // centred, clear of the close button
    float titleFont = 28;
    UiPlace close{{1, 0.5f}, {-18, 0}, {44, 44}};
    Vec2 row{344, 62};
    UiPlace rowIcon{{0, 0.5f}, {26, 0}, {48, 48}};
    UiPlace rowLabel{{0, 0.5f}, {130, 0}, {140, 44}};
    float rowFont = 24;
    UiPlace toggle{{1, 0.5f}, {-50, 0}, {84, 48}};
    // In a 344 wide row this covers 200 to 336, starting exactly where the label's 60 to 200 ends,
    // so a wider label or button would make them overlap.
    UiPlace languageButton{{1, 0.5f}, {-76, 0}, {136, 50}};
    float languageButtonFont = 20;
    // The language list opens below the panel, its top edge here, two columns of five.
    UiPlace list{{0.5f, 0}, {60, -10}, {500, 360}};
    // Two columns take 16 + 232 + 8 + 232 = 488 of the list's 500 width, and five lines take 16 +
    // 5 x 58 + 4 x 8 = 338 of its 360 height. A sixth line would not fit.
    Vec2 entry{232, 58};
    float entryFont = 22;
    float listPadding = 16, listSpacing = 8;
    float foldSeconds = 0.2f;
};
constexpr SettingsLayout kLayout{};

// On the pale panel.
constexpr Color kTitleColor{0.85f, 0.42f, 0.08f, 1};

// Makes the shared left part of a row, icon and label, and returns the row so the caller can add
// its control on the right. No position is given, because the panel's layout column places its
// children.
GameObject* MakeRow(engine::World& world, const std::string& name, engine::Transform* rows,
                    const std::string& icon, const std::string& label) {
    GameObject* row = MakeUi(world, name, rows, {{0.5f, 0.5f}, {}, kLayout.row});
    GameObject* iconObject = MakeUi(world, "Icon", &row->transform(), kLayout.rowIcon);
    AddImage(*iconObject, icon)->raycastTarget = false;
    GameObject* text = MakeUi(world, "Label", &row->transform(), kLayout.rowLabel);
    AddLabel(*text, label, kLayout.rowFont, TextAnchor::MiddleLeft, kInk);
    return row;
}

// A switch on a row; the menu gives it its look.
engine::Image* MakeToggle(engine::World& world, const std::string& name, GameObject& row,
                          std::function<void()> onClick) {
    GameObject* toggle = MakeUi(world, name, &row.transform(), kLayout.toggle);
    engine::Image* image = AddImage(*toggle, "toggle_on");
    image->preserveAspect = false;
    AddButton(*toggle, std::move(onClick));
    return image;
}

// The order of creation is the order on screen, since the panel stacks its children from the top:
// title, sound, notifications, vibration, language. The handlers hold a checked reference to the
// menu.
void BuildRows(engine::World& world, engine::Transform* panel, game::FoldoutMenu& menu) {
    Menu ref(&menu);
    GameObject* title = MakeUi(world, "Title", panel, {{0.5f, 0.5f}, {}, kLayout.title});
    GameObject* titleText = MakeUi(world, "Text", &title->transform(), {{0.5f, 0.5f}, {}, kLayout.titleText});
    AddLabel(*titleText, "SETTINGS", kLayout.titleFont, TextAnchor::MiddleCenter, kTitleColor);
    GameObject* close = MakeUi(world, "CloseButton", &title->transform(), kLayout.close);
    AddImage(*close, "icon_close");
    AddButton(*close, [ref] {
        if (ref) ref->PressedCloseFoldout();
    });

    GameObject* sound = MakeRow(world, "SoundRow", panel, "icon_sound", "Sound");
    menu.sfxButtons.push_back(MakeToggle(world, "SoundToggle", *sound, [ref] {
        if (ref) ref->PressedToggleSFX();
    }));
    menu.activeSFX = "toggle_on";
    menu.inactiveSFX = "toggle_off";

    GameObject* notifications = MakeRow(world, "NotificationsRow", panel, "icon_bell", "Notifications");
    // Found by the name MakeRow gives the child and used at once, so renaming it there breaks this
    // line.
    notifications->transform().Find("Icon")->gameObject().AddComponent<game::NotificationIconAnimation>();
    menu.notificationsButtons.push_back(MakeToggle(world, "NotificationsToggle", *notifications, [ref] {
        if (ref) ref->PressedToggleNotifications();
    }));
    menu.activeNotifications = "toggle_on";
    menu.inactiveNotifications = "toggle_off";

    GameObject* vibration = MakeRow(world, "VibrationRow", panel, "icon_vibration", "Vibration");
    menu.hapticFeedbackButtons.push_back(MakeToggle(world, "VibrationToggle", *vibration, [ref] {
        if (ref) ref->ToggleHapticFeedback();
    }));
    menu.activeHapticFeedback = "toggle_on";
    menu.inactiveHapticFeedback = "toggle_off";

    GameObject* language = MakeRow(world, "LanguageRow", panel, "icon_globe", "Language");
    GameObject* button = MakeUi(world, "LanguageButton", &language->transform(), kLayout.languageButton);
    AddImage(*button, "button_blue")->preserveAspect = false;
    AddButton(*button, [ref] {
        if (ref) ref->PressedLanguageFoldout();
    });
    GameObject* name = MakeUi(world, "Name", &button->transform(), {{0.5f, 0.55f}, {}, {120, 36}});
    engine::Text* shown =
        AddText(*name, "", kLayout.languageButtonFont, TextAnchor::MiddleCenter, Color::White());
    FitText(*shown, kLayout.languageButtonFont);
    menu.languageButton.push_back(shown);
}

// Waits folded at nothing until the menu plays it forward.
void AddFold(GameObject& object, const char* id) {
    object.transform().SetLocalScale({0, 0, 1});
    engine::TweenAnimation* fold =
        AddAnimation(object, id, engine::recipe::ScaleTo({1, 1, 1}, kLayout.foldSeconds));
    fold->autoplay = false;
}

// Fills a grid by hand, five entries to a column, and records each entry's image and name in the
// menu's lists. Both are pushed once per language in the order of kLanguages, so one index serves
// both lists and the id sent on a press.
void BuildLanguageList(engine::World& world, engine::Transform* panel, game::FoldoutMenu& menu) {
    Menu ref(&menu);
    GameObject* list = MakeUi(world, "LanguageList", panel, kLayout.list);
    // The list is a child of the panel; without this the column would stack it as another row and
    // the fitter would stretch the panel around it.
    list->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    // The pivot is on the top edge, so the list unfolds downwards from the panel instead of from
    // its own middle.
    RectOf(*list).SetPivot({0.5f, 1});
    auto* background = AddImage(*list, "panel");
    background->preserveAspect = false;
    AddFold(*list, game::FoldoutMenu::kShowLanguageFoldout);
    menu.activeLanguageButton = "button_green";
    menu.inactiveLanguageButton = "button_blue";
    const float pad = kLayout.listPadding, gap = kLayout.listSpacing;
    for (size_t id = 0; id < game::kLanguages.size(); ++id) {
        const game::Language& language = game::kLanguages[id];
        float column = static_cast<float>(id / 5), line = static_cast<float>(id % 5);
        Vec2 at{pad + kLayout.entry.x * (column + 0.5f) + gap * column,
                -(pad + kLayout.entry.y * (line + 0.5f) + gap * line)};
        GameObject* entry = MakeUi(world, "Language:" + std::string(language.code), &list->transform(),
                                   {{0, 1}, at, kLayout.entry});
        engine::Image* image = AddImage(*entry, menu.inactiveLanguageButton);
        image->preserveAspect = false;
        int langId = static_cast<int>(id);
        AddButton(*entry, [ref, langId] {
            if (ref) ref->PressedLanguage(langId);
        });
        GameObject* name = MakeUi(world, "Name", &entry->transform(), {{0.5f, 0.55f}, {}, {208, 40}});
        engine::Text* text = AddText(*name, std::string(language.ownName), kLayout.entryFont,
                                     TextAnchor::MiddleCenter, Color::White());
        FitText(*text, kLayout.entryFont);
        menu.languageButtons.push_back(image);
        menu.languageTexts.emplace_back(language.ownName);
    }
}

}  // namespace

void BuildSettingsMenu(AreaSceneContext& context) {
    engine::World& world = context.world;
    engine::Transform* hud = &context.handles.hud->transform();
    const Vec2 screen{540, 960};
    GameObject* root = MakeUi(world, "FoldoutMenu", hud, {{0.5f, 0.5f}, {}, screen});
    GameObject* ios = MakeUi(world, "IosUI", &root->transform(), {{0.5f, 0.5f}, {}, screen});
    GameObject* android = MakeUi(world, "AndroidUI", &root->transform(), {{0.5f, 0.5f}, {}, screen});
    auto* menu = root->AddComponent<game::FoldoutMenu>();
    menu->iosUI = ios;
    menu->androidUI = android;
    // The area scenes are the game scenes; the ones listed before them (launch scenes) are not.
    menu->firstGameSceneIndex = std::max(0, world.SceneIndexOf(context.area.scene));
    Menu ref(menu);

    GameObject* gear = MakeUi(world, "SettingsButton", &android->transform(), kLayout.gear);
    AddImage(*gear, "button_round", {0.55f, 0.6f, 0.7f, 1});
    AddButton(*gear, [ref] {
        if (ref) ref->PressedShowFoldout();
    });
    GameObject* icon =
        MakeUi(world, "Icon", &gear->transform(), {{0.5f, 0.5f}, {}, kLayout.gear.size * kLayout.gearIcon});
    AddImage(*icon, "icon_settings")->raycastTarget = false;

    GameObject* panel = MakeUi(world, "FoldoutPanel", &android->transform(), kLayout.panel);
    // With the pivot on the top edge the panel keeps its place under the gear while its height
    // grows downwards, and it folds towards that edge.
    RectOf(*panel).SetPivot({0.5f, 1});
    AddImage(*panel, "panel")->preserveAspect = false;
    auto* column = panel->AddComponent<engine::VerticalLayoutGroup>();
    column->padding = {kLayout.padding, kLayout.padding, kLayout.padding, kLayout.padding};
    column->spacing = kLayout.spacing;
    column->childAlignment = TextAnchor::UpperCenter;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    // Title 46, four rows of 62, four gaps of 8 and 36 of padding make the panel 362 high, which
    // replaces the zero height in the layout. The width stays at 380.
    panel->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
    // Must come before the onRewind line below, which fetches the animation added here.
    AddFold(*panel, game::FoldoutMenu::kShowFoldoutMenu);
    engine::Ref<GameObject> panelRef(panel);
    // Folded back in, the panel is put away until it folds out again.
    panel->GetComponent<engine::TweenAnimation>()->onRewind = [panelRef] {
        if (panelRef) panelRef->SetActive(false);
    };
    panel->SetActive(false);
    menu->bgAnim = panel;

    BuildRows(world, &panel->transform(), *menu);
    BuildLanguageList(world, &panel->transform(), *menu);
    context.handles.Publish(*menu);
}

}  // namespace scenes
