/*
 * Builds the daily challenges: an object with the challenge and reward kinds, a HUD button that
 * toggles the panel, and the panel itself, with a main reward above a column of rows. The prompt
 * component on the canvas ties these together: the builders fill its fields, and the buttons call
 * it through a Ref tested before use. The rows are not placed here; the prompt gets BuildRow as a
 * template and the container to put them in. A row holds two views on the same spot, the challenge
 * and the countdown. The HUD must exist first, as the button is its child.
 */
#include "scenes/daily_challenge_builder.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/rewards/challenges/challenge_custom_value.h"
#include "game/rewards/challenges/daily_challenge_layout.h"
#include "game/rewards/challenges/daily_challenge_prompt.h"
#include "game/rewards/challenges/reward_custom_value.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
namespace recipe = engine::recipe;

// Canvas units on the 540 x 960 reference screen, from each piece's anchor.
struct PanelLayout {
    UiPlace hudButton{{0, 0}, {66, 170}, {84, 84}};  // above the shop button
    // A share of the button's size: 84 x 0.62 gives an icon of about 52.
    float hudIcon = 0.62f;
    int canvasOrder = 10;  // over the HUD
    UiPlace window{{0.5f, 0.5f}, {0, -6}, {500, 784}};
    UiPlace title{{0.5f, 1}, {0, -48}, {360, 46}};
    float titleFont = 29;
    UiPlace close{{1, 1}, {-40, -42}, {64, 64}};
    // The main reward, under the title.
    UiPlace mainReward{{0.5f, 1}, {0, -168}, {452, 146}};
    // The icon ends 114 from the card's left edge, and the caption, title, description and bar all
    // start at 126. Their positions are middles, so a new width needs a new x to keep that edge:
    // 254 - 256 / 2 and 222 - 192 / 2 both give 126.
    UiPlace mainIcon{{0, 0.5f}, {66, 6}, {96, 96}};
    UiPlace mainCaption{{0, 1}, {254, -24}, {256, 22}};
    float mainCaptionFont = 15;
    UiPlace mainTitle{{0, 1}, {254, -50}, {256, 32}};
    float mainTitleFont = 26;
    UiPlace mainDescription{{0, 1}, {254, -80}, {256, 26}};
    float mainDescriptionFont = 17;
    UiPlace mainBar{{0, 1}, {222, -114}, {192, 22}};
    UiPlace mainProgress{{1, 1}, {-48, -114}, {72, 26}};
    float mainProgressFont = 19;
    // The rows, under the main reward.
    UiPlace rows{{0.5f, 1}, {0, -494}, {452, 474}};
    // Three rows of 150 with two gaps of 12 make 474, the height of the rows' box. Changing the
    // row height, this gap or the number of rows means changing that box too.
    float rowSpacing = 12;
};
constexpr PanelLayout kPanel{};

struct RowLayout {
    // The width matches the rows' box in the panel's table, 452.
    Vec2 size{452, 150};
    UiPlace description{{0, 1}, {164, -40}, {296, 52}};
    float descriptionFont = 21;
    UiPlace progress{{0, 1}, {164, -84}, {296, 24}};
    // Placed within the progress box, not the row: the bar takes its first 200 units and the count
    // the last 84 or so, leaving 10 between them.
    UiPlace progressBar{{0, 0.5f}, {100, 0}, {200, 20}};
    UiPlace progressText{{1, 0.5f}, {-44, 0}, {84, 24}};
    float progressFont = 17;
    UiPlace rewardIcon{{0, 0}, {36, 32}, {38, 38}};
    UiPlace rewardText{{0, 0}, {104, 32}, {88, 30}};
    UiPlace pointsIcon{{0, 0}, {178, 32}, {32, 32}};
    UiPlace pointsText{{0, 0}, {228, 32}, {60, 30}};
    float amountFont = 20;
    UiPlace reroll{{1, 0.5f}, {-60, 0}, {80, 80}};
    // Shares its middle with the claim button and is 50 wider and 60 taller, so 25 units of glow
    // show at each side and 30 above and below.
    UiPlace claimGlow{{1, 0.5f}, {-82, -6}, {190, 130}};
    UiPlace claim{{1, 0.5f}, {-82, -6}, {140, 70}};
    UiPlace claimText{{0.5f, 0.5f}, {0, 4}, {116, 46}};  // on the button's face, clear of its rim
    float claimFont = 24;
    UiPlace complete{{1, 1}, {-82, -20}, {150, 22}};
    float completeFont = 16;
    UiPlace clock{{0, 0.5f}, {62, 0}, {76, 76}};
    // This and the countdown are moved 44 right of the middle to clear the clock: the clock ends
    // at 100 from the left and the caption starts at 226 + 44 - 150 = 120.
    UiPlace nextCaption{{0.5f, 0.5f}, {44, 24}, {300, 28}};
    float nextCaptionFont = 18;
    UiPlace countdown{{0.5f, 0.5f}, {44, -16}, {220, 50}};
    float countdownFont = 42;
};
constexpr RowLayout kRow{};

constexpr Color kBrown{0.42f, 0.26f, 0.12f, 1};
constexpr Color kGreen{0.16f, 0.6f, 0.22f, 1};
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kButtonTint{0.62f, 0.42f, 0.98f, 1};

// A nine-sliced picture painted at twice its size on screen, with the inset of its catalogue entry.
engine::Image* AddSliced(GameObject& object, const std::string& sprite, float inset) {
    engine::Image* image = AddImage(object, sprite);
    image->preserveAspect = false;
    image->type = engine::ImageType::Sliced;
    // The inset is in the picture's pixels. At two pixels to a unit, an inset of 18 shows as a
    // border of 9 canvas units and the panel's 64 as 32. The corners keep that size while the rest
    // stretches.
    image->sliceBorder = {inset, inset, inset, inset};
    image->pixelsPerUnit = 2;
    return image;
}

// With wrap set, the text loses the style AddText gave it for the normal one and shrinks when it
// would overflow its box. Without it, the text stays as AddText made it.
engine::Text* AddPanelText(GameObject& object, const std::string& text, float size, TextAnchor alignment,
                           Color color, bool wrap = false) {
    engine::Text* label = AddText(object, text, size, alignment, color);
    if (wrap) {
        label->style.fontStyle = engine::FontStyle::Normal;
        FitText(*label, size);
    }
    return label;
}

// A bar whose fill stretches with its value, as the HUD's level bar.
engine::Slider* MakeBar(engine::World& world, engine::Transform* parent, const UiPlace& place) {
    engine::Slider* slider = MakeProgressBar(world, "Bar", parent, place);
    // The background image is on the slider's own object; it has to give up its proportions to
    // fill a long, low bar.
    slider->gameObject().GetComponent<engine::Image>()->preserveAspect = false;
    return slider;
}

// Decoration only: with raycasts off, a press on an icon reaches the button beneath it. The object
// is returned, so callers that need the picture fetch the Image from it.
GameObject* MakeIcon(engine::World& world, const std::string& name, engine::Transform* parent,
                     const UiPlace& place, const std::string& sprite, Color tint = Color::White()) {
    GameObject* icon = MakeUi(world, name, parent, place);
    AddImage(*icon, sprite, tint)->raycastTarget = false;
    return icon;
}

// The components sit together on one object in the world and no pointer to them is passed on from
// here. The three rewards are given the icon that stands for them; the challenge kind has none.
void BuildKinds(engine::World& world) {
    GameObject* kinds = world.CreateObject("ChallengeKinds");
    kinds->AddComponent<game::HighestUnlockedCar>();
    kinds->AddComponent<game::CurrencyReward>()->rewardIcon = "icon_coin";
    kinds->AddComponent<game::FreeHypermodeReward>()->rewardIcon = "icon_speed";
    kinds->AddComponent<game::MassCrateDropReward>()->rewardIcon = "icon_crate";
}

// One row: the challenge view (description, progress, reward, points, reroll and claim) and the
// countdown view.
void BuildRow(GameObject& root) {
    engine::World& world = root.world();
    // The template's root does not come from MakeUi, so it needs its rectangle and size set here
    // before parts are anchored to it.
    auto& rect = *root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(kRow.size);
    AddSliced(root, "card", 18);
    auto* row = root.AddComponent<game::DailyChallengeLayout>();
    engine::Transform* self = &root.transform();

    // Covers the whole row, as the countdown view does, so the two would draw over each other if
    // both were active. The row component holds each parent to switch between them.
    GameObject* info = MakeUi(world, "Challenge", self, {{0.5f, 0.5f}, {}, kRow.size});
    engine::Transform* in = &info->transform();
    row->challengeInfoParent = info;
    GameObject* description = MakeUi(world, "Description", in, kRow.description);
    row->challengeName =
        AddPanelText(*description, "", kRow.descriptionFont, TextAnchor::UpperLeft, kInk, true);
    // Has to follow AddPanelText, whose wrapping branch sets the style to normal; here the text
    // should wrap and shrink but stay bold.
    row->challengeName->style.fontStyle = engine::FontStyle::Bold;

    GameObject* progress = MakeUi(world, "Progress", in, kRow.progress);
    // The bar and its count share this parent so that they can be hidden together.
    row->challengeProgressParent = progress;
    row->challengeProgressSlider = MakeBar(world, &progress->transform(), kRow.progressBar);
    GameObject* progressText = MakeUi(world, "Count", &progress->transform(), kRow.progressText);
    row->challengeProgress =
        AddPanelText(*progressText, "", kRow.progressFont, TextAnchor::MiddleRight, kBrown);

    // The coin is a starting picture; the row keeps the Image so that it can show another reward.
    // The points' star below is fixed and not kept.
    GameObject* rewardIcon = MakeIcon(world, "RewardIcon", in, kRow.rewardIcon, "icon_coin");
    row->rewardImage = rewardIcon->GetComponent<engine::Image>();
    GameObject* rewardText = MakeUi(world, "Reward", in, kRow.rewardText);
    row->rewardAmount = AddPanelText(*rewardText, "", kRow.amountFont, TextAnchor::MiddleLeft, kBrown);
    MakeIcon(world, "PointsIcon", in, kRow.pointsIcon, "star");
    GameObject* points = MakeUi(world, "Points", in, kRow.pointsText);
    row->mainRewardAmount = AddPanelText(*points, "", kRow.amountFont, TextAnchor::MiddleLeft, kBrown);

    GameObject* reroll = MakeUi(world, "RerollButton", in, kRow.reroll);
    AddImage(*reroll, "button_round", kBadgeBlue);
    // Made without an action. The row component holds the button, as it does the claim button, so
    // what a press does is to be looked for there.
    row->rerollButton = AddButton(*reroll, {});
    // Six tenths of the 80-unit button: an icon of 48, raised by 3.
    MakeIcon(world, "Icon", &reroll->transform(), {{0.5f, 0.5f}, {0, 3}, kRow.reroll.size * 0.6f},
             "icon_reroll");

    GameObject* glow = MakeIcon(world, "ClaimGlow", in, kRow.claimGlow, "glow", kGold);
    glow->GetComponent<engine::Image>()->preserveAspect = false;
    GameObject* complete = MakeUi(world, "Complete", in, kRow.complete);
    AddLabel(*complete, "COMPLETE!", kRow.completeFont, TextAnchor::MiddleCenter, kGreen);
    // The glow and the caption form one group. The claim button is not in it and has a field of
    // its own.
    row->claimRewardObjects = {glow, complete};
    GameObject* claim = MakeUi(world, "ClaimButton", in, kRow.claim);
    AddImage(*claim, "button_green")->preserveAspect = false;
    row->claimRewardButton = AddButton(*claim, {});
    GameObject* claimText = MakeUi(world, "Text", &claim->transform(), kRow.claimText);
    AddLabel(*claimText, "CLAIM", kRow.claimFont, TextAnchor::MiddleCenter, Color::White())
        ->style.horizontalOverflow = engine::HorizontalWrapMode::Overflow;

    GameObject* timer = MakeUi(world, "Countdown", self, {{0.5f, 0.5f}, {}, kRow.size});
    engine::Transform* at = &timer->transform();
    row->challengeTimerParent = timer;
    MakeIcon(world, "Clock", at, kRow.clock, "icon_clock");
    GameObject* caption = MakeUi(world, "Caption", at, kRow.nextCaption);
    AddLabel(*caption, "NEW CHALLENGE IN", kRow.nextCaptionFont, TextAnchor::MiddleCenter, kBrown);
    GameObject* countdown = MakeUi(world, "Time", at, kRow.countdown);
    row->resetTimer = AddPanelText(*countdown, "", kRow.countdownFont, TextAnchor::MiddleCenter, kInk);
    // A row starts out showing its challenge view.
    timer->SetActive(false);
}

// Fills the prompt's main reward fields. The texts start empty and the trophy is a starting
// picture, while the caption is a fixed, translated label. Only the description wraps and shrinks;
// the title and the points keep their font size.
void BuildMainReward(engine::World& world, engine::Transform* window, game::DailyChallengePrompt& prompt) {
    GameObject* main = MakeUi(world, "MainReward", window, kPanel.mainReward);
    AddSliced(*main, "card", 18);
    engine::Transform* in = &main->transform();
    prompt.mainReward = main;
    prompt.mainRewardIcon =
        MakeIcon(world, "Icon", in, kPanel.mainIcon, "icon_trophy")->GetComponent<engine::Image>();
    GameObject* caption = MakeUi(world, "Caption", in, kPanel.mainCaption);
    AddLabel(*caption, "MAIN REWARD", kPanel.mainCaptionFont, TextAnchor::MiddleLeft, kBrown);
    GameObject* title = MakeUi(world, "Title", in, kPanel.mainTitle);
    prompt.mainRewardText = AddPanelText(*title, "", kPanel.mainTitleFont, TextAnchor::MiddleLeft, kInk);
    GameObject* description = MakeUi(world, "Description", in, kPanel.mainDescription);
    prompt.mainRewardDescription =
        AddPanelText(*description, "", kPanel.mainDescriptionFont, TextAnchor::MiddleLeft, kBrown, true);
    prompt.mainRewardSlider = MakeBar(world, in, kPanel.mainBar);
    GameObject* progress = MakeUi(world, "Points", in, kPanel.mainProgress);
    prompt.mainRewardProgress =
        AddPanelText(*progress, "", kPanel.mainProgressFont, TextAnchor::MiddleRight, kBrown);
}

}  // namespace

// Order matters in a few places: the prompt must exist before the callbacks can refer to it, the
// window before the pieces on it, and the prompt is published once its fields are filled.
void BuildDailyChallenges(AreaSceneContext& context) {
    engine::World& world = context.world;
    BuildKinds(world);

    GameObject* canvasObject = engine::CreateCanvas(world, "DailyChallenges");
    auto* canvas = canvasObject->GetComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas->referenceResolution = {540, 960};
    // Weighs the fit to the width and to the height equally. A screen of 1080 x 1920 is twice the
    // reference both ways, so a unit there is two pixels.
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingLayerName = kLayerHud;
    // The panel shares the HUD's sorting layer, so this order is what lifts it above the HUD.
    canvas->sortingOrder = kPanel.canvasOrder;
    auto* prompt = canvasObject->AddComponent<game::DailyChallengePrompt>();
    // The button callbacks outlive this function, so they capture this Ref rather than the bare
    // pointer; once the prompt is gone, a press does nothing.
    engine::Ref<game::DailyChallengePrompt> panel(prompt);

    // The HUD button; the challenge HUD hides by shrinking it away.
    GameObject* button =
        MakeUi(world, "ChallengeButton", &context.handles.hud->transform(), kPanel.hudButton);
    AddImage(*button, "button_round", kButtonTint);
    // The same button opens and closes the panel, unlike the window's cross, which only closes it.
    AddButton(*button, [panel] {
        if (panel) panel->TogglePrompt();
    });
    MakeIcon(world, "Icon", &button->transform(),
             {{0.5f, 0.5f}, {0, 3}, kPanel.hudButton.size * kPanel.hudIcon}, "icon_trophy");
    prompt->openPromptButton = button;
    // Shrinks the button to nothing in 0.2 seconds; z stays 1 because the button is flat. The
    // object itself is not deactivated by this.
    prompt->hideAnimations = {AddAnimation(*button, "ChallengeHudHide", recipe::ScaleTo({0, 0, 1}, 0.2f))};

    // The panel: a dim over the field (which takes the presses meant for it) and the window.
    GameObject* panelObject =
        MakeUi(world, "ChallengePanel", &canvasObject->transform(), {{0.5f, 0.5f}, {}, {0, 0}});
    // The zero size given above is only a start: stretching makes the panel follow its parent
    // canvas, so the dim covers screens of other proportions too.
    RectOf(*panelObject).StretchToParent();
    // The fade below works on this group, so the dim and the window, its child, fade as one.
    panelObject->AddComponent<engine::CanvasGroup>();
    AddImage(*panelObject, "", kDim)->preserveAspect = false;
    prompt->Prompt = panelObject;
    GameObject* window = MakeUi(world, "Window", &panelObject->transform(), kPanel.window);
    AddSliced(*window, "panel", 64);
    // With "from" set, the given value is where the tween begins, and it ends at the object's own:
    // alpha rises from 0 and the scale from 0.6. The pop is on the window alone, so the dim keeps
    // covering the screen while the window overshoots a little and settles.
    prompt->defaultMenuAnimations = {
        AddAnimation(*panelObject, "ChallengePanelFade",
                     recipe::FadeTo<engine::CanvasGroup>(0, 0.2f, {.from = true})),
        AddAnimation(*window, "ChallengePanelPop",
                     recipe::ScaleTo({0.6f, 0.6f, 1}, 0.25f, {.ease = engine::Ease::OutBack, .from = true})),
    };
    engine::Transform* in = &window->transform();
    GameObject* title = MakeUi(world, "Title", in, kPanel.title);
    // One line, shrunk to fit: "TÄGLICHE HERAUSFORDERUNGEN" wrapped small onto two.
    AddLabel(*title, "DAILY CHALLENGES", kPanel.titleFont, TextAnchor::MiddleCenter, kBrown)
        ->style.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    GameObject* close = MakeUi(world, "CloseButton", in, kPanel.close);
    AddImage(*close, "icon_close");
    AddButton(*close, [panel] {
        if (panel) panel->ClosePrompt();
    });

    BuildMainReward(world, in, *prompt);

    GameObject* rows = MakeUi(world, "Rows", in, kPanel.rows);
    auto* column = rows->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = kPanel.rowSpacing;
    column->childAlignment = TextAnchor::UpperCenter;
    // With expansion off, spare room is not shared out among the rows. They keep their size and
    // gather at the top: two rows take 312 of the 474 units and leave 162 free below.
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    prompt->container = rows;
    // BuildRow is passed as a function; the number of rows is not set here, though the column's
    // height is cut for three.
    prompt->dailyChallengePrefab = engine::MakeTemplate("ChallengeRow", BuildRow);

    context.handles.Publish(*prompt);
}

}  // namespace scenes
