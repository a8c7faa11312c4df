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
    engine::Vec3 restingPlace{10, 0, -1};        // off the field until shown; the controller moves it in
    engine::Vec2 size{640, 120};                 // about two thirds of the field's width when shown
    UiPlace text{{0.5f, 0.5f}, {}, {572, 108}};  // clear of the pill's round ends
    float font = 46;
    float oneLineDownTo = 34;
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
    // One line while it reads well; longer translations take a second line on the pill rather than
    // shrink out of reading in the notice's short moment.
    FitText(*controller->notificationText, kLayout.font);
    controller->notificationText->style.oneLineDownTo = kLayout.oneLineDownTo;
    context.handles.notice = controller;
}

}  // namespace scenes
