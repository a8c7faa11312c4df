#include "engine/render/sprite_renderer.h"

#include "engine/scene/game_object.h"

namespace engine {

bool SpriteRenderer::IsVisible() const {
    return isActiveAndEnabled() && !destroyRequested() && !sprite_.empty() && color_.a > 0 && size.x != 0 &&
           size.y != 0;
}

}  // namespace engine
