#pragma once
// Where the portrait play field sits in a window of any shape: as large as fits, centred, with
// bars on the two sides that are left over. Window pixels have their origin at the top-left with
// y down; play-field points (what the engine's Screen and PointerInput use) have theirs at the
// field's lower-left corner with y up.
#include "engine/core/math.h"

namespace app {

struct Letterbox {
    // The field inside the window, in whole window pixels.
    int x = 0, y = 0, width = 1, height = 1;

    // A continuous window position (pixel centres at +0.5) to a play-field point, and back.
    engine::Vec2 WindowToField(engine::Vec2 window) const;
    engine::Vec2 FieldToWindow(engine::Vec2 field) const;
    // The centre of a whole window pixel, as mouse events report them.
    engine::Vec2 PixelToField(int windowX, int windowY) const;
    bool ContainsWindowPoint(engine::Vec2 window) const;
};

// The play field's shape: 9 wide by 16 high.
inline constexpr int kFieldAspectWidth = 9;
inline constexpr int kFieldAspectHeight = 16;

// The largest 9:16 field that fits the window, centred. A window of no size gives a 1×1 field.
Letterbox FitField(int windowWidth, int windowHeight);

}  // namespace app
