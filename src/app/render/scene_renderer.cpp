/*
 * Turns a world into SDL draw calls in two steps, so that a frame that would look the same can be
 * skipped. Prepare lays out the UI, collects the draw list, works out the transforms and a
 * fingerprint, and says whether the picture would differ. DrawPrepared paints what Prepare stored
 * and records its fingerprint as the one on screen, so Prepare has to run first; Draw forces both.
 * While painting, DrawItem sets the clip and transform, pictures and texts end in DrawQuad, and
 * trails build their own triangles.
 */
#include "app/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/render/draw_fingerprint.h"
#include "app/render/sdl_ptr.h"
#include "app/render/sprite_textures.h"
#include "app/render/text_renderer.h"
#include "app/render/track_painter.h"
#include "engine/core/change_count.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw.h"

namespace app {
namespace {

using engine::Affine;
using engine::Color;
using engine::Rect;
using engine::Vec2;

// Bounds the draw calls one tiled item can cause: a grid of 100 × 50 tiles is over it.
constexpr int kMaxTilesPerItem = 4096;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

Vec2 Apply(const Affine& m, Vec2 p) {
    return m.Apply({p.x, p.y, 0}).xy();
}

// Mirrors the quad about its own centre, so flips work the same for whole, sliced and tiled pictures.
Affine Flipped(const Affine& m, const Rect& r, bool flipX, bool flipY) {
    if (!flipX && !flipY) return m;
    Affine f;
    if (flipX) {
        f.a = -1;
        // Mirroring maps x to 2 × r.x + width - x: with x 10 and width 4, the edges 10 and 14
        // change places.
        f.tx = 2 * r.x + r.width;
    }
    if (flipY) {
        f.d = -1;
        f.ty = 2 * r.y + r.height;
    }
    // The flip is the right-hand factor, so it acts on local points before the item's own
    // transform.
    return m * f;
}

// The length of a transformed axis, which rotation leaves unchanged.
float AxisScale(float x, float y) {
    return std::sqrt(x * x + y * y);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      textures_(std::make_unique<SpriteTextures>(renderer)),
      texts_(std::make_unique<TextRenderer>(renderer)),
      tracks_(std::make_unique<TrackPainter>()) {}

SceneRenderer::~SceneRenderer() = default;

SceneRenderer::Stats SceneRenderer::Draw(engine::World& world) {
    Prepare(world, true);
    return DrawPrepared();
}

bool SceneRenderer::Prepare(engine::World& world, bool force) {
    // Usually done already in this frame's render stage; then it costs nothing.
    engine::LayoutUi(world);
    engine::Screen& screen = world.Service<engine::Screen>();
    bool resized = screen.width() != fieldWidth_ || screen.height() != fieldHeight_;
    fieldWidth_ = screen.width();
    fieldHeight_ = screen.height();
    // The change counter lets an idle frame leave before anything is collected or hashed, and the
    // earlier prepared list stays in place. This relies on visible changes moving the counter.
    if (!force && !resized && !picturesChanged_ && engine::ChangeCount::visible == preparedChanges_)
        return false;
    // This runs before collecting so the list meets up-to-date pictures. A positive result is
    // noted separately because the fingerprint holds sprite names, not their pixels.
    if (tracks_->Update(world, *textures_) > 0) picturesChanged_ = true;
    prepared_ = engine::CollectDrawList(world);
    // Read after the track update and the collecting, so changes made by those steps do not cause
    // another round.
    preparedChanges_ = engine::ChangeCount::visible;

    // Play-field points (y up) to the viewport's pixels (y down).
    fieldToPixels_ = Affine{};
    // Pixel y is the height minus field y: in a field 960 high, 10 becomes 950.
    fieldToPixels_.d = -1;
    fieldToPixels_.ty = static_cast<float>(fieldHeight_);
    engine::Camera* camera = engine::Camera::main(world);
    background_ = camera ? camera->backgroundColor.get() : Color::Black();
    // Without a camera, world points are taken as screen points (as the pointer does).
    worldToPixels_ = camera ? fieldToPixels_ * engine::CameraWorldToScreen(*camera) : fieldToPixels_;
    preparedFingerprint_ = Fingerprint(prepared_, background_, fieldWidth_, fieldHeight_);
    // The comparison is with the frame last drawn. After a true result the caller should draw,
    // since the next call may return early with false when the counter has not moved.
    return force || picturesChanged_ || preparedFingerprint_ != drawnFingerprint_;
}

SceneRenderer::Stats SceneRenderer::DrawPrepared() {
    stats_ = {};
    SDL_Color bg = ToSdl(background_);
    // A fill stays inside the viewport, while SDL_RenderClear would wipe the whole target, bars
    // included. Blending is off so the background replaces the old picture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // World items go first, so the overlay covers them; within a list, later items cover earlier
    // ones.
    for (const engine::DrawItem& item : prepared_.world) DrawItem(item, worldToPixels_, prepared_);
    for (const engine::DrawItem& item : prepared_.overlay) DrawItem(item, fieldToPixels_, prepared_);
    texts_->EndFrame();
    // Recorded only once the frame is painted, so Prepare compares with what was really drawn.
    drawnFingerprint_ = preparedFingerprint_;
    picturesChanged_ = false;
    return stats_;
}

void SceneRenderer::DrawItem(const engine::DrawItem& item, const Affine& spaceToPixels,
                             const engine::DrawList& list) {
    bool clipped = false;
    if (item.clipped) {
        Vec2 corners[2] = {
            Apply(spaceToPixels, {item.clip.x, item.clip.y}),
            Apply(spaceToPixels, {item.clip.x + item.clip.width, item.clip.y + item.clip.height})};
        // The turn of y swaps which corner is on top; taking the bounds puts them in order again.
        Rect box = engine::BoundsOf(corners, 2);
        // The box is rounded outward so partly covered pixels stay: 10.4 to 20.2 becomes start 10,
        // width 11.
        SDL_Rect clip{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                      static_cast<int>(std::ceil(box.x + box.width) - std::floor(box.x)),
                      static_cast<int>(std::ceil(box.y + box.height) - std::floor(box.y))};
        if (clip.w <= 0 || clip.h <= 0) {
            ++stats_.culled;
            return;
        }
        SDL_RenderSetClipRect(renderer_, &clip);
        clipped = true;
    }
    // The right-hand factor acts first: local to the item's space, then to pixels.
    Affine toPixels = spaceToPixels * item.transform;
    switch (item.kind) {
        case engine::DrawKind::Sprite:
            DrawPicture(item, textures_->Get(item.sprite), toPixels);
            break;
        case engine::DrawKind::Image:
            DrawPicture(item, item.sprite.empty() ? textures_->White() : textures_->Get(item.sprite),
                        toPixels);
            break;
        case engine::DrawKind::Particle:
            DrawPicture(item, item.sprite.empty() ? textures_->Dot() : textures_->Get(item.sprite), toPixels);
            break;
        case engine::DrawKind::Text:
            DrawText(item, toPixels);
            break;
        case engine::DrawKind::Trail:
            DrawTrail(item, spaceToPixels, list);  // trail points are already in world units
            break;
    }
    // The clip stays with the renderer, so it must be lifted before the next item.
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::DrawPicture(const engine::DrawItem& item, const Picture& picture,
                                const Affine& toPixels) {
    const Rect& r = item.rect;
    if (!picture.texture || r.width == 0 || r.height == 0) return;
    Affine m = Flipped(toPixels, r, item.flipX, item.flipY);
    float pw = static_cast<float>(picture.width), ph = static_cast<float>(picture.height);

    // The other modes divide by pixelsPerUnit, so a value of zero or less is drawn as a simple
    // picture.
    if (item.mode == engine::SpriteDrawMode::Simple || item.pixelsPerUnit <= 0) {
        const Rect& uv = item.uv;
        // The uv rectangle counts up from the bottom, picture rows down from the top: uv y 0 with
        // height 0.25 in a picture 100 high means rows 75 to 100.
        DrawQuad(picture, r, {uv.x * pw, (1 - uv.y - uv.height) * ph, uv.width * pw, uv.height * ph}, m,
                 item.color);
        return;
    }
    float ppu = item.pixelsPerUnit;
    if (item.mode == engine::SpriteDrawMode::Sliced) {
        // Corners keep their size (shrunk together when the quad is smaller than the borders).
        engine::SliceBorder b = item.border;
        // Borders are in picture pixels, so dividing gives local units: 20 pixels at 100 per unit
        // is 0.2.
        float l = b.left / ppu, rt = b.right / ppu, bt = b.bottom / ppu, tp = b.top / ppu;
        float w = std::abs(r.width), h = std::abs(r.height);
        if (l + rt > w && l + rt > 0) {
            // Borders of 0.3 and 0.1 in a quad 0.2 wide give a factor of 0.5, so they become 0.15
            // and 0.05 and the middle column vanishes.
            float k = w / (l + rt);
            l *= k;
            rt *= k;
        }
        if (bt + tp > h && bt + tp > 0) {
            float k = h / (bt + tp);
            bt *= k;
            tp *= k;
        }
        float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
        float ys[4] = {r.y, r.y + bt, r.y + r.height - tp, r.y + r.height};
        // The source cuts use the full borders even when the corners were shrunk, so a small quad
        // shows whole corners, scaled down.
        float sx[4] = {0, b.left, pw - b.right, pw};
        float sy[4] = {ph, ph - b.bottom, b.top, 0};  // picture rows run down from the top
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
                // Row 0 is the bottom one. Its upper edge has the smaller picture row, so the
                // source starts at sy[row + 1].
                Rect source{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
                // Empty strips must stop here, because DrawQuad widens an empty source to one
                // pixel.
                if (local.width <= 0 || local.height <= 0 || source.width <= 0 || source.height <= 0)
                    continue;
                DrawQuad(picture, local, source, m, item.color, Snap::Edges);
            }
        return;
    }
    // Tiled: whole pictures from the lower-left corner, the last row and column cut.
    float tileW = pw / ppu, tileH = ph / ppu;
    if (tileW <= 0 || tileH <= 0) return;
    // Tiles 3 units wide on a quad of 7 make 3 columns, the last one 1 unit wide.
    float columns = std::ceil(r.width / tileW), rows = std::ceil(r.height / tileH);
    if (columns * rows > kMaxTilesPerItem) {  // too fine to tile: one stretched picture instead
        DrawQuad(picture, r, {0, 0, pw, ph}, m, item.color);
        return;
    }
    // The small margin keeps rounding errors in the running sum from adding a sliver of a tile at
    // the end.
    for (float y = 0; y < r.height - 1e-5f; y += tileH)
        for (float x = 0; x < r.width - 1e-5f; x += tileW) {
            float w = std::min(tileW, r.width - x), h = std::min(tileH, r.height - y);
            // A cut tile keeps its lower-left part, so the source rows are counted up from the
            // picture's bottom.
            DrawQuad(picture, {r.x + x, r.y + y, w, h}, {0, ph - h * ppu, w * ppu, h * ppu}, m, item.color,
                     Snap::Edges);
        }
}

void SceneRenderer::DrawText(const engine::DrawItem& item, const Affine& toPixels) {
    float sx = AxisScale(toPixels.a, toPixels.b), sy = AxisScale(toPixels.c, toPixels.d);
    const Rect& r = item.rect;
    // The scales are divisors below, so a text squeezed to almost nothing leaves here.
    if (sx <= 1e-6f || sy <= 1e-6f || item.text.empty()) return;
    // The text is set for the pixel size it will have on screen, so its glyphs are not enlarged
    // from a smaller picture.
    const SetText* set =
        texts_->Render(item.text, item.textStyle, sy, std::abs(r.width) * sx, std::abs(r.height) * sy);
    if (!set) return;
    // Pixels go back to local units because DrawQuad applies the transform again. The top offset
    // counts down from the box's top: with a box 100 high at y 0, a scale of 2, top 10 and height
    // 40, the quad starts at 100 - 50 / 2 = 75 and ends at 95.
    Rect local{r.x + set->left / sx, r.y + r.height - (set->top + static_cast<float>(set->height)) / sy,
               static_cast<float>(set->width) / sx, static_cast<float>(set->height) / sy};
    Picture picture{set->texture, set->width, set->height};
    DrawQuad(picture, local, {0, 0, static_cast<float>(set->width), static_cast<float>(set->height)},
             toPixels, item.color, Snap::Corner);
}

void SceneRenderer::DrawQuad(const Picture& picture, Rect local, Rect source, const Affine& m, Color color,
                             Snap snap) {
    // Where the picture's top-left, top-right and bottom-left corners land.
    Vec2 p0 = Apply(m, {local.x, local.y + local.height});
    Vec2 p1 = Apply(m, {local.x + local.width, local.y + local.height});
    Vec2 p3 = Apply(m, {local.x, local.y});
    Vec2 u = p1 - p0, v = p3 - p0;
    // An affine transform keeps parallel edges parallel, so the fourth corner follows from the
    // other three.
    Vec2 p2 = p1 + v;
    Vec2 corners[4] = {p0, p1, p2, p3};
    Rect box = engine::BoundsOf(corners, 4);
    // Bounds are compared with the field, so a turned quad whose bounds merely touch it is still
    // drawn.
    if (box.x > static_cast<float>(fieldWidth_) || box.y > static_cast<float>(fieldHeight_) ||
        box.x + box.width < 0 || box.y + box.height < 0) {
        ++stats_.culled;
        return;
    }
    // Both sides must be tiny, so a thin line is kept.
    if (box.width < 1e-3f && box.height < 1e-3f) return;
    SDL_Color c = ToSdl(color);
    // A fully transparent quad is neither drawn nor counted.
    if (c.a == 0) return;
    ++stats_.drawn;
    SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                 std::max(1, static_cast<int>(std::lround(source.width))),
                 std::max(1, static_cast<int>(std::lround(source.height)))};

    float lu = u.Length(), lv = v.Length();
    // Dividing by both lengths would give the cosine of the angle, so the test does not depend on
    // the quad's size.
    bool rectangular = std::abs(Vec2::Dot(u, v)) <= 1e-3f * lu * lv;
    if (rectangular) {
        SDL_SetTextureColorMod(picture.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(picture.texture, c.a);
        // With y down, an unmirrored quad has a positive cross product. A negative one takes a
        // vertical flip, which together with the angle also covers a left-right mirror: that gives
        // 180 degrees plus the flip.
        float cross = u.x * v.y - u.y * v.x;
        double angle = std::atan2(u.y, u.x) * engine::kRadToDeg;
        Vec2 centre = p0 + (u + v) * 0.5f;
        // SDL turns the rectangle about its centre, so it is given unrotated around the quad's
        // centre.
        SDL_FRect dst{centre.x - lu / 2, centre.y - lv / 2, lu, lv};
        SDL_RendererFlip flip = cross < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        // Only upright, unmirrored quads are snapped to whole pixels.
        if (std::abs(angle) < 1e-3 && flip == SDL_FLIP_NONE) {
            // Moving the corner alone keeps the size, so a text is copied pixel for pixel.
            if (snap == Snap::Corner) {
                dst.x = std::round(dst.x);
                dst.y = std::round(dst.y);
            } else if (snap == Snap::Edges) {
                // Each edge is rounded by itself, so two neighbours that share an edge at 10.4
                // both put it at 10 and leave no gap or overlap. A part under a pixel wide can
                // round away to nothing.
                const float right = std::round(dst.x + dst.w), bottom = std::round(dst.y + dst.h);
                dst.x = std::round(dst.x);
                dst.y = std::round(dst.y);
                dst.w = right - dst.x;
                dst.h = bottom - dst.y;
                if (dst.w <= 0 || dst.h <= 0) return;
            }
            SDL_RenderCopyF(renderer_, picture.texture, &src, &dst);
        } else {
            SDL_RenderCopyExF(renderer_, picture.texture, &src, &dst, angle, nullptr, flip);
        }
        return;
    }
    // Skewed by a parent's uneven scale: two textured triangles.
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    float tw = static_cast<float>(picture.width), th = static_cast<float>(picture.height);
    // Geometry takes texture coordinates from 0 to 1, so the source is divided by the picture's
    // size; the colour travels in the vertices.
    float u0 = source.x / tw, u1 = (source.x + source.width) / tw;
    float v0 = source.y / th, v1 = (source.y + source.height) / th;
    SDL_Vertex vertices[4] = {{{p0.x, p0.y}, c, {u0, v0}},
                              {{p1.x, p1.y}, c, {u1, v0}},
                              {{p2.x, p2.y}, c, {u1, v1}},
                              {{p3.x, p3.y}, c, {u0, v1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, picture.texture, vertices, 4, indices, 6);
}

void SceneRenderer::DrawTrail(const engine::DrawItem& item, const Affine& worldToPixels,
                              const engine::DrawList& list) {
    int first = item.firstTrailVertex, count = item.trailVertexCount;
    // A strip needs two points, and `along` below divides by count - 1. The range is checked
    // against the list before it is indexed.
    if (count < 2 || first < 0 || first + count > static_cast<int>(list.trailVertices.size())) return;
    // The root of the area factor gives one scale for the width in any direction: axes scaled by 2
    // and 8 give 4.
    float scale = std::sqrt(std::abs(worldToPixels.a * worldToPixels.d - worldToPixels.b * worldToPixels.c));
    std::vector<Vec2> points(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        points[static_cast<size_t>(i)] =
            Apply(worldToPixels, list.trailVertices[static_cast<size_t>(first + i)].position.xy());

    Rect box = engine::BoundsOf(points.data(), count);
    // The widest point's full width is the margin, more than the half width that sticks out on
    // each side.
    float reach = 0;
    for (int i = 0; i < count; ++i)
        reach = std::max(reach, list.trailVertices[static_cast<size_t>(first + i)].width * scale);
    if (box.x - reach > static_cast<float>(fieldWidth_) || box.y - reach > static_cast<float>(fieldHeight_) ||
        box.x + box.width + reach < 0 || box.y + box.height + reach < 0) {
        ++stats_.culled;
        return;
    }
    const Picture* picture = item.sprite.empty() ? nullptr : &textures_->Get(item.sprite);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<size_t>(count) * 2);
    // A starting direction for a trail whose first points coincide.
    Vec2 normal{0, 1};
    for (int i = 0; i < count; ++i) {
        const engine::TrailVertex& tv = list.trailVertices[static_cast<size_t>(first + i)];
        // The direction runs from the previous point to the next, which smooths the bends; at the
        // ends the clamped index falls back to the point itself.
        Vec2 ahead = points[static_cast<size_t>(std::min(i + 1, count - 1))];
        Vec2 behind = points[static_cast<size_t>(std::max(i - 1, 0))];
        Vec2 d = ahead - behind;
        float len = d.Length();
        if (len > 1e-4f) normal = {-d.y / len, d.x / len};  // a standing point keeps the last direction
        Vec2 offset = normal * (tv.width * scale / 2);
        SDL_Color c = ToSdl(tv.color);
        // Goes from 0 at the first point to 1 at the last by index, not by distance, so the sprite
        // is stretched once over the whole trail.
        float along = static_cast<float>(i) / static_cast<float>(count - 1);
        Vec2 p = points[static_cast<size_t>(i)];
        vertices.push_back({{p.x + offset.x, p.y + offset.y}, c, {along, 0}});
        vertices.push_back({{p.x - offset.x, p.y - offset.y}, c, {along, 1}});
    }
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(count - 1) * 6);
    for (int i = 0; i + 1 < count; ++i) {
        // Point i owns vertices 2i and 2i + 1, so the first segment makes triangles 0 1 2 and 1 3
        // 2.
        int a = 2 * i;
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    // With a null texture SDL fills the strip with the vertex colours alone.
    SDL_Texture* texture = picture ? picture->texture : nullptr;
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    ++stats_.drawn;
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace app
