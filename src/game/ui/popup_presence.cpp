/*
 * Takes a popup through opening and closing and keeps the shared counts in step with it. Bind
 * finds the panel's own animation and hooks its rewind; Open counts, shows and plays forward;
 * Close uncounts and plays backwards, and the rewind then reaches Hidden, which puts the panel
 * away and tells the owner through onHidden. Bind comes first, since the others work on the name,
 * panel and id it stores.
 */
#include "game/ui/popup_presence.h"

#include <utility>

#include "engine/scene/game_object.h"
#include "engine/tween/animation_by_id.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_controller.h"
#include "game/ui/foldout_menu.h"
#include "game/ui/open_popups.h"

namespace game {
namespace {

// Each popup that opens is drawn over those opened before it.
int frontOrder = 0;

void CountOpenScreens(int change) {
    if (GameController* gc = GameController::Instance) gc->SetUIIsOpen(gc->UIIsOpen() + change);
}

}  // namespace

void ComeInFront(engine::GameObject& panel) {
    if (auto* canvas = panel.GetComponentInParent<engine::Canvas>()) canvas->sortingOrder = ++frontOrder;
}

void PopupPresence::Bind(engine::Component& owner, std::string className, engine::GameObject* panel,
                         std::string animationId) {
    className_ = std::move(className);
    panel_ = panel;
    animationId_ = std::move(animationId);
    animated_ = false;
    if (!panel) return;
    engine::Ref<engine::Component> ownerRef(&owner);
    for (engine::TweenAnimation* animation : panel->GetComponents<engine::TweenAnimation>()) {
        if (animation->id() != animationId_) continue;
        animated_ = true;
        animation->onRewind = [this, ownerRef] {
            // The callback holds a bare pointer to this presence, so the owner it belongs to is
            // checked first. A popup opened again before its close has played out is open by now
            // and must stay.
            if (ownerRef && !open_) Hidden();
        };
    }
}

PopupPresence::~PopupPresence() {
    if (open_) OpenPopups::Closed(className_);
}

bool PopupPresence::Open() {
    if (open_) return false;
    open_ = true;
    CountOpenScreens(+1);
    OpenPopups::Opened(className_);
    if (FoldoutMenu::Instance) FoldoutMenu::Instance->DeactivateFoldout();
    if (engine::GameObject* panel = panel_.get()) {
        ComeInFront(*panel);
        panel->SetActive(true);
        SetBlocksPointer(true);
        engine::DOPlayForwardByIdInChildren(*panel, animationId_);
    }
    return true;
}

bool PopupPresence::Close() {
    if (!open_) return false;
    open_ = false;
    CountOpenScreens(-1);
    // The name has to leave the list before the check below, or the list would not be empty when
    // the last popup closes.
    OpenPopups::Closed(className_);
    // The menu comes back with the last popup gone, not while another still covers the screen.
    if (FoldoutMenu::Instance && OpenPopups::Names().empty()) FoldoutMenu::Instance->ActivateFoldout();
    if (engine::GameObject* panel = panel_.get()) {
        SetBlocksPointer(false);
        // With no animation on the panel, or with the panel inactive, no rewind can be counted on
        // to hide it, so it is hidden directly.
        if (animated_ && panel->activeInHierarchy())
            engine::DOPlayBackwardsByIdInChildren(*panel, animationId_);
        else
            Hidden();
    }
    return true;
}

void PopupPresence::HideNow() {
    open_ = false;
    if (engine::GameObject* panel = panel_.get()) panel->SetActive(false);
}

void PopupPresence::Hidden() {
    // The panel goes first, so that onHidden may open the popup again without the panel being
    // switched off after it.
    if (engine::GameObject* panel = panel_.get()) panel->SetActive(false);
    if (onHidden) onHidden();
}

void PopupPresence::SetBlocksPointer(bool blocks) {
    engine::GameObject* panel = panel_.get();
    if (!panel) return;
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    if (!group) group = panel->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = blocks;
}

}  // namespace game
