/*
 * Builds the car shop popup: a framed window with the coin balance, a scrolling list with one row
 * per level, and a free-car badge on the HUD's shop button. ShopPopupController sits on the
 * popup's canvas and is created before the pieces, because the row handlers, the close button and
 * the HUD button call it through a checked reference. Rows are built with empty price, level and
 * discount texts and with their discount, free-car and overlay parts switched off, so what a row
 * shows is decided after building. The game controller must already be in the handles, for its
 * level count and its shop button.
 */
#include "scenes/shop_builder.h"

#include <string>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/ads/video_ad_button_disabler.h"
#include "game/core/game_controller.h"
#include "game/ui/shop_popup_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/popup_frame.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

// Canvas units on the 540 x 960 reference screen, from each piece's anchor.
struct ShopLayout {
    PopupLook window{{500, 860}, -12, "CAR SHOP", true};
    UiPlace balance{{0.5f, 1}, {0, -112}, {240, 56}};
    UiPlace balanceCoin{{0, 0.5f}, {30, 0}, {44, 44}};
    UiPlace balanceText{{0.5f, 0.5f}, {18, 0}, {170, 44}};
    float balanceFont = 28;
    // The centre at -497 with a height of 690 puts the edges at -152 and -842, so 18 of the
    // window's 860 stay free below the list.
    UiPlace scrollView{{0.5f, 1}, {0, -497}, {468, 690}};  // its top 152 under the window's
    // With its spacing a row takes 120 of the list, so a view 690 high shows a little under six
    // rows.
    float rowHeight = 112;
    float rowSpacing = 8;
    float rowPadding = 4;
    float rowSlice = 36;     // as the card is painted
    float buttonSlice = 44;  // and the buttons
    UiPlace car{{0, 0.5f}, {80, -4}, {132, 100}};
    UiPlace levelText{{0, 1}, {46, -18}, {80, 28}};
    float levelFont = 22;
    UiPlace buy{{1, 0.5f}, {-88, -6}, {160, 72}};
    UiPlace buyCoin{{0, 0.5f}, {28, 3}, {30, 30}};
    UiPlace buyPrice{{0.5f, 0.5f}, {14, 3}, {104, 44}};
    float buyPriceFont = 24;
    UiPlace discount{{1, 1}, {-36, -16}, {84, 36}};
    UiPlace discountText{{0.5f, 0.5f}, {2, 2}, {72, 28}};
    float discountFont = 20;
    // A row is 460 wide, the view's 468 less 4 of padding on each side. The button then covers 128
    // to 280, and the buy button starts at 292.
    UiPlace freeCar{{0.5f, 0.5f}, {-26, -6}, {152, 64}};  // wide enough for "GRATUIT" whole
    Color overlay{0.4f, 0.44f, 0.58f, 1};
    UiPlace lock{{0, 0.5f}, {36, 0}, {44, 44}};
    UiPlace silhouette{{0, 0.5f}, {130, -4}, {132, 100}};
    Color silhouetteColor{0.02f, 0.02f, 0.05f, 0.85f};
    UiPlace unlockAt{{1, 0.5f}, {-120, 0}, {200, 80}};  // "Currency Layout"
    UiPlace unlockCaption{{0, 0.5f}, {58, 0}, {116, 40}};
    UiPlace unlockBadge{{1, 0.5f}, {-40, 0}, {64, 64}};
    float unlockCaptionFont = 20;
    float unlockLevelFont = 30;
    UiPlace badge{{1, 1}, {-12, -12}, {36, 36}};  // on the HUD's shop button
};
constexpr ShopLayout kLayout{};

constexpr Color kRowCard{1, 1, 1, 1};
constexpr Color kCaption{0.85f, 0.88f, 1, 1};

// Hands the balance text to the shop through its currency field; the 0 shows until something else
// is written to it. FitText keeps a long sum inside the 170 wide box by shrinking it.
GameObject* BuildBalance(engine::World& world, GameObject& window, game::ShopPopupController& shop) {
    GameObject* balance = MakeUi(world, "Balance", &window.transform(), kLayout.balance);
    AddImage(*balance, "currency_bg")->raycastTarget = false;
    GameObject* coin = MakeUi(world, "Coin", &balance->transform(), kLayout.balanceCoin);
    AddImage(*coin, "icon_coin")->raycastTarget = false;
    GameObject* text = MakeUi(world, "Currency", &balance->transform(), kLayout.balanceText);
    shop.currency = AddText(*text, "0", kLayout.balanceFont, TextAnchor::MiddleCenter, Color::White());
    FitText(*shop.currency, kLayout.balanceFont);
    return balance;
}

// The list: a masked viewport and the content that grows with its rows.
engine::Transform* BuildList(engine::World& world, GameObject& window) {
    GameObject* view = MakeUi(world, "Scroll View", &window.transform(), kLayout.scrollView);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    GameObject* viewport = MakeUi(world, "Viewport", &view->transform(), {});
    engine::RectTransform& viewRect = RectOf(*viewport);
    // Anchors on opposite corners and a size delta of zero make the viewport exactly as large as
    // the scroll view.
    viewRect.SetAnchors({0, 0}, {1, 1});
    viewRect.SetSizeDelta({});
    viewport->AddComponent<engine::RectMask>();
    // The mask's own picture is invisible; it is there so a press between the rows still scrolls.
    AddImage(*viewport, "", {1, 1, 1, 0});
    GameObject* content = MakeUi(world, "Content", &viewport->transform(), {});
    engine::RectTransform& contentRect = RectOf(*content);
    // Anchored along the viewport's top edge with the pivot on top, so added rows push the lower
    // end down and the first row stays at the top. The width follows the viewport; the height is
    // left to the fitter.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetAnchoredPosition({});
    contentRect.SetSizeDelta({0, 0});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = kLayout.rowSpacing;
    column->padding = {kLayout.rowPadding, kLayout.rowPadding, kLayout.rowPadding, kLayout.rowPadding};
    // The column sets each row's width, which is why rows are made with width 0, but leaves their
    // height at the 112 they were given.
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    // Ten rows, for example, give 10 x 112 + 9 x 8 + 2 x 4 = 1200, which leaves 510 to scroll in a
    // view of 690.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
    scroll->viewport = &viewRect;
    scroll->content = &contentRect;
    return &content->transform();
}

// One row, its parts named as the shop binds them; the first child shows the car and the first
// text under the row its price.
void BuildRow(engine::World& world, engine::Transform& content, int level,
              engine::Ref<game::ShopPopupController> shop) {
    // The name counts from 1 while the handlers keep the level from 0, so the button in Row 1 buys
    // level 0.
    GameObject* row =
        MakeUi(world, "Row " + std::to_string(level + 1), &content, {{0.5f, 1}, {}, {0, kLayout.rowHeight}});
    SliceImage(*AddImage(*row, "card", kRowCard), kLayout.rowSlice);

    GameObject* car = MakeUi(world, "Car", &row->transform(), kLayout.car);
    AddImage(*car, "car_iso_0")->raycastTarget = false;

    GameObject* buy = MakeUi(world, "Buy_Btn", &row->transform(), kLayout.buy);
    SliceImage(*AddImage(*buy, "button_green"), kLayout.buttonSlice);
    AddButton(*buy, [shop, level] {
        if (shop) shop->HandleBuy(level);
    });
    GameObject* coin = MakeUi(world, "Coin", &buy->transform(), kLayout.buyCoin);
    AddImage(*coin, "icon_coin")->raycastTarget = false;
    GameObject* price = MakeUi(world, "Price", &buy->transform(), kLayout.buyPrice);
    FitText(*AddText(*price, "", kLayout.buyPriceFont, TextAnchor::MiddleCenter, Color::White()),
            kLayout.buyPriceFont);

    // Kept behind the buy button: a text created ahead of the price would be the first under the
    // row and be taken for it.
    GameObject* discount = MakeUi(world, "Discount", &row->transform(), kLayout.discount);
    AddImage(*discount, "discount_tag")->raycastTarget = false;
    GameObject* discountText = MakeUi(world, "Text", &discount->transform(), kLayout.discountText);
    FitText(*AddText(*discountText, "", kLayout.discountFont, TextAnchor::MiddleCenter, Color::White()),
            kLayout.discountFont);
    discount->SetActive(false);

    GameObject* levelText = MakeUi(world, "Level_Text", &row->transform(), kLayout.levelText);
    AddText(*levelText, "", kLayout.levelFont, TextAnchor::MiddleLeft, kInk);

    GameObject* freeCar = MakePopupButton(world, "Free_Car_Button", *row, kLayout.freeCar.position,
                                          kLayout.freeCar.size, "button_orange", "icon_video", "FREE");
    // MakePopupButton is given no handler, so the listener is added afterwards, with the level
    // copied into it.
    freeCar->GetComponent<engine::Button>()->onClick.AddListener([shop, level] {
        if (shop) shop->HandleRewardedVideoButton(level);
    });
    freeCar->SetActive(false);

    // Drawn last, over the rest of the row, and taking its presses.
    GameObject* overlay = MakeUi(world, "Cant_Buy_Btn", &row->transform(), {});
    engine::RectTransform& overlayRect = RectOf(*overlay);
    overlayRect.SetAnchors({0, 0}, {1, 1});
    overlayRect.SetSizeDelta({});
    SliceImage(*AddImage(*overlay, "card", kLayout.overlay), kLayout.rowSlice);
    AddButton(*overlay, {});  // a press on it buys nothing (and a drag still scrolls the list)
    GameObject* lock = MakeUi(world, "Lock", &overlay->transform(), kLayout.lock);
    AddImage(*lock, "icon_lock")->raycastTarget = false;
    GameObject* silhouette = MakeUi(world, "Car_Silhouette", &overlay->transform(), kLayout.silhouette);
    AddImage(*silhouette, "car_iso_0", kLayout.silhouetteColor)->raycastTarget = false;
    GameObject* unlockAt = MakeUi(world, "Currency Layout", &overlay->transform(), kLayout.unlockAt);
    GameObject* caption = MakeUi(world, "Caption", &unlockAt->transform(), kLayout.unlockCaption);
    AddLabel(*caption, "UNLOCK AT", kLayout.unlockCaptionFont, TextAnchor::MiddleRight, kCaption);
    GameObject* badge = MakeUi(world, "Badge", &unlockAt->transform(), kLayout.unlockBadge);
    AddImage(*badge, "level_badge", kBadgeBlue)->raycastTarget = false;
    // Shares the badge's place and is created after it, so the number lies on top of the badge.
    // The shop binds parts by name, so the names here must not change on their own.
    GameObject* number = MakeUi(world, "Shop CarPrice", &unlockAt->transform(), kLayout.unlockBadge);
    FitText(*AddText(*number, "", kLayout.unlockLevelFont, TextAnchor::MiddleCenter, Color::White()),
            kLayout.unlockLevelFont);
    overlay->SetActive(false);
}

// The badge on the HUD's shop button that announces the free car, pulsing while it shows.
void BuildBadge(engine::World& world, game::GameController& gc, game::ShopPopupController& shop) {
    GameObject* button = gc.shopButton.get();
    // Without a shop button there is nothing to pin the badge to, and the shop's notificationIcon
    // and shopNotificationDisabler are left as they were.
    if (!button) return;
    GameObject* badge = MakeUi(world, "FreeCarBadge", &button->transform(), kLayout.badge);
    AddImage(*badge, "badge_alert")->raycastTarget = false;
    auto* pulse = badge->AddComponent<game::VideoAdButtonDisabler>();
    pulse->shopNotification = true;
    shop.notificationIcon = badge;
    shop.shopNotificationDisabler = pulse;
}

}  // namespace

void BuildShop(AreaSceneContext& context) {
    engine::World& world = context.world;
    game::GameController& gc = *context.handles.gameController;
    PopupFrame frame = MakePopupFrame(world, "Shop", game::ShopPopupController::kAnimationId, kLayout.window);
    auto* shop = frame.canvas->AddComponent<game::ShopPopupController>();
    engine::Ref<game::ShopPopupController> shopRef(shop);
    shop->bgAnim = frame.panel;
    BuildBalance(world, *frame.window, *shop);
    engine::Transform* content = BuildList(world, *frame.window);
    // Rows are appended in level order, so child 0 of the content belongs to level 0, child 1 to
    // level 1 and so on.
    for (int level = 0; level < gc.LevelCount(); ++level) BuildRow(world, *content, level, shopRef);
    frame.closeButton->GetComponent<engine::Button>()->onClick.AddListener([shopRef] {
        if (shopRef) shopRef->HideShop(false);
    });
    shop->closeButton = frame.closeButton;
    BuildBadge(world, gc, *shop);
    // Both the shop button and its Button component are optional; lacking either, the shop is
    // still built and published, only not opened from there.
    if (GameObject* button = gc.shopButton.get())
        if (auto* press = button->GetComponent<engine::Button>())
            press->onClick.AddListener([shopRef] {
                if (shopRef) shopRef->ShowShop();
            });
    context.handles.Publish(*shop);
}

}  // namespace scenes
