/*
 * Fills the shop's rows and runs its opening, closing, buying and free-car videos. BindRows
 * collects the parts of each row on waking into lists that share one index, which is also the car
 * level counted from zero. SetupRows gathers prices, unlocks and discounts from the game
 * controller, lets PlanShopRows decide how the rows look and applies the result; it runs again on
 * opening, after a purchase and when the spendable amount changes while the shop is open. During
 * that time BalanceRoutine also moves the pending amount into the balance.
 */
#include "game/ui/shop_popup_controller.h"

#include <algorithm>
#include <string_view>

#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/ads/advertising.h"
#include "game/ads/tq_ad_controller.h"
#include "game/ads/video_ad_button_disabler.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "game/playfield/parking_controller.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/shop_rows.h"
#include "game/ui/translation.h"
#include "platform/preferences.h"

namespace game {
namespace {

constexpr const char* kScrollView = "Scroll View";
constexpr const char* kContentPath = "Viewport/Content";
// Blacks the car out. Shown compares with this same colour to tell a locked row, so SetupRows must
// use nothing else for one.
const engine::Color kLockedCar{0, 0, 0, 1};

// The first object of that name under `root`, depth first.
engine::Transform* FindUnder(engine::Transform& root, std::string_view name) {
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform* child = root.GetChild(i);
        if (child->gameObject().name() == name) return child;
        if (engine::Transform* found = FindUnder(*child, name)) return found;
    }
    return nullptr;
}

engine::GameObject* Child(engine::GameObject& row, const char* path) {
    engine::Transform* found = row.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

template <class T>
T* ChildComponent(engine::GameObject& row, const char* path) {
    engine::GameObject* child = Child(row, path);
    return child ? child->GetComponent<T>() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

int ShopPopupController::HighestBuyableLevel(int highestUnlockedLevel, int rowCount) {
    // With a shop in the scene its own margin and rows count and rowCount is ignored; the argument
    // serves only when there is none, together with the default margin.
    if (Instance)
        return HighestBuyableRow(highestUnlockedLevel, Instance->carsBelowHighestLevel, Instance->RowCount());
    return HighestBuyableRow(highestUnlockedLevel, kDefaultCarsBelowHighestLevel, rowCount);
}

int ShopPopupController::CanBuyHighestLevel() const {
    GameController* gc = GameController::Instance;
    return HighestBuyableRow(gc ? gc->GetHighestCarLevel() : 0, carsBelowHighestLevel, RowCount());
}

void ShopPopupController::OnAwake() {
    // A key that was never saved reads as 0: not opened yet.
    openedShop = Device::Preferences().GetInt(kOpenedShopKey, 0);
    BindRows();
    presence_.Bind(*this, "ShopPopupController", bgAnim.get(), kAnimationId);
}

void ShopPopupController::BindRows() {
    engine::Transform* view = bgAnim ? FindUnder(bgAnim->transform(), kScrollView) : nullptr;
    engine::Transform* content = view ? view->Find(kContentPath) : nullptr;
    if (!content) {
        engine::Log::Error("The shop has no \"Scroll View/Viewport/Content\": it offers no rows");
        return;
    }
    scroll_ = view->gameObject().GetComponent<engine::ScrollRect>();
    // The lists are emptied and refilled together: they must stay the same length, because one
    // index reads across them.
    rows.clear();
    carSilhouettes.clear();
    carLevels.clear();
    cantBuyButtons.clear();
    adButtons.clear();
    parts_.clear();
    for (int i = 0; i < content->childCount(); ++i) {
        engine::GameObject& row = content->GetChild(i)->gameObject();
        rows.emplace_back(&row);
        // A part that is not found is still entered, as an empty reference, so that later rows
        // keep their index.
        cantBuyButtons.emplace_back(Child(row, "Cant_Buy_Btn"));
        carSilhouettes.emplace_back(ChildComponent<engine::Image>(row, "Cant_Buy_Btn/Car_Silhouette"));
        carLevels.emplace_back(
            ChildComponent<engine::Text>(row, "Cant_Buy_Btn/Currency Layout/Shop CarPrice"));
        adButtons.emplace_back(Child(row, "Free_Car_Button"));
        RowParts part;
        // The row's first child shows its car, and the first text under it its price.
        if (row.transform().childCount() > 0)
            part.car = row.transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
        for (engine::Text* text : row.GetComponentsInChildren<engine::Text>(true))
            if (&text->gameObject() != &row) {
                part.price = text;
                break;
            }
        part.buy = ChildComponent<engine::Button>(row, "Buy_Btn");
        part.discount = Child(row, "Discount");
        if (engine::GameObject* badge = part.discount.get())
            part.discountText = badge->GetComponentInChildren<engine::Text>(true);
        part.levelText = ChildComponent<engine::Text>(row, "Level_Text");
        parts_.push_back(part);
    }
}

void ShopPopupController::Start() {
    // The badge is left alone until the shop opens: its own start-up, which waits until the shop
    // button first shows, hides it, and would hide it again after this had shown it.
    SetupRows(false);
    presence_.HideNow();
}

// ---- the rows ----

void ShopPopupController::SetPrices() {
    GameController* gc = GameController::Instance;
    if (!gc) return;
    // Rows and car levels may differ in number; with 12 rows and 10 levels only indices 0 to 9 are
    // touched.
    const int levels = std::min(RowCount(), gc->LevelCount());
    for (int level = 0; level < levels; ++level) {
        const RowParts& part = parts_[static_cast<size_t>(level)];
        if (part.price) part.price->SetText(gc->GetShopCarPrice(level, false).ValueString());
        if (part.car) part.car->SetSprite(gc->GetIsoSprite(level));
        ShopOverlay overlay = OverlayOf(level, gc->LevelCount());
        // The overlay names its own car level, so the silhouette need not be the row's car.
        if (engine::Image* silhouette = carSilhouettes[static_cast<size_t>(level)].get())
            silhouette->SetSprite(gc->GetIsoSprite(overlay.carLevel));
        if (engine::Text* text = carLevels[static_cast<size_t>(level)].get()) text->SetText(overlay.text);
    }
}

void ShopPopupController::SetupShop() {
    SetupRows(true);
}

void ShopPopupController::SetupRows(bool withBadge) {
    SetPrices();
    GameController* gc = GameController::Instance;
    if (!gc) return;
    const int levels = std::min(RowCount(), gc->LevelCount());
    // The plan is made over all rows at once, since it also yields the one badge for the whole
    // shop.
    ShopState state;
    state.carsBelowHighestLevel = carsBelowHighestLevel;
    Value spendable = gc->SpendableCurrency();
    for (int level = 0; level < levels; ++level) {
        state.unlocked.push_back(gc->CheckCarUnlocked(level));
        state.affordable.push_back(spendable >= gc->GetShopCarPrice(level, false));
        // There may be fewer discount counters than rows; a level beyond them counts as 0.
        state.discountCounts.push_back(level < static_cast<int>(gc->carDiscountCounter.size())
                                           ? gc->carDiscountCounter[static_cast<size_t>(level)]
                                           : 0);
    }
    state.videoAvailable = RewardedVideoAvailable();
    state.freeCarAllowed = TQ_AdController::Instance && TQ_AdController::Instance->CanGetFreeCar();
    ShopLook look = PlanShopRows(state);

    // Each part is set once to what it ends as, so a press held on a buy button is not cut short.
    for (int level = 0; level < levels; ++level) {
        const ShopRowLook& row = look.rows[static_cast<size_t>(level)];
        const RowParts& part = parts_[static_cast<size_t>(level)];
        if (part.car) part.car->SetColor(row.unlocked ? engine::Color::White() : kLockedCar);
        if (part.buy && part.buy->interactable() != row.buyable) part.buy->SetInteractable(row.buyable);
        // Levels are shown counted from one: index 0 reads Lv1.
        if (part.levelText)
            part.levelText->SetText(Translation::Format("Lv{0}", {std::to_string(level + 1)}));
        Show(part.discount.get(), row.discount);
        if (row.discount && part.discountText)
            part.discountText->SetText(DiscountBadgeText(gc->carDiscountCounter[static_cast<size_t>(level)]));
        Show(cantBuyButtons[static_cast<size_t>(level)].get(), row.covered);
        Show(adButtons[static_cast<size_t>(level)].get(), row.freeCar);
    }
    if (withBadge && !adButtons.empty()) Show(notificationIcon.get(), look.badge);
}

// ---- opening and closing ----

void ShopPopupController::ShowShop() {
    // Already open: without this return a second press would play the sound, log the click and
    // perhaps ask for an advert again.
    if (!presence_.Open()) return;
    world().Service<engine::Sound>().Play("sfx_button");
    SDKManager::CommonLog("click_shop");
    if (openedShop == 0) {
        // The very first opening shows no advert.
        openedShop = 1;
        platform::Preferences& prefs = Device::Preferences();
        prefs.SetInt(kOpenedShopKey, 1);
        prefs.Save();
    } else if (TQ_AdController::Instance) {
        TQ_AdController::Instance->ShowShopInterstitial();
    }
    if (GameController* gc = GameController::Instance; gc && currency)
        currency->SetText(gc->CurrCurrency().ValueString());
    SetupShop();
    // Two routines side by side would each move a share every frame and empty the pending amount
    // too fast, so the old one is stopped first.
    StopCoroutine(balanceRoutine_);
    balanceRoutine_ = StartCoroutine(BalanceRoutine());
}

void ShopPopupController::HideShop(bool /*withoutAd*/) {
    if (!presence_.Close()) return;
    world().Service<engine::Sound>().Play("sfx_button");
    // CompletedAd sets watchedAd before it closes the shop, so after a watched video the tween is
    // left alone.
    if (!watchedAd && shopNotificationDisabler) shopNotificationDisabler->StopTween();
    // What is still pending stays in currencyToAdd; only this routine's share of the moving ends.
    StopCoroutine(balanceRoutine_);
}

void ShopPopupController::Update() {
    GameController* gc = GameController::Instance;
    if (!gc) return;
    // Comparing with the amount of the frame before spares refilling the rows every frame. The
    // amount is tracked while the shop is closed too, when no refill is needed because ShowShop
    // fills the rows itself.
    Value total = gc->SpendableCurrency();
    if (total != prevCurrency && IsOpen()) SetupShop();
    prevCurrency = total;
}

// ---- buying and the free car ----

void ShopPopupController::HandleBuy(int rowId) {
    GameController* gc = GameController::Instance;
    // rowId counts from zero; with 10 rows and 12 levels, 0 to 9 pass and 10 is turned away.
    if (!gc || rowId < 0 || rowId >= std::min(RowCount(), gc->LevelCount())) return;
    SDKManager::CommonLog("buy_car_" + std::to_string(rowId + 1));
    gc->SpawnNewCar(rowId, true, false, true);
    // Refilled at once, so the rows follow the purchase without waiting for the next Update.
    SetupShop();
}

void ShopPopupController::HandleRewardedVideoButton(int rowId) {
    ParkingController* parking = ParkingController::Instance;
    // The spot is checked before the video, so the player does not sit through one for a car that
    // has no place to go. Without a parking controller there is no place either.
    if (!parking || !parking->GetFirstAvailableSpot()) {
        InformationPopupController::Show("No more space");
        return;
    }
    if (RewardedVideoAvailable()) {
        if (TQ_AdController::Instance) {
            // The video may end after the shop has gone with its scene; the reference then reads
            // empty and the callback does nothing.
            engine::Ref<ShopPopupController> self(this);
            TQ_AdController::Instance->ShowFreeCarVideo(rowId, [self] {
                if (self) self->CompletedAd();
            });
        }
    } else {
        InformationPopupController::Show("Sorry, Ad is not available");
        // The button goes away now; the next SetupRows decides anew whether it shows.
        if (rowId >= 0 && rowId < static_cast<int>(adButtons.size()))
            Show(adButtons[static_cast<size_t>(rowId)].get(), false);
    }
}

void ShopPopupController::CompletedAd() {
    Show(notificationIcon.get(), false);
    watchedAd = true;
    HideShop(false);
}

// The shop's own view of the pending amount counting into the balance, one step a frame, beside
// the game controller's: earnings a tenth of the remainder at a time, spending a fifth.
engine::Routine ShopPopupController::BalanceRoutine() {
    const Value fifth(static_cast<double>(0.2f));
    const Value tenth(10);
    for (;;) {
        GameController* gc = GameController::Instance;
        if (gc && gc->currencyToAdd > Value(0)) {
            Value total = gc->currencyToAdd;
            while (gc && total >= Value(0)) {
                // The step is taken from the live currencyToAdd, which may change between frames.
                // With 100 pending, this frame moves 10 and leaves 90, the next moves 9 and leaves
                // 81, if nothing else touches it.
                Value step = gc->currencyToAdd / tenth;
                // What is added here is taken off the pending amount below, so the two together
                // stay the same.
                gc->currCurrency = gc->currCurrency + step;
                gc->currencyToAdd = gc->currencyToAdd - step;
                if (currency) currency->SetText(gc->currCurrency.ValueString());
                total = total - gc->currencyToAdd / tenth;
                co_await engine::NextFrame();
                // The game controller may have gone during the wait, so the pointer is fetched
                // again before the loop tests it.
                gc = GameController::Instance;
            }
        } else if (gc && gc->currencyToAdd < Value(0)) {
            Value total = gc->currencyToAdd;
            while (gc && total <= Value(0)) {
                // The step is negative here, so adding it lowers the balance: with -100 pending
                // the first step is -20 and leaves -80.
                Value step = gc->currencyToAdd * fifth;
                gc->currCurrency = gc->currCurrency + step;
                gc->currencyToAdd = gc->currencyToAdd - step;
                if (currency) currency->SetText(gc->currCurrency.ValueString());
                total = total - gc->currencyToAdd * fifth;
                co_await engine::NextFrame();
                gc = GameController::Instance;
            }
        } else {
            // With nothing pending, or no game controller, the loop still has to give up the
            // frame; without this wait it would spin and the game would stand still.
            co_await engine::NextFrame();
        }
    }
}

// ---- for tools ----

ShopPopupController::RowShown ShopPopupController::Shown(int row) const {
    RowShown shown;
    if (row < 0 || row >= static_cast<int>(parts_.size())) return shown;
    const auto at = static_cast<size_t>(row);
    const RowParts& part = parts_[at];
    // Read from the objects as they stand, not from the plan, so tools see what is on the screen.
    shown.locked = part.car && part.car->color() == kLockedCar;
    engine::GameObject* overlay = cantBuyButtons[at].get();
    shown.covered = overlay && overlay->activeSelf();
    if (shown.covered && carLevels[at]) shown.overlay = carLevels[at]->text();
    // A covered row counts as not buyable even when its button is interactable.
    shown.buyable = !shown.covered && part.buy && part.buy->interactable();
    shown.discount = part.discount && part.discount->activeSelf();
    if (shown.discount && part.discountText) shown.discountText = part.discountText->text();
    engine::GameObject* free = adButtons[at].get();
    shown.freeCar = free && free->activeSelf();
    return shown;
}

engine::GameObject* ShopPopupController::BuyButton(int row) const {
    // The button comes back whether or not it can be pressed; null means there is no such row or
    // the row has no button.
    if (row < 0 || row >= static_cast<int>(parts_.size()) || !parts_[static_cast<size_t>(row)].buy)
        return nullptr;
    return &parts_[static_cast<size_t>(row)].buy->gameObject();
}

engine::GameObject* ShopPopupController::FreeCarButton(int row) const {
    if (row < 0 || row >= static_cast<int>(adButtons.size())) return nullptr;
    return adButtons[static_cast<size_t>(row)].get();
}

void ShopPopupController::ScrollRowIntoView(int row) {
    engine::ScrollRect* scroll = scroll_.get();
    if (!scroll || row < 0 || row >= RowCount()) return;
    // A row that is gone or has no rect transform leaves the list where it is.
    if (engine::GameObject* object = rows[static_cast<size_t>(row)].get())
        if (auto* rect = object->GetComponent<engine::RectTransform>()) scroll->ScrollIntoView(*rect);
}

engine::GameObject* ShopPopupController::ListObject() const {
    engine::ScrollRect* scroll = scroll_.get();
    return scroll ? &scroll->gameObject() : nullptr;
}

float ShopPopupController::ListPosition() const {
    engine::ScrollRect* scroll = scroll_.get();
    return scroll ? scroll->verticalNormalizedPosition() : 1;
}

}  // namespace game
