#pragma once
// The card flip popup a tapped crate opens: two cards that turn over to show a car each.

namespace scenes {

struct AreaSceneContext;

void BuildCardFlip(AreaSceneContext& context);

}  // namespace scenes
