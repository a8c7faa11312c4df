/*
 * Builds the rating prompt on a canvas of its own, as a dimmed full-screen shade with a panel on
 * it. The prompt component sits on the canvas root and receives the pieces it works with: the
 * shade, the rate button and the thank-you text. Shade and panel carry animations under the same
 * id, neither of which plays by itself, and the three buttons pass their presses to the component
 * through a checked reference. The finished prompt is published in the handles.
 */
#include "scenes/rate_prompt_builder.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/ui/improved_rate_us_prompt.h"
#include "scenes/builder_kit.h"
#include "scenes/game_settings.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using Prompt = engine::Ref<game::ImprovedRateUsPrompt>;

// Canvas units on the 540 x 960 reference screen, as on the HUD, from each piece's anchor.
struct RatePromptLayout {
    UiPlace shade{{0.5f, 0.5f}, {}, {540, 960}};
    UiPlace panel{{0.5f, 0.5f}, {0, 40}, {440, 520}};
    UiPlace title{{0.5f, 1}, {0, -48}, {380, 50}};
    float titleFont = 34;
    UiPlace star{{0.5f, 1}, {0, -140}, {110, 110}};
    UiPlace question{{0.5f, 1}, {0, -240}, {380, 80}};
    float questionFont = 24;
    UiPlace rate{{0.5f, 0}, {0, 200}, {300, 76}};
    // Later and never stand side by side around the panel's middle: at -78 and 78 with a width of
    // 148 they cover -152 to -4 and 4 to 152, which leaves a gap of 8. Widening either means
    // moving both.
    UiPlace later{{0.5f, 0}, {-78, 112}, {148, 64}};
    UiPlace never{{0.5f, 0}, {78, 112}, {148, 64}};
    // The anchor is 0.55 up instead of half, which lifts the label on a 64 high button by about 3
    // units.
    UiPlace buttonText{{0.5f, 0.55f}, {}, {130, 40}};
    UiPlace rateText{{0.5f, 0.55f}, {}, {270, 50}};
    float buttonFont = 24, rateFont = 30;
    UiPlace thanks{{0.5f, 0}, {0, 54}, {370, 36}};
    float thanksFont = 22;
    float showSeconds = 0.25f;
};
constexpr RatePromptLayout kLayout{};

constexpr Color kTitleColor{0.85f, 0.42f, 0.08f, 1};

// Picture and click go on the button object and the label on a child, so the label can have a
// place and size of its own. The handler is moved into the button; a caller that needs the
// component fetches it from the returned object.
GameObject* MakeButton(engine::World& world, const std::string& name, engine::Transform* parent,
                       const UiPlace& place, const std::string& picture, const std::string& label,
                       const UiPlace& textPlace, float font, std::function<void()> onClick) {
    GameObject* button = MakeUi(world, name, parent, place);
    AddImage(*button, picture)->preserveAspect = false;
    AddButton(*button, std::move(onClick));
    GameObject* text = MakeUi(world, "Label", &button->transform(), textPlace);
    AddLabel(*text, label, font, TextAnchor::MiddleCenter, Color::White());
    return button;
}

}  // namespace

void BuildRatePrompt(AreaSceneContext& context) {
    engine::World& world = context.world;
    // A canvas of its own on the popups' layer, laid out as the HUD is: the prompt comes in front
    // of any popup open when it shows.
    GameObject* root = engine::CreateCanvas(world, "RateUsPrompt");
    auto* canvas = root->GetComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas->referenceResolution = engine::Vec2{540, 960};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingLayerName = kLayerPopup;
    auto* prompt = root->AddComponent<game::ImprovedRateUsPrompt>();
    prompt->storePageUrl = ShippedGameSettings().storePage;
    // The button handlers hold this reference instead of the bare pointer and test it before
    // calling, so a press after the prompt is gone does nothing.
    Prompt ref(prompt);

    // The whole screen dims behind the panel and takes the pointer, so nothing under it is touched.
    GameObject* panelRoot = MakeUi(world, "RateUsPanel", &root->transform(), kLayout.shade);
    AddImage(*panelRoot, "", {0, 0, 0, 0.45f})->preserveAspect = false;
    // With from set, 0 is the alpha the fade begins at, and it ends at the 0.45 the shade was
    // created with.
    AddAnimation(*panelRoot, game::ImprovedRateUsPrompt::kShowRateUs,
                 engine::recipe::FadeTo<engine::Image>(0, kLayout.showSeconds, {.from = true}))
        ->autoplay = false;
    prompt->panel = panelRoot;

    GameObject* panel = MakeUi(world, "Panel", &panelRoot->transform(), kLayout.panel);
    AddImage(*panel, "panel")->preserveAspect = false;
    // Zero size until the pop animation plays; that tween ends at 1, so without this start there
    // would be nothing to grow.
    panel->transform().SetLocalScale({0, 0, 1});
    engine::TweenAnimation* pop = AddAnimation(
        *panel, game::ImprovedRateUsPrompt::kShowRateUs,
        engine::recipe::ScaleTo({1, 1, 1}, kLayout.showSeconds, {.ease = engine::Ease::OutBack}));
    pop->autoplay = false;
    engine::Ref<GameObject> shownRef(panelRoot);
    // Closed again, the panel is put away.
    pop->onRewind = [shownRef] {
        if (shownRef) shownRef->SetActive(false);
    };

    GameObject* title = MakeUi(world, "Title", &panel->transform(), kLayout.title);
    AddLabel(*title, "RATE US", kLayout.titleFont, TextAnchor::MiddleCenter, kTitleColor);
    GameObject* star = MakeUi(world, "Star", &panel->transform(), kLayout.star);
    AddImage(*star, "icon_star")->raycastTarget = false;
    GameObject* question = MakeUi(world, "Question", &panel->transform(), kLayout.question);
    AddLabel(*question, "Enjoying the game? Tell us with five stars!", kLayout.questionFont,
             TextAnchor::MiddleCenter, kInk);

    GameObject* rate = MakeButton(world, "RateButton", &panel->transform(), kLayout.rate, "button_green",
                                  "RATE", kLayout.rateText, kLayout.rateFont, [ref] {
                                      if (ref) ref->PressedRateUs();
                                  });
    prompt->rateButton = rate->GetComponent<engine::Button>();
    MakeButton(world, "LaterButton", &panel->transform(), kLayout.later, "button_blue", "LATER",
               kLayout.buttonText, kLayout.buttonFont, [ref] {
                   if (ref) ref->PressedLater();
               });
    MakeButton(world, "NeverButton", &panel->transform(), kLayout.never, "button_grey", "NEVER",
               kLayout.buttonText, kLayout.buttonFont, [ref] {
                   if (ref) ref->PressedNever();
               });

    GameObject* thanks = MakeUi(world, "ThankYou", &panel->transform(), kLayout.thanks);
    // The line is built empty and the prompt gets the text component itself, so any wording comes
    // from outside this builder.
    prompt->thankYouText = AddText(*thanks, "", kLayout.thanksFont, TextAnchor::MiddleCenter, kTitleColor);
    FitText(*prompt->thankYouText, kLayout.thanksFont);
    AddAnimation(*thanks, game::ImprovedRateUsPrompt::kRateUsThankYou,
                 engine::recipe::FadeTo<engine::Text>(0, kLayout.showSeconds, {.from = true}))
        ->autoplay = false;
    // Inactive from the start, so the empty line and its fade stay out of the way until something
    // activates the object.
    thanks->SetActive(false);
    context.handles.Publish(*prompt);
}

}  // namespace scenes
