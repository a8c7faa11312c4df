/*
 * Builds a developer's panel on the HUD in which each row pairs a typed value with a button that
 * calls a BriskoTest method. A scene under construction gets it in two steps: BuildTestMode
 * publishes the component, then BuildTestPanel finds it and adds the controls once there is a HUD.
 * AddTestPanel does both at once for a world that already has its HUD. Both ways end in
 * BuildPanelUi, which also stores the controls in the component's fields.
 */
#include "scenes/test_panel_builder.h"

#include <functional>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/debug/brisko_test.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Panel = engine::Ref<game::BriskoTest>;
using Action = void (game::BriskoTest::*)();

// Canvas units on the HUD, from each piece's anchor. A developer's tool: plain and small.
struct TestPanelLayout {
    UiPlace open{{1, 0}, {-60, 200}, {96, 48}};
    UiPlace warning{{0.5f, 1}, {0, -150}, {300, 36}};
    UiPlace panel{{0.5f, 0.5f}, {0, 0}, {480, 490}};
    UiPlace title{{0.5f, 1}, {-20, -36}, {360, 40}};
    UiPlace close{{1, 1}, {-36, -36}, {44, 44}};
    float rowTop = -96, rowStep = 62;
    // The zero heights in label, input and action are placeholders; At replaces them with the
    // height of the row.
    UiPlace label{{0, 1}, {90, 0}, {150, 44}};
    UiPlace input{{0, 1}, {250, 0}, {150, 48}};
    UiPlace action{{0, 1}, {390, 0}, {110, 48}};
    float font = 20;
    // The last of the five rows lies at -96 - 4 * 62 = -344, so this leaves the buttons clear
    // below it. Their lower edge is at -456, still within the panel's 490. A sixth row at -406
    // would run into them.
    float buttonsTop = -430;
    Vec2 button{140, 52};
};
constexpr TestPanelLayout kLayout{};

constexpr Color kDark{0.1f, 0.1f, 0.15f, 0.92f};

GameObject* MakeTextButton(engine::World& world, const std::string& name, engine::Transform* parent,
                           const UiPlace& place, const std::string& label, Panel panel, Action action) {
    GameObject* button = MakeUi(world, name, parent, place);
    AddImage(*button, "button_blue")->preserveAspect = false;
    // One handler serves all the text buttons, as the method to call comes in as a member pointer.
    // The Ref is tested first because the button may outlive the component.
    AddButton(*button, [panel, action] {
        if (panel) (panel.get()->*action)();
    });
    // The label gets 85 per cent of the button's size, so 110 x 48 leaves 93.5 x 40.8 for the
    // text. Its anchor at 0.55 lifts it 2.4 units above the middle of a button that high.
    GameObject* text = MakeUi(world, "Label", &button->transform(), {{0.5f, 0.55f}, {}, place.size * 0.85f});
    FitText(*AddText(*text, label, kLayout.font, TextAnchor::MiddleCenter, Color::White()), kLayout.font);
    return button;
}

engine::InputField* MakeInput(engine::World& world, const std::string& name, engine::Transform* parent,
                              const UiPlace& place) {
    GameObject* field = MakeUi(world, name, parent, place);
    AddImage(*field, "notice_bg")->preserveAspect = false;
    auto* input = field->AddComponent<engine::InputField>();
    GameObject* text = MakeUi(world, "Text", &field->transform(), {{0.5f, 0.5f}, {}, place.size * 0.85f});
    input->textComponent = AddText(*text, "", kLayout.font, TextAnchor::MiddleCenter, Color::White());
    FitText(*input->textComponent, kLayout.font);
    return input;
}

// The place comes in by value, so the change is made to a copy and the shared layout keeps its own
// height.
UiPlace At(UiPlace place, float top) {
    place.position.y = top;
    return place;
}

// One row: what it is, the value to type and the button that uses it.
engine::InputField* MakeRow(engine::World& world, engine::Transform* panel, int row, const std::string& name,
                            const std::string& label, const std::string& button, Panel test, Action action) {
    // Heights run downwards from the panel's top: row 0 is at -96, row 1 at -158 and row 4 at
    // -344.
    float top = kLayout.rowTop - kLayout.rowStep * static_cast<float>(row);
    // The row's name is the stem of three object names: "Coins" gives CoinsLabel, TestCoins and
    // CoinsInput.
    GameObject* text = MakeUi(world, name + "Label", panel, At(kLayout.label, top));
    AddText(*text, label, kLayout.font, TextAnchor::MiddleLeft, Color::White());
    MakeTextButton(world, "Test" + name, panel, At(kLayout.action, top), button, test, action);
    return MakeInput(world, name + "Input", panel, At(kLayout.input, top));
}

void BuildPanelUi(engine::World& world, engine::Transform* hud, game::BriskoTest& test) {
    Panel ref(&test);
    // The starting colours are read while the panel is being built, before its buttons can change
    // them. Without a main camera, a TrackSurface or a sprite renderer on it, the matching colour
    // field is left as it was.
    if (engine::Camera* camera = engine::Camera::main(world)) test.bgStart = camera->backgroundColor;
    if (GameObject* surface = world.Find("TrackSurface")) {
        test.trackOne = surface->GetComponent<engine::SpriteRenderer>();
        if (test.trackOne) test.trackStart = test.trackOne->color();
    }

    // The warning and the open button are children of the HUD and not of the panel, so they stay
    // visible while the panel is closed.
    GameObject* warning = MakeUi(world, "TestWarning", hud, kLayout.warning);
    AddText(*warning, "TEST MODE: NOTHING IS SAVED", kLayout.font, TextAnchor::MiddleCenter,
            {1, 0.4f, 0.3f, 1});
    test.testWarning = warning;
    test.openPanelBtn = MakeTextButton(world, "TestPanelButton", hud, kLayout.open, "TEST", ref,
                                       &game::BriskoTest::OpenBriskoPanel);

    GameObject* panel = MakeUi(world, "TestPanel", hud, kLayout.panel);
    AddImage(*panel, "", kDark)->preserveAspect = false;
    GameObject* title = MakeUi(world, "Title", &panel->transform(), kLayout.title);
    AddText(*title, "TEST PANEL", 26, TextAnchor::MiddleCenter, Color::White());
    GameObject* close = MakeUi(world, "TestClose", &panel->transform(), kLayout.close);
    AddImage(*close, "icon_close");
    AddButton(*close, [ref] {
        if (ref) ref->CloseBriskoPanel();
    });

    engine::Transform* p = &panel->transform();
    // Each input must go to the field its own action works with. MakeRow returns the same type for
    // all rows, so the compiler won't notice a swapped pair.
    test.bgColorHexInput = MakeRow(world, p, 0, "Background", "Background", "Set", ref,
                                   &game::BriskoTest::ChangeBackgroundColor);
    test.trackColorHexInput =
        MakeRow(world, p, 1, "Track", "Track", "Set", ref, &game::BriskoTest::ChangeTrackColor);
    test.multiplierInput = MakeRow(world, p, 2, "Multiplier", "Price factor", "Set", ref,
                                   &game::BriskoTest::ChangeCarMultiplier);
    test.coinInput = MakeRow(world, p, 3, "Coins", "Coins", "Add", ref, &game::BriskoTest::AddCoins);
    test.idleMinutesInput =
        MakeRow(world, p, 4, "Idle", "Idle minutes", "Earn", ref, &game::BriskoTest::GetIdleEarnings);

    struct Extra {
        const char* name;
        const char* label;
        Action action;
    };
    const Extra extras[] = {{"TestLevelUp", "Level up", &game::BriskoTest::LevelUp},
                            {"TestUnlockAll", "All cars", &game::BriskoTest::UnlockAllCars},
                            {"TestReset", "Reset", &game::BriskoTest::ResetToDefault}};
    // Subtracting 1 centres three buttons: with a step of 140 + 12 they stand at -152, 0 and 152.
    // A fourth would land at 304, outside the panel, so the 1 depends on the number of entries.
    // The cast comes before the subtraction because i is unsigned and 0 - 1 would wrap round.
    for (size_t i = 0; i < std::size(extras); ++i) {
        UiPlace place{{0.5f, 1},
                      {(static_cast<float>(i) - 1) * (kLayout.button.x + 12), kLayout.buttonsTop},
                      kLayout.button};
        MakeTextButton(world, extras[i].name, p, place, extras[i].label, ref, extras[i].action);
    }
    // The panel starts closed; the TEST button on the HUD calls OpenBriskoPanel.
    panel->SetActive(false);
    test.panel = panel;
}

}  // namespace

void BuildTestMode(AreaSceneContext& context) {
    // Without the option nothing is published, so BuildTestPanel later finds no component and adds
    // nothing either.
    if (!context.options.testPanel) return;
    GameObject* object = MakeObject(context.world, "BriskoTest", nullptr);
    context.handles.Publish(*object->AddComponent<game::BriskoTest>());
}

void BuildTestPanel(AreaSceneContext& context) {
    // Both the component and the HUD are looked up and tested, so a scene that lacks one of them
    // simply gets no panel.
    game::BriskoTest* test = context.handles.Find<game::BriskoTest>();
    if (test && context.handles.hud) BuildPanelUi(context.world, &context.handles.hud->transform(), *test);
}

bool AddTestPanel(engine::World& world) {
    // Both conditions are checked before anything is created, so a false result leaves the world
    // unchanged. A second call is refused while a BriskoTest is present, which prevents a
    // duplicate panel.
    GameObject* hud = world.Find("HUD");
    if (game::BriskoTest::Present() || !hud) return false;
    engine::World::ConstructionBatch batch(world);
    GameObject* object = MakeObject(world, "BriskoTest", nullptr);
    // The component is created first because the buttons capture it. There is no scene context
    // here, so it goes straight to BuildPanelUi without being published.
    BuildPanelUi(world, &hud->transform(), *object->AddComponent<game::BriskoTest>());
    return true;
}

}  // namespace scenes
