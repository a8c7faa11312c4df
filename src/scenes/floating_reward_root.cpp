/*
 * Turns a bare object into a small canvas in the world, with the fade group and the two game
 * components that a pooled reward runs on.
 */
#include "scenes/floating_reward_root.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/floating_text.h"
#include "game/ui/reward_text.h"
#include "scenes/builder_kit.h"

namespace scenes {

void MakeFloatingRewardRoot(engine::GameObject& root, engine::Vec2 size) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->sortingLayerName = kLayerEffects;
    // Size and children are laid out in canvas units; this scale on the root brings them all to
    // world size.
    root.transform().SetLocalScale({kWorldCanvasScale, kWorldCanvasScale, 1});
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<game::FloatingText>();
    root.AddComponent<game::RewardText>()->firstChildRest = {};
}

}  // namespace scenes
