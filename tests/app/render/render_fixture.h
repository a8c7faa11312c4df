#pragma once
// A small engine-only scene drawn with the software renderer: a camera showing 9.6 world units
// over the picture's height, so at 108×192 pixels one world unit is 20 pixels and the world's
// origin is the picture's centre.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/art/image.h"
#include "app/render/offscreen_renderer.h"
#include "app/render/scene_renderer.h"
#include "app/render/sprite_textures.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace render_test {

using app::art::Rgba8;

inline constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
inline constexpr Rgba8 kBackground{0, 128, 0, 255};

inline app::art::Image Solid(int w, int h, Rgba8 colour) {
    app::art::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.Set(x, y, colour);
    return image;
}

// Left half `left`, right half `right`.
inline app::art::Image Halves(int w, int h, Rgba8 left, Rgba8 right) {
    app::art::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.Set(x, y, x < w / 2 ? left : right);
    return image;
}

inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Rgba8 p) {
    // Streamed rather than concatenated: g++ 12 at -O3 warns falsely (-Wrestrict) on "(" + string.
    std::ostringstream text;
    text << '(' << int(p.r) << ',' << int(p.g) << ',' << int(p.b) << ')';
    return text.str();
}

class RenderTest : public testing::Test {
  protected:
    static constexpr int kWidth = 108, kHeight = 192;
    static constexpr float kPixelsPerUnit = 20;

    RenderTest() : renderer(kWidth, kHeight) {
        engine::GameObject* object = world.CreateObject("Main Camera");
        object->SetTag("MainCamera");
        object->transform().SetLocalPosition({0, 0, -10});
        camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 4.8f;
        camera->backgroundColor = {0, 128 / 255.0f, 0, 1};
    }

    void SetUp() override { ASSERT_TRUE(renderer.ok()) << renderer.error(); }

    engine::SpriteRenderer* Sprite(const std::string& picture, engine::Vec2 position, engine::Vec2 size) {
        engine::GameObject* object = world.CreateObject(picture);
        object->transform().SetLocalPosition({position.x, position.y, 0});
        return object->AddComponent<engine::SpriteRenderer>(picture, size);
    }

    void Put(const std::string& name, const app::art::Image& image) {
        renderer.scene().textures().Put(name, image);
    }

    // Draws and keeps the picture for sampling.
    const app::art::Image& Draw() {
        renderer.Draw(world);
        picture = renderer.Capture();
        return picture;
    }
    // The pixel at a world point, as the camera sees it.
    Rgba8 AtWorld(float x, float y) const {
        int px = static_cast<int>(kWidth / 2.0f + x * kPixelsPerUnit);
        int py = static_cast<int>(kHeight / 2.0f - y * kPixelsPerUnit);
        return picture.At(px, py);
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    app::OffscreenRenderer renderer;
    app::art::Image picture;
};

}  // namespace render_test
