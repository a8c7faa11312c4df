#pragma once
// Draws a world's frame with an SDL renderer: the world list through the main camera (sprites,
// sliced and tiled pictures, trails as strips, particles, world-space UI and texts), then the
// overlay list in screen pixels. It draws into the renderer's current viewport, which must be the
// play field: the size of the world's Screen service.
#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/draw_item.h"

struct SDL_Renderer;

namespace engine {
class World;
}  // namespace engine

namespace app {

class SpriteTextures;
class TextRenderer;
class TrackPainter;
struct Picture;

class SceneRenderer {
  public:
    struct Stats {
        int drawn = 0;   // items that reached the renderer
        int culled = 0;  // items wholly outside the play field
    };

    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    SpriteTextures& textures() { return *textures_; }
    TextRenderer& texts() { return *texts_; }

    // Paints the tracks it has not met, collects the draw list and draws it over the camera's
    // background colour.
    Stats Draw(engine::World& world);

    // The same in two steps, for a window that leaves the screen alone when nothing changed:
    // Prepare tells whether the frame would look different from the frame drawn last, and has it
    // ready for DrawPrepared then. While nothing that shows has changed (ChangeCount::visible) it
    // does nothing; otherwise it collects the draw list and compares its fingerprint with the
    // drawn one. `force` collects the frame whatever has changed (after an expose).
    bool Prepare(engine::World& world, bool force = false);
    Stats DrawPrepared();

  private:
    void DrawItem(const engine::DrawItem& item, const engine::Affine& toPixels, const engine::DrawList& list);
    void DrawPicture(const engine::DrawItem& item, const Picture& picture, const engine::Affine& toPixels);
    void DrawText(const engine::DrawItem& item, const engine::Affine& toPixels);
    void DrawTrail(const engine::DrawItem& item, const engine::Affine& worldToPixels,
                   const engine::DrawList& list);
    // One textured quad: `local` in the item's units, `source` in picture pixels (y down).
    // `snapToPixels` puts its corner on a whole pixel; `shareEdges` puts all four edges on whole
    // pixels, so that quads laid edge to edge (the pieces of a sliced or tiled picture) leave no
    // gap and do not overlap.
    enum class Snap { None, Corner, Edges };
    void DrawQuad(const Picture& picture, engine::Rect local, engine::Rect source,
                  const engine::Affine& toPixels, engine::Color color, Snap snap = Snap::None);

    SDL_Renderer* renderer_;
    engine::DrawList prepared_;
    engine::Affine worldToPixels_, fieldToPixels_;
    engine::Color background_;
    std::uint64_t preparedFingerprint_ = 0, drawnFingerprint_ = 0;
    std::uint64_t preparedChanges_ = ~std::uint64_t{0};  // ChangeCount::visible when prepared_ was made
    bool picturesChanged_ = true;
    std::unique_ptr<SpriteTextures> textures_;
    std::unique_ptr<TextRenderer> texts_;
    std::unique_ptr<TrackPainter> tracks_;
    int fieldWidth_ = 1, fieldHeight_ = 1;
    Stats stats_;
};

}  // namespace app
