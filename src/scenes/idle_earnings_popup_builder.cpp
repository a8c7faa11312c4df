#include "scenes/idle_earnings_popup_builder.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/areas/idle_earnings_popup_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/popup_kit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;

// Canvas units in the panel, from each piece's anchor.
struct EarningsLayout {
    engine::Vec2 panel{420, 440};
    UiPlace title{{0.5f, 1}, {0, -48}, {360, 48}};
    float titleFont = 36;
    UiPlace clock{{0.5f, 1}, {0, -118}, {72, 72}};
    UiPlace subtitle{{0.5f, 1}, {0, -178}, {360, 34}};
    float subtitleFont = 21;
    UiPlace amountRow{{0.5f, 1}, {0, -234}, {320, 64}};
    UiPlace coin{{0, 0.5f}, {34, 0}, {52, 52}};
    UiPlace amount{{0.5f, 0.5f}, {26, 0}, {240, 60}};
    float amountFont = 44;
    UiPlace video{{0.5f, 0}, {-92, 66}, {170, 76}};
    UiPlace videoIcon{{0, 0.5f}, {36, 2}, {46, 46}};
    UiPlace badge{{1, 0.5f}, {-46, 2}, {70, 46}};
    UiPlace collect{{0.5f, 0}, {92, 66}, {170, 76}};
    float buttonFont = 26;
};
constexpr EarningsLayout kLayout{};

constexpr Color kTitle{0.95f, 0.55f, 0.1f, 1};
constexpr Color kSubtle{0.35f, 0.3f, 0.45f, 1};
constexpr Color kAmount{0.13f, 0.14f, 0.2f, 1};

}  // namespace

void BuildIdleEarningsPopup(AreaSceneContext& context) {
    engine::World& world = context.world;
    PopupFrame frame = MakePopupFrame(world, "IdleEarningsPopup", kLayout.panel,
                                      game::IdleEarningsPopupController::kOpenAnimation);
    auto* popup = frame.canvas->AddComponent<game::IdleEarningsPopupController>();
    engine::Ref<game::IdleEarningsPopupController> self(popup);
    // The close animation played back to its start: the popup is hidden.
    frame.panelAnimation->onRewind = [self] {
        if (self) self->OnCloseAnimationEnded();
    };
    popup->bgAnim = frame.popup;
    engine::Transform* panel = &frame.panel->transform();

    AddLine(world, "Title", panel, kLayout.title, "Welcome back!", kLayout.titleFont, kTitle);
    GameObject* clock = MakeUi(world, "Clock", panel, kLayout.clock);
    AddImage(*clock, "icon_clock")->raycastTarget = false;
    AddLine(world, "Subtitle", panel, kLayout.subtitle, "Your cars earned while you were away",
            kLayout.subtitleFont, kSubtle);

    GameObject* row = MakeUi(world, "AmountRow", panel, kLayout.amountRow);
    GameObject* coin = MakeUi(world, "Coin", &row->transform(), kLayout.coin);
    AddImage(*coin, "icon_coin")->raycastTarget = false;
    popup->earnings =
        AddLine(world, "Amount", &row->transform(), kLayout.amount, "0", kLayout.amountFont, kAmount);
    AddAnimation(popup->earnings->gameObject(), game::IdleEarningsPopupController::kDoubledAnimation,
                 PopRecipe(0.35f, 0.45f));
    popup->doublerParticles = AddBurst(world, "DoublerParticles", &row->transform(),
                                       {"star", kGold, {1, 1, 1, 0}, 18, 3, 0.22f, 0.7f},
                                       kLayerNotice);  // over the popup's canvas

    GameObject* video = MakeCaptionButton(world, kEarningsVideoName, panel, kLayout.video, "button_orange",
                                          "", kLayout.buttonFont, [self] {
                                              if (self) self->ShowDoublerVideo();
                                          });
    GameObject* videoIcon = MakeUi(world, "Video", &video->transform(), kLayout.videoIcon);
    AddImage(*videoIcon, "icon_video")->raycastTarget = false;
    GameObject* badge = MakeUi(world, "Multiplier", &video->transform(), kLayout.badge);
    popup->x2Sprite = "badge_x2";
    popup->x4Sprite = "badge_x4";
    popup->multipleImage = AddImage(*badge, popup->x2Sprite);
    popup->multipleImage->raycastTarget = false;
    popup->rewardedVideoBtn = video;

    MakeCaptionButton(world, kEarningsCollectName, panel, kLayout.collect, "button_green", "Collect",
                      kLayout.buttonFont, [self] {
                          if (self) self->HideEarningsPopup();
                      });
    context.handles.Publish(*popup);
}

}  // namespace scenes
