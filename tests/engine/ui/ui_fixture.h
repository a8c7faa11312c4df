/*
 * Gives the UI tests a world of their own and short ways to fill it, resize its screen and point
 * at it. A test makes a canvas, hangs elements under it by Placement, and then reads rectangles or
 * sends pointer events. The pointers handed out belong to the world, so tests do not delete them.
 */
#pragma once
// A world with a portrait screen and helpers to build small UI trees.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/pointer_event.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

namespace ui_testing {

inline void ExpectRectNear(const engine::Rect& actual, const engine::Rect& expected,
                           float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// The defaults give a 100 x 100 element centred on its parent.
struct Placement {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 anchoredPosition{};
    engine::Vec2 sizeDelta{100, 100};
};

class UiTest : public ::testing::Test {
  protected:
    void SetScreen(int width, int height) { world.Service<engine::Screen>().SetSize(width, height); }

    engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        return engine::CreateCanvas(world, name)->GetComponent<engine::Canvas>();
    }

    // The parent can be any component, because only its Transform is used. That lets a canvas, a
    // rectangle or a scroll list serve alike.
    engine::RectTransform* Element(engine::Component* parent, const std::string& name,
                                   const Placement& p = {}) {
        engine::GameObject* object = world.CreateObject(name, &parent->transform());
        engine::RectTransform& rt = engine::EnsureRectTransform(*object);
        rt.SetAnchors(p.anchorMin, p.anchorMax);
        rt.SetPivot(p.pivot);
        rt.SetSizeDelta(p.sizeDelta);
        rt.SetAnchoredPosition(p.anchoredPosition);
        return &rt;
    }

    template <class T>
    T* ElementWith(engine::Component* parent, const std::string& name, const Placement& p = {}) {
        // The component is added after the rectangle has been placed.
        return Element(parent, name, p)->gameObject().template AddComponent<T>();
    }

    engine::GameObject* HitAt(engine::Vec2 screenPoint) {
        return world.Service<engine::ScreenHitTesters>().HitTest(screenPoint);
    }

    // Position and delta are independent: a drag has to be given both, since the delta is not
    // worked out from earlier events.
    static engine::PointerEvent At(engine::Vec2 screenPoint, engine::Vec2 delta = {}) {
        engine::PointerEvent event;
        event.screenPosition = screenPoint;
        event.screenDelta = delta;
        return event;
    }

    // The test framework builds a new fixture for each test, so nothing carries over between them.
    engine::World world;
};

}  // namespace ui_testing
