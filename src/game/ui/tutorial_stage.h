#pragma once

namespace game {

// The step of the new-player tutorial; Free once it is over (or never ran).
enum class TutorialStage : int { Buy = 0, Merge = 1, Race = 2, Recall = 3, Free = 4 };

}  // namespace game
