/*
 * Remembers each renderer that uses the material and hands every new texture on to those still
 * there.
 */
#include "game/areas/material.h"

#include "engine/render/sprite_renderer.h"

namespace game {

void Material::SetMainTexture(std::string texture) {
    mainTexture_ = std::move(texture);
    // Empty references must go before the loop dereferences them.
    std::erase_if(users_, [](const engine::Ref<engine::SpriteRenderer>& user) { return !user; });
    for (const auto& user : users_) user->SetSprite(mainTexture_);
}

void Material::Use(engine::SpriteRenderer& renderer) {
    users_.emplace_back(&renderer);
    renderer.SetSprite(mainTexture_);
}

}  // namespace game
