/*
 * Builds the HUD as one canvas and, piece by piece, stores what changes during play in the fields
 * of the game controller. Data then flows from the controller into those texts, icons and the bar,
 * while presses on the two buy buttons flow back into it. The controller has to be in the handles
 * beforehand, because it is dereferenced at once. The canvas is put into the handles last, when
 * its pieces exist, so that later builders can add to it.
 */
#include "scenes/hud_builder.h"

#include <functional>

#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/core/game_controller.h"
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
struct HudLayout {
    Vec2 referenceResolution{540, 960};
    // Each place is an anchor as a fraction of the parent, an offset from it and a size. This one
    // hangs from the middle of the top edge; on a 540-unit width its centre is at 270 + 38 = 308
    // and it covers 193 to 423.
    UiPlace balance{{0.5f, 1}, {38, -42}, {230, 62}};
    UiPlace balanceCoin{{0, 0.5f}, {30, 0}, {50, 50}};
    UiPlace balanceText{{0.5f, 0.5f}, {26, 0}, {156, 50}};  // clear of the coin; long amounts shrink
    float balanceFont = 32;
    // The income per second reads as one piece, "8.33 / sec": the amount ends where the unit starts.
    UiPlace perSecond{{0.5f, 1}, {38, -88}, {184, 30}};
    UiPlace perSecondAmount{{0.5f, 0.5f}, {-42, 0}, {92, 28}};  // right edge at +4
    UiPlace perSecondUnit{{0.5f, 0.5f}, {34, 0}, {52, 28}};     // left edge at +8
    float perSecondFont = 20;
    float perSecondUnitFont = 17;
    UiPlace levelBadge{{0, 1}, {44, -44}, {64, 64}};
    UiPlace levelText{{0.5f, 0.5f}, {0, 0}, {60, 60}};
    float levelFont = 30;
    // Covers 80 to 172 units from the left: just clear of the badge, which ends at 44 + 32 = 76,
    // and of the balance, which starts at 193 on the reference width.
    UiPlace levelBar{{0, 1}, {126, -44}, {92, 20}};
    UiPlace buy{{0.5f, 0}, {0, 64}, {210, 96}};
    // Across the 210-unit button the pieces meet edge to edge: car 10 to 94, coin 94 to 122, price
    // 122 to 202. Widening one means moving or shrinking its neighbour.
    UiPlace buyCar{{0, 0.5f}, {52, 4}, {84, 68}};
    UiPlace buyCoin{{0, 0.5f}, {108, 0}, {28, 28}};
    UiPlace buyPrice{{1, 0.5f}, {-48, 0}, {80, 40}};  // clear of the coin and of the button's rim
    float buyPriceFont = 26;
    UiPlace videoIcon{{1, 0.5f}, {-50, 0}, {52, 52}};
    // Shop, buy and sell share the centre height of 64. On the reference width they cover 22 to
    // 110, 165 to 375 and 430 to 518, which leaves 55 units free on either side of the buy button.
    UiPlace shop{{0, 0}, {66, 64}, {88, 88}};
    UiPlace sell{{1, 0}, {-66, 64}, {88, 88}};
    Vec2 sellTrigger{96, 96};
    float iconOfButton = 0.62f;
    float sellIcon = 56;
};
constexpr HudLayout kLayout{};

constexpr Color kPerSecondColor{1, 0.95f, 0.7f, 1};

// The face takes the raycasts and the icon gives them up, so a press on the icon still reaches the
// button. The empty action means a press does nothing until a listener is added.
GameObject* MakeRoundButton(engine::World& world, const std::string& name, engine::Transform* parent,
                            const UiPlace& place, Color tint, const std::string& icon) {
    GameObject* button = MakeUi(world, name, parent, place);
    AddImage(*button, "button_round", tint);
    AddButton(*button, {});
    // An 88-unit button gets an icon of 88 x 0.62 = 54.56 units.
    Vec2 iconSize = place.size * kLayout.iconOfButton;
    GameObject* iconObject = MakeUi(world, "Icon", &button->transform(), {{0.5f, 0.5f}, {}, iconSize});
    AddImage(*iconObject, icon)->raycastTarget = false;
    return button;
}

void BuildBalance(engine::World& world, engine::Transform* hud, game::GameController& gc) {
    GameObject* balance = MakeUi(world, "Balance", hud, kLayout.balance);
    balance->SetTag("CurrencyLayout");  // an area's look may give the currency displays its own picture
    AddImage(*balance, "currency_bg")->raycastTarget = false;
    GameObject* coin = MakeUi(world, "Coin", &balance->transform(), kLayout.balanceCoin);
    AddImage(*coin, "icon_coin")->raycastTarget = false;
    GameObject* text = MakeUi(world, "Currency", &balance->transform(), kLayout.balanceText);
    // The zero stands only until the controller's first refresh.
    gc.currency = AddText(*text, "0", kLayout.balanceFont, TextAnchor::MiddleCenter, Color::White());
    FitText(*gc.currency, kLayout.balanceFont);
    AddAnimation(*text, "Pulse", PopRecipe(0.12f, 0.2f));

    // A sibling of the balance, not a child, so the two are placed separately. Its top edge, 88 -
    // 15 = 73 units down, meets the balance's bottom edge at 42 + 31 = 73; moving one means moving
    // the other.
    GameObject* perSecond = MakeUi(world, "IncomePerSecond", hud, kLayout.perSecond);
    perSecond->SetTag("CurrencyLayout");
    auto* pill = AddImage(*perSecond, "notice_bg", {1, 1, 1, 0.55f});
    // Lets the picture stretch to the wide, flat shape of the row instead of keeping its own
    // proportions.
    pill->preserveAspect = false;
    pill->raycastTarget = false;
    GameObject* amount = MakeUi(world, "Amount", &perSecond->transform(), kLayout.perSecondAmount);
    gc.currencyPerSec =
        AddText(*amount, "0.00", kLayout.perSecondFont, TextAnchor::MiddleRight, kPerSecondColor);
    FitText(*gc.currencyPerSec, kLayout.perSecondFont);
    GameObject* unit = MakeUi(world, "PerSecond", &perSecond->transform(), kLayout.perSecondUnit);
    AddLabel(*unit, "/ sec", kLayout.perSecondUnitFont, TextAnchor::MiddleLeft, kPerSecondColor);
}

void BuildLevel(engine::World& world, engine::Transform* hud, game::GameController& gc) {
    GameObject* badge = MakeUi(world, "LevelBadge", hud, kLayout.levelBadge);
    AddImage(*badge, "level_badge", kBadgeBlue)->raycastTarget = false;
    GameObject* text = MakeUi(world, "Level", &badge->transform(), kLayout.levelText);
    gc.levelIndicator = AddText(*text, "1", kLayout.levelFont, TextAnchor::MiddleCenter, Color::White());
    gc.expParticleTarget = badge;

    engine::Slider* bar = MakeProgressBar(world, "LevelBar", hud, kLayout.levelBar);
    // Needs MakeProgressBar to put an Image on the same object as the slider. The bar only shows
    // progress, so it should not take presses.
    bar->gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    gc.levelProgressBar = bar;
}

// The buy button and the video button that takes its place when the best car is not affordable.
GameObject* BuildBuyButton(engine::World& world, engine::Transform* hud, const std::string& name,
                           const std::string& picture, engine::Ref<game::GameController> controller) {
    GameObject* button = MakeUi(world, name, hud, kLayout.buy);
    AddImage(*button, picture)->preserveAspect = false;
    // Both buttons end in the same call, so telling a plain purchase from a video is left to the
    // controller. The reference is tested at each press, and a press after the controller is gone
    // does nothing.
    AddButton(*button, [controller] {
        if (controller) controller->BuyButtonPressed();
    });
    return button;
}

void BuildButtons(engine::World& world, engine::Transform* hud, game::GameController& gc) {
    engine::Ref<game::GameController> controller(&gc);
    GameObject* buy = BuildBuyButton(world, hud, "BuyButton", "button_green", controller);
    GameObject* buyIcon = MakeUi(world, "CarIcon", &buy->transform(), kLayout.buyCar);
    gc.buyButtonCarIcon = AddImage(*buyIcon, "car_iso_0");
    gc.buyButtonCarIcon->raycastTarget = false;
    GameObject* priceCoin = MakeUi(world, "Coin", &buy->transform(), kLayout.buyCoin);
    AddImage(*priceCoin, "icon_coin")->raycastTarget = false;
    GameObject* price = MakeUi(world, "Price", &buy->transform(), kLayout.buyPrice);
    gc.carPriceText = AddText(*price, "", kLayout.buyPriceFont, TextAnchor::MiddleCenter, Color::White());
    FitText(*gc.carPriceText, kLayout.buyPriceFont);
    AddBurst(world, "BuyParticles", &buy->transform(), {"star", kGold, {1, 1, 1, 0}, 12, 2.5f, 0.22f, 0.6f});
    gc.buyButton = buy;

    GameObject* videoBuy = BuildBuyButton(world, hud, "VideoBuyButton", "button_orange", controller);
    GameObject* videoIcon = MakeUi(world, "CarIcon", &videoBuy->transform(), kLayout.buyCar);
    gc.videoButtonCarIcon = AddImage(*videoIcon, "car_iso_0");
    gc.videoButtonCarIcon->raycastTarget = false;
    GameObject* play = MakeUi(world, "Video", &videoBuy->transform(), kLayout.videoIcon);
    AddImage(*play, "icon_video")->raycastTarget = false;
    // This button has the same place and size as the buy button and would cover it, so the two
    // should not be active together; the plain one shows first.
    videoBuy->SetActive(false);
    gc.videoBuyButton = videoBuy;

    // The shop's own builder gives the button what it does.
    gc.shopButton =
        MakeRoundButton(world, "ShopButton", hud, kLayout.shop, {0.25f, 0.55f, 1, 1}, "icon_shop");

    // Unlike its neighbours this one gets no Button and no press action, only a trigger area. The
    // area is 96 units against the picture's 88, so it reaches 4 units further on each side.
    GameObject* sell = MakeUi(world, "SellButton", hud, kLayout.sell);
    AddImage(*sell, "button_round", Color::White());
    // The group's alpha covers the icon below as well, so face and icon fade as one.
    sell->AddComponent<engine::CanvasGroup>()->SetAlpha(0.9f);
    AddTrigger(*sell, "SellButton", kLayout.sellTrigger);
    AddAnimation(*sell, "Sell", recipe::ScaleTo({1.2f, 1.2f, 1}, 0.12f));
    GameObject* sellIcon =
        MakeUi(world, "Icon", &sell->transform(), {{0.5f, 0.5f}, {}, {kLayout.sellIcon, kLayout.sellIcon}});
    AddImage(*sellIcon, "icon_sell")->raycastTarget = false;
    AddBurst(world, "SellParticles", &sell->transform(),
             {"star", kGold, {1, 1, 1, 0}, 14, 2.5f, 0.22f, 0.6f});
    gc.sellButton = sell;
}

}  // namespace

void BuildHud(AreaSceneContext& context) {
    engine::World& world = context.world;
    game::GameController& gc = *context.handles.gameController;
    GameObject* canvasObject = engine::CreateCanvas(world, "HUD");
    auto* canvas = canvasObject->GetComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas->referenceResolution = kLayout.referenceResolution;
    // Halfway between the two: width and height count equally when the layout is scaled from 540 x
    // 960 to another screen shape.
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingLayerName = kLayerHud;
    engine::Transform* hud = &canvasObject->transform();

    BuildBalance(world, hud, gc);
    BuildLevel(world, hud, gc);
    BuildButtons(world, hud, gc);
    context.handles.hud = canvasObject;
}

}  // namespace scenes
