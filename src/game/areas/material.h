#pragma once
// A picture that several sprite renderers share, as the bays of a parking grid share theirs: every
// renderer that uses the material shows its main texture, so changing the texture changes them all.
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Material : public engine::Component {
  public:
    std::string name;  // how the scene's data names it

    const std::string& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::string texture);
    // The renderer shows the main texture from now on.
    void Use(engine::SpriteRenderer& renderer);

  private:
    std::string mainTexture_;
    std::vector<engine::Ref<engine::SpriteRenderer>> users_;
};

}  // namespace game
