#pragma once
// The rating prompt: a panel over the field with a star, the question, the rate, later and never
// buttons and the thank-you line; it waits hidden until the upgrade offer asks for it.

namespace scenes {

struct AreaSceneContext;

void BuildRatePrompt(AreaSceneContext& context);

}  // namespace scenes
