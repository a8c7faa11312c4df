#pragma once
// The area's save store. It puts the saved game back into every piece of the scene when it wakes,
// so it is built after all of them.

namespace scenes {

struct AreaSceneContext;

void BuildSaveStore(AreaSceneContext& context);

}  // namespace scenes
