#pragma once
// The car shop: a scrolling list with one row per car level. It sells a car of any level at least
// `carsBelowHighestLevel` levels under the highest one unlocked, shows every row's price with its
// discount, covers the rows of the top unlocked levels with the level still to unlock (a "?" past
// the catalogue) and leaves the locked levels black, offers one free car for a video two rows
// under the last one it sells, and keeps its own balance label counting while it is open. Buying
// itself is the game controller's `SpawnNewCar`.
//
// The scene gives the panel (`bgAnim`, with the "Shop" animation) and the rows under its
// "Scroll View/Viewport/Content", row i being the i-th child; the controller binds each row's
// parts by their names: "Car", "Buy_Btn", "Discount", "Level_Text", "Free_Car_Button" and
// "Cant_Buy_Btn" with its "Car_Silhouette" and "Currency Layout/Shop CarPrice".
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_singleton.h"
#include "game/core/value.h"
#include "game/ui/popup_presence.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class VideoAdButtonDisabler;

class ShopPopupController : public engine::SceneSingleton<ShopPopupController> {
  public:
    static constexpr int kDefaultCarsBelowHighestLevel = 4;
    static constexpr const char* kOpenedShopKey = "OpenedShop";
    static constexpr const char* kAnimationId = "Shop";

    int carsBelowHighestLevel = kDefaultCarsBelowHighestLevel;
    std::vector<engine::Ref<engine::Image>> carSilhouettes;
    std::vector<engine::Ref<engine::Text>> carLevels;
    std::vector<engine::Ref<engine::GameObject>> cantBuyButtons;
    std::vector<engine::Ref<engine::GameObject>> rows;
    std::vector<engine::Ref<engine::GameObject>> adButtons;
    engine::Ref<engine::Text> currency;
    engine::Ref<engine::GameObject> bgAnim;
    engine::Ref<engine::GameObject> notificationIcon;
    engine::Ref<VideoAdButtonDisabler> shopNotificationDisabler;
    Value prevCurrency;
    bool watchedAd = false;
    int openedShop = 0;
    engine::Ref<engine::GameObject> closeButton;  // bound to HideShop

    void ShowShop();
    void HideShop(bool withoutAd);
    void HandleBuy(int rowId);
    void HandleRewardedVideoButton(int rowId);
    void CompletedAd();
    // The highest row the shop sells now (may be one past the last row; see shop_rows.h).
    int CanBuyHighestLevel() const;
    void SetupShop();
    void SetPrices();

    bool IsOpen() const { return presence_.IsOpen(); }
    int RowCount() const { return static_cast<int>(rows.size()); }
    // What a row shows now, for tools.
    struct RowShown {
        bool locked = false;       // its car is black
        bool covered = false;      // the overlay covers it,
        std::string overlay;       // showing this
        bool buyable = false;      // its buy button takes a press
        bool discount = false;     // the discount badge shows,
        std::string discountText;  // with this
        bool freeCar = false;      // its free-car button shows
    };
    RowShown Shown(int row) const;
    // A row's buy button and its free-car button; null past the rows.
    engine::GameObject* BuyButton(int row) const;
    engine::GameObject* FreeCarButton(int row) const;
    // Scrolls the list so that the whole row shows (what a player does before pressing in it).
    void ScrollRowIntoView(int row);
    // The scrolling list, and where it stands: 1 at its top, 0 at its bottom.
    engine::GameObject* ListObject() const;
    float ListPosition() const;

    // The highest level the shop sells as the game controller and the cars ask for it: the
    // scene's shop decides, or the default rule where the scene has none.
    static int HighestBuyableLevel(int highestUnlockedLevel, int rowCount);

    void OnAwake() override;
    void Start() override;
    void Update() override;

  private:
    // The parts of a row the shop changes, found by their names once.
    struct RowParts {
        engine::Ref<engine::Image> car;
        engine::Ref<engine::Button> buy;
        engine::Ref<engine::Text> price;
        engine::Ref<engine::GameObject> discount;
        engine::Ref<engine::Text> discountText;
        engine::Ref<engine::Text> levelText;
    };
    void BindRows();
    void SetupRows(bool withBadge);
    engine::Routine BalanceRoutine();

    std::vector<RowParts> parts_;
    engine::Ref<engine::ScrollRect> scroll_;
    engine::RoutineHandle balanceRoutine_;
    PopupPresence presence_;
};

}  // namespace game
