#pragma once
// The lucky wheel: a round button on the HUD opens the spinner panel, whose window shows the
// reward wheel and its buttons; what a collected number pays is the prize's business.
namespace scenes {

struct AreaSceneContext;

// Names the protocol finds the panel's own buttons by.
inline constexpr const char* kSpinnerButtonName = "SpinnerButton";  // on the HUD
inline constexpr const char* kSpinnerCloseName = "SpinnerClose";

// Needs the HUD.
void BuildSpinner(AreaSceneContext& context);

}  // namespace scenes
