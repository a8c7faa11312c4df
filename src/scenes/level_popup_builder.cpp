#include "scenes/level_popup_builder.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/areas/level_popup_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/popup_kit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;

struct LevelPopupLayout {
    engine::Vec2 panel{420, 470};
    UiPlace title{{0.5f, 1}, {0, -48}, {360, 48}};
    float titleFont = 38;
    UiPlace badge{{0.5f, 1}, {0, -124}, {92, 92}};
    UiPlace level{{0.5f, 0.5f}, {0, 0}, {84, 84}};
    float levelFont = 44;
    UiPlace caption{{0.5f, 1}, {0, -190}, {360, 30}};
    float captionFont = 21;
    UiPlace rows{{0.5f, 1}, {0, -326}, {340, 172}};  // a column: hidden rows leave no gap
    float rowGap = 8;
    engine::Vec2 row{340, 52};
    UiPlace rowIcon{{0, 0.5f}, {30, 0}, {46, 46}};
    UiPlace rowText{{0, 0.5f}, {190, 0}, {270, 44}};
    float rowFont = 24;
    UiPlace close{{0.5f, 0}, {0, 62}, {220, 76}};
    float closeFont = 28;
};
constexpr LevelPopupLayout kLayout{};

constexpr Color kTitle{0.95f, 0.55f, 0.1f, 1};
constexpr Color kSubtle{0.35f, 0.3f, 0.45f, 1};

// One line of what the level brings; the rows stack in the order they are made.
GameObject* MakeRewardRow(engine::World& world, engine::Transform* rows, const std::string& name,
                          const std::string& icon, const std::string& text, engine::Text** label = nullptr) {
    GameObject* row = MakeUi(world, name, rows, {{0.5f, 1}, {}, kLayout.row});
    AddImage(*row, "notice_bg", {0.3f, 0.25f, 0.45f, 0.18f})->preserveAspect = false;
    GameObject* picture = MakeUi(world, "Icon", &row->transform(), kLayout.rowIcon);
    AddImage(*picture, icon)->raycastTarget = false;
    engine::Text* line = AddLine(world, "Text", &row->transform(), kLayout.rowText, text, kLayout.rowFont,
                                 {0.13f, 0.14f, 0.2f, 1});
    line->style.alignment = engine::TextAnchor::MiddleLeft;
    if (label) *label = line;
    return row;
}

}  // namespace

void BuildLevelPopup(AreaSceneContext& context) {
    engine::World& world = context.world;
    PopupFrame frame =
        MakePopupFrame(world, "LevelPopup", kLayout.panel, game::LevelPopupController::kAnimation);
    auto* popup = frame.canvas->AddComponent<game::LevelPopupController>();
    engine::Ref<game::LevelPopupController> self(popup);
    frame.panelAnimation->onRewind = [self] {
        if (self) self->OnCloseAnimationEnded();
    };
    popup->bgAnim = frame.popup;
    engine::Transform* panel = &frame.panel->transform();

    AddLine(world, "Title", panel, kLayout.title, "LEVEL UP!", kLayout.titleFont, kTitle);
    GameObject* badge = MakeUi(world, "Badge", panel, kLayout.badge);
    AddImage(*badge, "level_badge", kBadgeBlue)->raycastTarget = false;
    popup->levelText =
        AddLine(world, "Level", &badge->transform(), kLayout.level, "2", kLayout.levelFont, Color::White());
    AddLine(world, "Caption", panel, kLayout.caption, "Your new level brings", kLayout.captionFont, kSubtle);

    GameObject* column = MakeUi(world, "Rewards", panel, kLayout.rows);
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    layout->spacing = kLayout.rowGap;
    layout->childForceExpandHeight = false;
    engine::Transform* rows = &column->transform();
    popup->unlockRaceSpot =
        MakeRewardRow(world, rows, "RaceSpot", "icon_race_place", "+1 place on the track");
    popup->unlockParkingSpot =
        MakeRewardRow(world, rows, "ParkingSpot", "icon_parking_place", "+1 parking spot");
    engine::Text* reward = nullptr;
    popup->unlockCurrencyReward = MakeRewardRow(world, rows, "CurrencyReward", "icon_coin", "", &reward);
    popup->unlockCurrencyReward->SetActive(false);
    popup->currencyValue = reward;

    MakeCaptionButton(world, kLevelPopupCloseName, panel, kLayout.close, "button_green", "Continue",
                      kLayout.closeFont, [self] {
                          if (self) self->HideLevelPopup();
                      });
    context.handles.Publish(*popup);
}

}  // namespace scenes
