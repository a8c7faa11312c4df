/*
 * Builds the nested objects of a popup and two smaller pieces to go inside it, a fitted text line
 * and a captioned button. The frame nests as canvas, popup and panel, so hiding the popup object
 * hides backdrop and panel together. Backdrop and panel get separate animations under one id, so
 * that id addresses both the fade and the scaling. Callers get the objects back and add their own
 * content under the panel.
 */
#include "scenes/popup_kit.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "scenes/builder_kit.h"

namespace scenes {
namespace {

constexpr engine::Color kDim{0.02f, 0.03f, 0.08f, 0.62f};
constexpr float kOpenSeconds = 0.3f;
constexpr int kPopupCanvasOrder = 20;  // over the HUD and its panels, under the notices

}  // namespace

PopupFrame MakePopupFrame(engine::World& world, const std::string& name, engine::Vec2 panelSize,
                          const std::string& animationId) {
    PopupFrame frame;
    frame.canvas = engine::CreateCanvas(world, name);
    auto* canvas = frame.canvas->GetComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas->referenceResolution = engine::Vec2{540, 960};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingLayerName = kLayerHud;
    canvas->sortingOrder = kPopupCanvasOrder;

    frame.popup = MakeUi(world, "Popup", &frame.canvas->transform(), {});
    RectOf(*frame.popup).StretchToParent();
    // Starts fully clear, so the fade below has somewhere to climb from on its way to 1.
    frame.popup->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    AddAnimation(*frame.popup, animationId, engine::recipe::FadeTo<engine::CanvasGroup>(1, kOpenSeconds));
    AddImage(*frame.popup, "", kDim)->preserveAspect = false;  // the backdrop takes every press

    frame.panel = MakeUi(world, "Panel", &frame.popup->transform(), {{0.5f, 0.5f}, {0, 20}, panelSize});
    AddImage(*frame.panel, "panel")->preserveAspect = false;
    // Flat at zero in x and y, so the tween to one makes the panel grow; OutBack carries it
    // slightly past full size before it settles.
    frame.panel->transform().SetLocalScale({0, 0, 1});
    frame.panelAnimation = AddAnimation(
        *frame.panel, animationId,
        engine::recipe::ScaleTo(engine::Vec3::One(), kOpenSeconds, {.ease = engine::Ease::OutBack}));
    return frame;
}

engine::Text* AddLine(engine::World& world, const std::string& name, engine::Transform* parent,
                      const UiPlace& place, const std::string& text, float font, engine::Color colour) {
    engine::GameObject* object = MakeUi(world, name, parent, place);
    engine::Text* line = AddText(*object, text, font, engine::TextAnchor::MiddleCenter, colour);
    FitText(*line, font);
    return line;
}

engine::GameObject* MakeCaptionButton(engine::World& world, const std::string& name,
                                      engine::Transform* parent, const UiPlace& place,
                                      const std::string& picture, const std::string& caption, float font,
                                      std::function<void()> onClick) {
    engine::GameObject* button = MakeUi(world, name, parent, place);
    AddImage(*button, picture)->preserveAspect = false;
    AddButton(*button, std::move(onClick));
    // The caption box is 80 per cent of the button each way, so a 200 x 70 button leaves 160 x 56
    // for text, and AddLine shrinks a longer caption to fit. The caption takes no raycasts, so
    // presses land on the button's image beneath it.
    AddLine(world, "Caption", &button->transform(), {{0.5f, 0.5f}, {0, 3}, place.size * 0.8f}, caption, font,
            engine::Color::White())
        ->raycastTarget = false;
    return button;
}

}  // namespace scenes
