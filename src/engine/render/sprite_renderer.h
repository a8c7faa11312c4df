#pragma once
// A picture in the world, by name. The picture is stretched to `size` world units (before the
// object's scale), so generated art of any pixel size takes the place the scene gives it.
#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_item.h"
#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite, Vec2 worldSize = {1, 1})
        : size(worldSize), sprite_(std::move(sprite)) {}

    // Empty: nothing is drawn.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite);
    Color color() const { return color_; }
    void SetColor(Color color);

    Watched<Vec2> size = Vec2{1, 1};         // world units, before the object's scale
    Watched<Vec2> pivot = Vec2{0.5f, 0.5f};  // the point of the picture on the object's position, 0..1
    Watched<bool> flipX = false;
    Watched<bool> flipY = false;
    Watched<SpriteDrawMode> drawMode = SpriteDrawMode::Simple;
    Watched<SliceBorder> sliceBorder;    // Sliced: picture pixels kept unstretched at each edge
    Watched<float> pixelsPerUnit = 100;  // Sliced and Tiled: picture pixels per world unit

    // The quad in the object's local units.
    Rect LocalRect() const {
        Vec2 s = size, p = pivot;
        return {-p.x * s.x, -p.y * s.y, s.x, s.y};
    }
    // Enabled, on an active object, with a picture, some opacity and some size.
    bool IsVisible() const;

  private:
    std::string sprite_;
    Color color_ = Color::White();
};

}  // namespace engine
