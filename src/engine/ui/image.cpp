/*
 * Turns an image's settings into a draw item and sizes its rectangle from the sprite catalog.
 * Describe first fits the picture's proportions inside the rectangle and then cuts away the
 * unfilled part, so the fill is measured on the fitted picture. The setters ignore an unchanged
 * value, and only a new sprite also dirties the layout.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite_catalog.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace engine {

std::optional<Vec2> Image::NativeSize() const {
    if (sprite_.empty()) return std::nullopt;
    auto pixels = world().Service<SpriteCatalog>().PixelSize(sprite_);
    if (!pixels) return std::nullopt;
    // A zero or negative setting counts as 1, which also avoids dividing by zero.
    float perUnit = pixelsPerUnit > 0 ? pixelsPerUnit.get() : 1;
    return *pixels / perUnit;
}

void Image::SetSprite(std::string sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    ChangeCount::Visible();
    rectTransform().MarkLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    amount = Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    ChangeCount::Visible();
}

void Image::SetNativeSize() {
    auto native = NativeSize();
    if (!native) return;
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, native->x);
    rt.SetSizeWithCurrentAnchors(Axis::Vertical, native->y);
}

bool Image::Describe(DrawItem& item) {
    item.kind = DrawKind::Image;
    item.sprite = sprite_;
    item.color = color();
    item.border = sliceBorder;
    item.pixelsPerUnit = pixelsPerUnit;
    // Filled draws as Simple, as its cut is made below through the rectangle and uv.
    item.mode = type == ImageType::Sliced  ? SpriteDrawMode::Sliced
                : type == ImageType::Tiled ? SpriteDrawMode::Tiled
                                           : SpriteDrawMode::Simple;

    Rect& r = item.rect;
    bool simpleOrFilled = type == ImageType::Simple || type == ImageType::Filled;
    if (preserveAspect && simpleOrFilled && r.width > 0 && r.height > 0) {
        if (auto native = NativeSize(); native && native->y > 0) {
            // Fitted inside the rectangle, the spare room shared out by the pivot.
            Vec2 pivot = rectTransform().pivot();
            float pictureAspect = native->x / native->y;
            // The rectangle is too wide for the picture, so the width shrinks: a square picture in
            // 200x100 becomes 100 wide, moved right by 50 with a centred pivot.
            if (r.width / r.height > pictureAspect) {
                float width = r.height * pictureAspect;
                r.x += (r.width - width) * pivot.x;
                r.width = width;
            } else {
                float height = r.width / pictureAspect;
                r.y += (r.height - height) * pivot.y;
                r.height = height;
            }
        }
    }
    if (type == ImageType::Filled) {
        float f = fillAmount_;
        if (f <= 0) return false;
        bool fromEnd = fillOrigin == FillOrigin::RightOrTop;
        if (fillMethod == FillMethod::Horizontal) {
            // Rectangle and uv are cut by the same share, so the picture is cropped, not squeezed.
            // At 0.25 from the right, the rectangle starts 75% along and shows uv 0.75 to 1.
            if (fromEnd) r.x += r.width * (1 - f);
            r.width *= f;
            item.uv = {fromEnd ? 1 - f : 0, 0, f, 1};
        } else {
            if (fromEnd) r.y += r.height * (1 - f);
            r.height *= f;
            item.uv = {0, fromEnd ? 1 - f : 0, 1, f};
        }
    }
    return true;
}

}  // namespace engine
