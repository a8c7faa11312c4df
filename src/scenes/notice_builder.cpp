#include "scenes/notice_builder.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/information_popup_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

struct NoticeLayout {
    engine::Vec3 restingPlace{10, 0, -1};  // off the field until shown; the controller moves it in
    engine::Vec2 size{420, 88};
    UiPlace text{{0.5f, 0.5f}, {}, {400, 80}};
    float font = 34;
};
constexpr NoticeLayout kLayout{};

}  // namespace

void BuildNotice(AreaSceneContext& context) {
    engine::World& world = context.world;
    engine::GameObject* notice =
        MakeWorldCanvas(world, "Notice", nullptr, kLayout.restingPlace, kLayout.size,
                        game::InformationPopupController::kShownScale.x, kLayerNotice);
    notice->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    auto* background = AddImage(*notice, "notice_bg");
    background->raycastTarget = false;
    background->preserveAspect = false;
    engine::GameObject* text = MakeUi(world, "Text", &notice->transform(), kLayout.text);
    auto* controller = notice->AddComponent<game::InformationPopupController>();
    controller->notificationText =
        AddText(*text, "", kLayout.font, engine::TextAnchor::MiddleCenter, engine::Color::White());
    // Translations run longer than the English: they shrink to stay one line on the pill.
    FitText(*controller->notificationText, kLayout.font);
    controller->notificationText->style.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    context.handles.notice = controller;
}

}  // namespace scenes
