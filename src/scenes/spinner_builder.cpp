/*
 * Assembles the wheel's window on a canvas of its own and connects three components on the canvas
 * root: the wheel, the panel controller and the prize. The HUD button shows the window, and the
 * window's buttons call the wheel. The wheel's events then lock or free the close button, tell the
 * panel which kind of spin began and pass collected points to the prize. The components are
 * created before the listeners that capture them, and the window is switched off once it is
 * complete, while the root stays active.
 */
#include "scenes/spinner_builder.h"

#include <string>
#include <vector>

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
#include "game/rewards/double_spinner.h"
#include "game/rewards/double_spinner_controller.h"
#include "game/rewards/spinner_prize.h"
#include "game/ui/hidden_during_tutorial.h"
#include "game/ui/localized_text.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec3;
using game::RewardEffect;
using game::SpinReward;
namespace recipe = engine::recipe;

// Canvas units on the 540 x 960 reference screen, from each piece's anchor.
struct SpinnerLayout {
    UiPlace hudButton{{1, 0}, {-66, 176}, {80, 80}};  // over the sell button, clear of the field
    UiPlace frame{{0.5f, 0.5f}, {0, -10}, {500, 740}};
    UiPlace title{{0.5f, 1}, {0, -48}, {340, 56}};  // clear of the close button on both sides
    float titleFont = 40;
    UiPlace subtitle{{0.5f, 1}, {0, -92}, {420, 30}};
    float subtitleFont = 19;
    UiPlace close{{1, 1}, {-40, -40}, {68, 68}};
    // The wheel, from the frame's middle.
    Vec2 wheel{0, 32};
    float rays = 440;
    float lights = 410;
    float outerRing = 376;
    float innerRing = 255;  // fills the outer ring's hole
    float hub = 60;
    // The 32 repeats the height in wheel, so moving the wheel means changing both. The outer
    // ring's radius is 376 / 2 = 188, which puts its top at 32 + 188 = 220, while the pointer is
    // centred a little higher, at 232.
    UiPlace pointer{{0.5f, 0.5f}, {0, 32 + 200}, {54, 72}};  // its tip just inside the outer ring
    // Each label has to stay on its own band. The hub ends at a radius of 30, the inner ring at
    // 127.5 and the outer ring at 188, so 85 falls on the inner ring and 150 on the outer one.
    float outerLabelRadius = 150;
    float innerLabelRadius = 85;
    Vec2 label{96, 44};
    float outerLabelFont = 30;
    float innerLabelFont = 34;
    UiPlace received{{0.5f, 0}, {0, 186}, {440, 30}};
    float receivedFont = 21;
    UiPlace counter{{0.5f, 0}, {0, 156}, {300, 32}};
    float counterFont = 26;
    UiPlace countdown{{0.5f, 0}, {0, 128}, {440, 26}};
    float countdownFont = 17;
    UiPlace buttonRow{{0.5f, 0}, {0, 66}, {460, 96}};  // the buttons shown, side by side in the middle
    // Two buttons and the gap take 220 + 16 + 220 = 456 units, which just fits the row's 460. A
    // wider button or gap needs a wider row.
    Vec2 button{220, 96};
    float buttonGap = 16;
    UiPlace caption{{0.5f, 0.5f}, {0, 6}, {190, 40}};
    // It sits 12 units higher than the spin button's caption, which leaves room for the prize and
    // its coin below.
    UiPlace collectCaption{{0.5f, 0.5f}, {0, 18}, {190, 36}};
    UiPlace prize{{0.5f, 0.5f}, {10, -14}, {150, 28}};
    UiPlace prizeCoin{{0.5f, 0.5f}, {-68, -14}, {26, 26}};
    float captionFont = 28;
    float prizeFont = 22;
    float openSeconds = 0.25f;
    float undimmedTop = 100;  // the balance stays bright, so the prize is seen counting into it
};
constexpr SpinnerLayout kLayout{};

constexpr Color kDim{0.02f, 0.03f, 0.08f, 0.62f};
constexpr Color kRayTint{1, 0.85f, 0.35f, 0.55f};
constexpr Color kSubtle{0.35f, 0.3f, 0.45f, 1};

// What the rings say: the inner one sets the points, the outer one changes them for a video.
std::vector<SpinReward> InnerSegments() {
    // Each number supplies both the label and the value, so the two can't disagree: 10 becomes the
    // text from ShortNumber(10) with Equals and 10. A number listed twice, such as 1 or 2, takes
    // two segments.
    const float points[] = {1, 2, 3, 5, 1, 2, 4, 10};
    std::vector<SpinReward> segments;
    for (float p : points) segments.push_back({ShortNumber(p), RewardEffect::Equals, p});
    return segments;
}

std::vector<SpinReward> OuterSegments() {
    // These labels are written by hand, so text, effect and number must be changed together. On 4
    // points from the inner ring, x3 stands for 12 and +3 for 7.
    return {{"x2", RewardEffect::Multiply, 2}, {"+1", RewardEffect::Add, 1},
            {"x3", RewardEffect::Multiply, 3}, {"+2", RewardEffect::Add, 2},
            {"x2", RewardEffect::Multiply, 2}, {"+1", RewardEffect::Add, 1},
            {"x5", RewardEffect::Multiply, 5}, {"+3", RewardEffect::Add, 3}};
}

// One segment's label: a text out along the ring's local up, turned with it by the wheel.
engine::TemplateRef LabelTemplate(float radius, float font, Color colour) {
    // The values are captured by copy because the template can be built after this function has
    // returned.
    return engine::MakeTemplate("SegmentLabel", [=](GameObject& root) {
        // The root has no size and serves as the turning point, with the text radius units above
        // it. At a radius of 150, a quarter turn of the root carries the text 150 units to the
        // side, its top still pointing outward.
        root.AddComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
        GameObject* text =
            MakeUi(root.world(), "Text", &root.transform(), {{0.5f, 0.5f}, {0, radius}, kLayout.label});
        AddText(*text, "", font, TextAnchor::MiddleCenter, colour);
    });
}

GameObject* MakeRound(engine::World& world, const char* name, engine::Transform* parent,
                      const std::string& sprite, float size, Color tint = Color::White()) {
    // All round pieces share one centre, so they stay concentric whatever their sizes. None of
    // them takes the pointer.
    GameObject* object = MakeUi(world, name, parent, {{0.5f, 0.5f}, kLayout.wheel, {size, size}});
    AddImage(*object, sprite, tint)->raycastTarget = false;
    return object;
}

engine::Text* MakeLine(engine::World& world, const char* name, engine::Transform* parent,
                       const UiPlace& place, float font, Color colour) {
    // The text starts empty; each caller hands it to a component that supplies the words, such as
    // the wheel, the prize or a LocalizedText.
    GameObject* object = MakeUi(world, name, parent, place);
    engine::Text* text = AddText(*object, "", font, TextAnchor::MiddleCenter, colour);
    FitText(*text, font);
    return text;
}

// Carries the parts from BuildButtons to the wheel, the prize and the listeners. The pointers own
// nothing, and the struct is needed only while the scene is being built.
struct Buttons {
    engine::Button* spin;
    engine::Text* spinCaption;
    engine::Button* collect;
    engine::Text* collectCaption;
    engine::Text* prize;
};

Buttons BuildButtons(engine::World& world, engine::Transform* frame) {
    GameObject* row = MakeUi(world, "Buttons", frame, kLayout.buttonRow);
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->spacing = kLayout.buttonGap;
    // Without forced expansion the leftover width isn't shared out between the buttons, so two
    // stay close together and one alone stands in the middle of the row.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    const UiPlace button{{0.5f, 0.5f}, {}, kLayout.button};
    GameObject* spin = MakeUi(world, "SpinButton", &row->transform(), button);
    AddImage(*spin, "button_green")->preserveAspect = false;
    // The press action is empty because the wheel doesn't exist yet; BuildSpinner adds the
    // listener for this button and the collect button once it does.
    engine::Button* spinButton = AddButton(*spin, {});
    engine::Text* spinCaption =
        MakeLine(world, "Caption", &spin->transform(), kLayout.caption, kLayout.captionFont, Color::White());

    GameObject* collect = MakeUi(world, "CollectButton", &row->transform(), button);
    AddImage(*collect, "button_orange")->preserveAspect = false;
    engine::Button* collectButton = AddButton(*collect, {});
    engine::Text* collectCaption = MakeLine(world, "Caption", &collect->transform(), kLayout.collectCaption,
                                            kLayout.captionFont, Color::White());
    GameObject* coin = MakeUi(world, "Coin", &collect->transform(), kLayout.prizeCoin);
    AddImage(*coin, "icon_coin")->raycastTarget = false;
    engine::Text* prize = MakeLine(world, "Prize", &collect->transform(), kLayout.prize, kLayout.prizeFont,
                                   {1, 0.97f, 0.8f, 1});
    return {spinButton, spinCaption, collectButton, collectCaption, prize};
}

void SetUpWheel(game::DoubleSpinner& wheel, GameObject& innerRing, GameObject& outerRing, const Buttons& b) {
    // The vector gets its full size before the references below are taken, as growing it later
    // could move the layers and leave those references dangling. Layer 0 is the inner ring and
    // layer 1 the outer.
    wheel.layers.resize(2);
    game::SpinLayer& inner = wheel.layers[0];
    inner.layerName = "inner";
    inner.RingTransform = &innerRing;
    inner.RingReward = LabelTemplate(kLayout.innerLabelRadius, kLayout.innerLabelFont, kInk);
    inner.Rewards = InnerSegments();
    game::SpinLayer& outer = wheel.layers[1];
    outer.layerName = "outer";
    outer.RingTransform = &outerRing;
    outer.RingReward = LabelTemplate(kLayout.outerLabelRadius, kLayout.outerLabelFont, Color::White());
    outer.Rewards = OuterSegments();
    wheel.SpinButton = b.spin;
    wheel.SpinButtonText = b.spinCaption;
    wheel.CollectButton = b.collect;
    wheel.CollectButtonText = b.collectCaption;
    // The player's words for the buttons and the wait; the stock and its timing keep the defaults.
    wheel.SpinButtonTextDescription = "SPIN";
    wheel.SpinButtonTextAd = "\u25B6 BONUS SPIN";  // the play mark: it costs a video
    wheel.CollectButtonTextDescription = "Collect {0}";
    wheel.NewSpinDescription = "Next free spin in {0}";
    wheel.NewSpinDescriptionFull = "Spins refill one every 4 hours";
    wheel.RewardDescription = "Points won: {0}";
}

}  // namespace

void BuildSpinner(AreaSceneContext& context) {
    engine::World& world = context.world;
    GameObject* root = engine::CreateCanvas(world, "SpinnerPanel");
    auto* canvas = root->GetComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas->referenceResolution = Vec2{540, 960};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingLayerName = kLayerHud;
    canvas->sortingOrder = 10;  // over the HUD, under the notices

    // The window: a backdrop that keeps the pointer from what lies under it, dimming all but the
    // balance, and the frame.
    GameObject* window = MakeUi(world, "SpinnerWindow", &root->transform(), {});
    RectOf(*window).StretchToParent();
    // Alpha 0 here and scale 0 on the frame are the states the two show animations start from.
    // Both use the same name and the same 0.25 seconds, so the window brightens as the frame
    // grows.
    window->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    auto* fade = AddAnimation(*window, game::DoubleSpinnerController::kShowAnimation,
                              recipe::FadeTo<engine::CanvasGroup>(1, kLayout.openSeconds));
    AddImage(*window, "", Color::Clear())->preserveAspect = false;
    GameObject* dim = MakeUi(world, "Dim", &window->transform(), {});
    RectOf(*dim).StretchToParent();
    // This lowers the top edge by 100 units and leaves a bright strip there. The strip still holds
    // back the pointer, because the clear image on the window covers the whole screen; the dim
    // image itself needs no raycasts.
    RectOf(*dim).SetOffsetMax({0, -kLayout.undimmedTop});
    auto* dimImage = AddImage(*dim, "", kDim);
    dimImage->preserveAspect = false;
    dimImage->raycastTarget = false;
    GameObject* frame = MakeUi(world, "Frame", &window->transform(), kLayout.frame);
    AddImage(*frame, "panel")->preserveAspect = false;
    frame->transform().SetLocalScale({0, 0, 1});
    AddAnimation(*frame, game::DoubleSpinnerController::kShowAnimation,
                 recipe::ScaleTo(Vec3::One(), kLayout.openSeconds, {.ease = engine::Ease::OutBack}));
    engine::Transform* f = &frame->transform();

    GameObject* title = MakeUi(world, "Title", f, kLayout.title);
    AddLabel(*title, "LUCKY WHEEL", kLayout.titleFont, TextAnchor::MiddleCenter, {0.95f, 0.55f, 0.1f, 1});
    MakeLine(world, "Subtitle", f, kLayout.subtitle, kLayout.subtitleFont, kSubtle)
        ->gameObject()
        .AddComponent<game::LocalizedText>("Each point pays a tenth of a new car")
        ->Refresh();
    GameObject* close = MakeUi(world, kSpinnerCloseName, f, kLayout.close);
    AddImage(*close, "icon_close");
    engine::Button* closeButton = AddButton(*close, {});

    // The rays, lights, rings, hub and pointer are siblings under the frame, so turning one leaves
    // the others where they are. The pointer therefore keeps still while the rings move behind it.
    GameObject* rays = MakeRound(world, "Rays", f, "wheel_rays", kLayout.rays, kRayTint);
    GameObject* lights = MakeRound(world, "Lights", f, "wheel_lights", kLayout.lights);
    GameObject* outerRing = MakeRound(world, "OuterRing", f, "wheel_outer", kLayout.outerRing);
    GameObject* innerRing = MakeRound(world, "InnerRing", f, "wheel_inner", kLayout.innerRing);
    MakeRound(world, "Hub", f, "wheel_hub", kLayout.hub);
    GameObject* pointer = MakeUi(world, "Pointer", f, kLayout.pointer);
    AddImage(*pointer, "wheel_pointer")->raycastTarget = false;

    engine::Text* received = MakeLine(world, "Received", f, kLayout.received, kLayout.receivedFont, kSubtle);
    engine::Text* counter = MakeLine(world, "Spins", f, kLayout.counter, kLayout.counterFont, kInk);
    engine::Text* countdown =
        MakeLine(world, "NextSpin", f, kLayout.countdown, kLayout.countdownFont, kSubtle);
    Buttons buttons = BuildButtons(world, f);

    // The wheel, the panel and the prize sit on the root and not on the window, so switching the
    // window off doesn't switch them off too.
    auto* wheel = root->AddComponent<game::DoubleSpinner>();
    SetUpWheel(*wheel, *innerRing, *outerRing, buttons);
    wheel->SpinCounterText = counter;
    wheel->NewSpinText = countdown;
    wheel->RewardText = received;

    // The panel turns the sunburst and the lights; it never touches the wheel's rings.
    auto* panel = root->AddComponent<game::DoubleSpinnerController>();
    panel->innerRing = rays;
    panel->outerRing = lights;
    panel->spinnerWindow = window;
    panel->idleRotationSpeed = 0.3f;
    panel->spinSpeed = 12;
    panel->spinTime = 2.5f;
    panel->snapRotationTime = 0.6f;

    auto* prize = root->AddComponent<game::SpinnerPrize>();
    prize->wheel = wheel;
    // The prize writes its preview on the collect button, next to the coin.
    prize->previewText = buttons.prize;

    // The scene's wiring: buttons to the wheel and the panel, the wheel's events to the prize, the
    // close button and the panel's flourish.
    engine::Ref<game::DoubleSpinner> w(wheel);
    engine::Ref<game::DoubleSpinnerController> p(panel);
    engine::Ref<game::SpinnerPrize> pr(prize);
    engine::Ref<engine::Button> closing(closeButton);
    engine::Ref<GameObject> win(window);
    // The listeners outlive this function, so they capture Refs and test them at each call instead
    // of keeping bare pointers.
    buttons.spin->onClick.AddListener([w] {
        if (w) w->OnSpinPress();
    });
    buttons.collect->onClick.AddListener([w] {
        if (w) w->OnCollectPress();
    });
    // The collect has to come before the hide. With no result open, or with one still awaited, the
    // press only hides the panel.
    closeButton->onClick.AddListener([w, p] {
        // A result left on the wheel would be lost with the panel (and the spin it cost): closing
        // collects it.
        if (w && w->RewardOpen() && !w->WaitingForSpinResult()) w->OnCollectPress();
        if (p) p->HideSpinner();
    });
    // The wheel reports just the number of points. Showing it goes back to the wheel, and paying
    // it out is left to the prize.
    wheel->onCollect.AddListener([w, pr](float points) {
        if (w) w->ShowRewardText(points);
        if (pr) pr->Grant(points);
    });
    // The close button is locked from the start of a spin until onSpinEnd frees it, so a press
    // can't close the panel in between. The lock comes before the test of the wheel and the panel
    // and doesn't depend on them.
    wheel->onSpinStart.AddListener([w, p, closing] {
        if (closing) closing->SetInteractable(false);
        if (!w || !p) return;
        // Single is the plain spin; any other type counts as a bonus spin.
        if (w->SpinningType() == game::RewardSpinType::Single)
            p->PressedSpinButton();
        else
            p->PressedBonusSpinButton();
    });
    wheel->onSpinEnd.AddListener([closing] {
        if (closing) closing->SetInteractable(true);
    });
    // Rewinding takes the window back to alpha 0, but an invisible window would still catch the
    // pointer with its full-screen backdrop. Switching it off at that moment gives the screen
    // under it its presses back.
    fade->onRewind = [win] {
        if (win) win->SetActive(false);
    };

    // The button belongs to the HUD and not to this canvas, so it stays on screen while the window
    // is off.
    GameObject* hudButton =
        MakeUi(world, kSpinnerButtonName, &context.handles.hud->transform(), kLayout.hudButton);
    AddImage(*hudButton, "button_round", {1, 0.78f, 0.25f, 1});
    AddButton(*hudButton, [p] {
        if (p) p->ShowSpinner();
    });
    GameObject* icon = MakeUi(world, "Icon", &hudButton->transform(), {{0.5f, 0.5f}, {0, 3}, {54, 54}});
    AddImage(*icon, "icon_wheel")->raycastTarget = false;
    // The component sits on the root and not on the button it hides, so it remains active while
    // its target is switched off.
    root->AddComponent<game::HiddenDuringTutorial>()->target = hudButton;

    window->SetActive(false);
    // Publishing comes last, so whoever looks these up through the handles gets them with their
    // fields and listeners already set.
    context.handles.Publish(*wheel);
    context.handles.Publish(*panel);
}

}  // namespace scenes
