// `shop`: whether the shop is open, what each row shows (one per car level, from 0 as in `state`)
// and whether the free-car badge shows on the shop button; `shop-buy:ROW` and `shop-free:ROW`
// press a row's buy and free-car buttons, scrolling the list to the row first as a player would;
// `shop-list` is the list itself, where it stands (for the mouse wheel).
// The shop's `close` and `video` (the free-car button that shows) are its popup buttons.
#include <algorithm>
#include <memory>
#include <string>

#include "app/automation/protocol_section.h"
#include "engine/scene/game_object.h"
#include "game/core/game_controller.h"
#include "game/ui/shop_popup_controller.h"

namespace app {
namespace {

constexpr const char* kPopupName = "ShopPopupController";

class ShopSection : public ProtocolSection {
  public:
    void AddState(StateWriter& state) const override {
        game::ShopPopupController* shop = game::ShopPopupController::Instance;
        game::GameController* gc = game::GameController::Instance;
        if (!shop || !gc) return;
        state.Object("shop", [shop, gc](StateWriter& out) {
            out.Set("open", shop->IsOpen());
            out.List("rows", [shop, gc](StateWriter& rows) {
                for (int level = 0; level < std::min(shop->RowCount(), gc->LevelCount()); ++level) {
                    rows.AppendObject([shop, gc, level](StateWriter& row) {
                        game::ShopPopupController::RowShown shown = shop->Shown(level);
                        row.Set("level", level);
                        row.Set("price", gc->GetShopCarPrice(level, false));
                        row.Set("buyable", shown.buyable);
                        if (shown.covered)
                            row.Set("overlay", shown.overlay);
                        else
                            row.SetNull("overlay");
                        row.Set("locked", shown.locked);
                        if (shown.discount)
                            row.Set("discount", shown.discountText);
                        else
                            row.SetNull("discount");
                        row.Set("free", shown.freeCar);
                    });
                }
            });
            engine::GameObject* badge = shop->notificationIcon.get();
            out.Set("badge", badge && badge->activeInHierarchy());
            out.Set("scroll", shop->ListPosition());
        });
    }

    std::vector<std::string> Targets() const override { return {"shop-buy:I", "shop-free:I", "shop-list"}; }

    Resolved Resolve(const TargetRequest& request) const override {
        game::ShopPopupController* shop = game::ShopPopupController::Instance;
        if (!shop) return Resolved::Refused("this scene has no shop");
        if (!shop->IsOpen()) return Resolved::Refused("the shop is not open (tap shop)");
        if (request.claim == "shop-list") return Resolved::To(shop->ListObject());
        if (request.index >= shop->RowCount())
            return Resolved::Refused("the shop's rows are 0 to " + std::to_string(shop->RowCount() - 1));
        shop->ScrollRowIntoView(request.index);
        bool buy = request.claim == "shop-buy:I";
        return Resolved::To(buy ? shop->BuyButton(request.index) : shop->FreeCarButton(request.index));
    }

    engine::GameObject* PopupButton(std::string_view popup, std::string_view button) const override {
        game::ShopPopupController* shop = game::ShopPopupController::Instance;
        if (!shop || popup != kPopupName) return nullptr;
        if (button == "close") return shop->closeButton.get();
        if (button != "video") return nullptr;
        for (int row = 0; row < shop->RowCount(); ++row)
            if (shop->Shown(row).freeCar) {
                shop->ScrollRowIntoView(row);
                return shop->FreeCarButton(row);
            }
        return nullptr;
    }
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeShopSection(const SectionContext&) {
    return std::make_unique<ShopSection>();
}

}  // namespace app
