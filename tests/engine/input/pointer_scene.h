#pragma once
// A world with a main camera at the origin (reference screen 540 x 960, ten world units high)
// and helpers to place pointer targets in it.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/pointer_driver.h"
#include "engine/input/pointer_input.h"
#include "engine/loop/headless_loop.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "pointer_log.h"
#include "support/recorder.h"

namespace testing_support {

class PointerScene : public ::testing::Test {
  protected:
    PointerScene() {
        engine::GameObject* camera = world.CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
    }

    // An object with a box collider and a pointer log labelled with its name.
    engine::GameObject* Target(const std::string& name, engine::Vec3 position, engine::Vec2 size = {1, 1}) {
        engine::GameObject* go = world.CreateObject(name);
        go->transform().SetPosition(position);
        go->AddComponent<engine::BoxCollider2D>(size);
        go->AddComponent<PointerLog>(journal, name);
        return go;
    }
    Journal Frame(int count = 1) {
        journal.clear();
        loop.Frames(count);
        return journal;
    }

    Journal journal;  // outlives the world
    engine::World world;
    engine::HeadlessLoop loop{world};
    engine::PointerInput& pointer = world.Service<engine::PointerInput>();
    engine::PointerDriver driver{world, loop};
};

}  // namespace testing_support
