#pragma once
// The two pictures of a car: parked (three-quarter view, front to the lower left) and racing
// (top-down, nose up). Both are painted from the same body proportions and look.
#include "app/art/car_look.h"
#include "app/art/painter.h"

namespace app::art {

inline constexpr int kCarIsoWidth = 200, kCarIsoHeight = 160;
inline constexpr int kCarTopWidth = 88, kCarTopHeight = 160;
// Where the car stands on the ground in its three-quarter picture (fraction of width and height).
inline constexpr float kCarIsoPivotX = 0.5f, kCarIsoPivotY = 0.7f;

// Paints into a painter of kCarIsoWidth × kCarIsoHeight.
void PaintCarIso(Painter& painter, const CarLook& look);
// Paints into a painter of kCarTopWidth × kCarTopHeight, centred.
void PaintCarTop(Painter& painter, const CarLook& look);

}  // namespace app::art
