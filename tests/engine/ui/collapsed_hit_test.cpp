// A UI element scaled down to nothing (a button that pops in from zero) covers no point: it must
// not catch presses meant for the world, wherever they land on the screen.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

namespace {

struct Case {
    const char* what;
    bool scaleCanvas;  // the canvas itself, or only the button under it
};

class CollapsedHitTest : public ::testing::TestWithParam<Case> {};

TEST_P(CollapsedHitTest, ScaledToZeroItTakesNoHit) {
    engine::World world;
    engine::GameObject* cameraObject = world.CreateObject("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>();

    engine::GameObject* canvasObject = engine::CreateUiObject(world, "RecallCanvas", nullptr, {64, 64});
    canvasObject->AddComponent<engine::Canvas>()->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvasObject->transform().SetLocalScale({0.01f, 0.01f, 1});
    engine::GameObject* button =
        engine::CreateUiObject(world, "Button", &canvasObject->transform(), {64, 64});
    button->AddComponent<engine::Image>();
    auto* canvas = canvasObject->GetComponent<engine::Canvas>();

    engine::Vec2 center{270, 480}, corner{10, 10};
    ASSERT_EQ(canvas->HitTest(center), button) << "visible, it is hit where it is drawn";
    EXPECT_EQ(canvas->HitTest(corner), nullptr);

    engine::GameObject* collapsed = GetParam().scaleCanvas ? canvasObject : button;
    collapsed->transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(canvas->HitTest(center), nullptr);
    EXPECT_EQ(canvas->HitTest(corner), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Parts, CollapsedHitTest,
                         ::testing::Values(Case{"canvas", true}, Case{"button", false}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
