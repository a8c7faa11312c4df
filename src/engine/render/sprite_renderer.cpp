/*
 * Changes a sprite's picture and colour, counting a visible change only when the value differs,
 * and decides whether there is anything to draw.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/game_object.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    ChangeCount::Visible();
}

void SpriteRenderer::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    ChangeCount::Visible();
}

bool SpriteRenderer::IsVisible() const {
    // A negative size still counts as visible.
    return isActiveAndEnabled() && !destroyRequested() && !sprite_.empty() && color_.a > 0 &&
           size.get().x != 0 && size.get().y != 0;
}

}  // namespace engine
