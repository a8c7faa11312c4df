/*
 * Checks its car late in each frame, shows or hides the badge and rewrites the number only when
 * the level has changed.
 */
#include "game/ui/car_level_label.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/playfield/car.h"

namespace game {

void CarLevelLabel::LateUpdate() {
    Car* owner = car.get();
    if (!owner || !label) return;
    bool visible = !owner->IsRacing() && !owner->IsWrapped() && owner->CarLevel() >= 0;
    if (badge && badge->activeSelf() != visible) badge->SetActive(visible);
    // The initial -1000 matches no visible level, so the first one is written.
    if (visible && owner->CarLevel() != shownLevel_) {
        shownLevel_ = owner->CarLevel();
        label->SetText(std::to_string(shownLevel_ + 1));
    }
}

}  // namespace game
