/*
 * Builds the level-up popup on the shared popup frame and wires it to its controller. The frame
 * supplies the canvas, the panel and the window; the controller goes on the canvas, while the
 * badge, caption, reward rows and button go on the window. The controller receives pointers to the
 * texts and rows that change from level to level, and it is published only after these are set.
 */
#include "scenes/level_popup_builder.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/areas/level_popup_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/popup_frame.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

struct LevelPopupLayout {
    // The final false leaves out the frame's round close button, so CONTINUE is the control that
    // closes this popup.
    PopupLook window{{420, 470}, 20, "LEVEL UP!", false};
    UiPlace badge{{0.5f, 1}, {0, -124}, {92, 92}};
    UiPlace level{{0.5f, 0.5f}, {0, 0}, {84, 84}};
    float levelFont = 44;
    UiPlace caption{{0.5f, 1}, {0, -190}, {360, 30}};
    float captionFont = 21;
    // Three rows and two gaps fill the height exactly: 3 * 52 + 2 * 8 = 172. Changing the row
    // height, the gap or the number of rows means changing this too.
    UiPlace rows{{0.5f, 1}, {0, -326}, {340, 172}};  // a column: hidden rows leave no gap
    float rowGap = 8;
    engine::Vec2 row{340, 52};
    // In a row of 340 the icon spans 7 to 53 and the text 55 to 325, so widening either one makes
    // them overlap.
    UiPlace rowIcon{{0, 0.5f}, {30, 0}, {46, 46}};
    UiPlace rowText{{0, 0.5f}, {190, 0}, {270, 44}};
    float rowFont = 24;
    engine::Vec2 close{0, -166};  // from the window's centre
    engine::Vec2 closeSize{220, 76};
};
constexpr LevelPopupLayout kLayout{};

constexpr Color kSubtle{0.35f, 0.3f, 0.45f, 1};

// One line of what the level brings: an icon and a label (translated), or an amount (`label` null).
GameObject* MakeRewardRow(engine::World& world, engine::Transform* rows, const std::string& name,
                          const std::string& icon, const char* label, engine::Text** amount = nullptr) {
    GameObject* row = MakeUi(world, name, rows, {{0.5f, 1}, {}, kLayout.row});
    AddImage(*row, "notice_bg", {0.3f, 0.25f, 0.45f, 0.18f})->preserveAspect = false;
    GameObject* picture = MakeUi(world, "Icon", &row->transform(), kLayout.rowIcon);
    AddImage(*picture, icon)->raycastTarget = false;
    GameObject* text = MakeUi(world, "Text", &row->transform(), kLayout.rowText);
    // A null label gives a plain text to be filled in later, and the caller then needs `amount` to
    // get hold of it.
    engine::Text* line = label ? AddLabel(*text, label, kLayout.rowFont, TextAnchor::MiddleLeft, kInk)
                               : AddText(*text, "", kLayout.rowFont, TextAnchor::MiddleLeft, kInk);
    FitText(*line, kLayout.rowFont);
    if (amount) *amount = line;
    return row;
}

}  // namespace

void BuildLevelPopup(AreaSceneContext& context) {
    engine::World& world = context.world;
    // The frame registers its open animations under the controller's own kAnimation, so both sides
    // use the same id.
    PopupFrame frame =
        MakePopupFrame(world, "LevelPopup", game::LevelPopupController::kAnimation, kLayout.window);
    auto* popup = frame.canvas->AddComponent<game::LevelPopupController>();
    engine::Ref<game::LevelPopupController> self(popup);
    popup->bgAnim = frame.panel;
    engine::Transform* window = &frame.window->transform();

    GameObject* badge = MakeUi(world, "Badge", window, kLayout.badge);
    AddImage(*badge, "level_badge", kBadgeBlue)->raycastTarget = false;
    GameObject* level = MakeUi(world, "Level", &badge->transform(), kLayout.level);
    popup->levelText = AddText(*level, "2", kLayout.levelFont, TextAnchor::MiddleCenter, Color::White());
    GameObject* caption = MakeUi(world, "Caption", window, kLayout.caption);
    AddLabel(*caption, "Your new level brings", kLayout.captionFont, TextAnchor::MiddleCenter, kSubtle);

    GameObject* column = MakeUi(world, "Rewards", window, kLayout.rows);
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    layout->childAlignment = TextAnchor::UpperCenter;
    layout->spacing = kLayout.rowGap;
    layout->childForceExpandHeight = false;
    engine::Transform* rows = &column->transform();
    popup->unlockRaceSpot =
        MakeRewardRow(world, rows, "RaceSpot", "icon_race_place", "+1 place on the track");
    popup->unlockParkingSpot =
        MakeRewardRow(world, rows, "ParkingSpot", "icon_parking_place", "+1 parking spot");
    // MakeRewardRow writes the row's text here, so the pointer can be handed to the controller
    // only after that call.
    engine::Text* reward = nullptr;
    popup->unlockCurrencyReward = MakeRewardRow(world, rows, "CurrencyReward", "icon_coin", nullptr, &reward);
    // Starts hidden, unlike the two unlock rows, which then move up without a gap and take 2 * 52
    // + 8 = 112 units.
    popup->unlockCurrencyReward->SetActive(false);
    popup->currencyValue = reward;

    GameObject* close = MakePopupButton(world, kLevelPopupCloseName, *frame.window, kLayout.close,
                                        kLayout.closeSize, "button_green", "", "CONTINUE");
    // MakePopupButton gives its button no action, so without this listener a press would do
    // nothing.
    close->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->HideLevelPopup();
    });
    context.handles.Publish(*popup);
}

}  // namespace scenes
