// UI built inside a construction batch (as scene builders do) lands where it was placed.
#include "engine/ui/ui_factory.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace {

// Creates a canvas and a button while a construction batch is open, then checks after the batch
// has closed that the button kept its anchored position and that its Transform agrees.
TEST(UiFactory, ChildrenOfANewCanvasKeepTheirAnchoredPlaceThroughABatch) {
    engine::World world;
    engine::GameObject* button = nullptr;
    {
        engine::World::ConstructionBatch batch(world);
        engine::GameObject* canvas = engine::CreateCanvas(world, "HUD");
        button = engine::CreateUiObject(world, "Buy", &canvas->transform(), {200, 96});
        auto* rect = button->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.5f, 0}, {0.5f, 0});
        rect->SetAnchoredPosition({0, 64});
    }
    auto* rect = button->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{0, 64}));
    // Local positions count from the canvas's centre, 480 above the bottom edge, so 64 up from
    // that edge is -416.
    EXPECT_FLOAT_EQ(button->transform().localPosition().y, 64 - 960 / 2.0f)
        << "from the bottom edge of 540x960";
}

}  // namespace
