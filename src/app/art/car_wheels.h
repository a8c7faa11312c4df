#pragma once
// The wheel rims of the parked cars, one style per step of the look (steel, alloy, chrome, sport,
// gold, neon), painted on the outer face of the near wheels.
#include "app/art/car_look.h"
#include "app/art/iso_view.h"
#include "app/art/painter.h"

namespace app::art {

// A rim on the wheel whose outer face is centred at `hub` (object space) with tyre radius r.
void PaintIsoRim(Painter& p, const CarLook& look, engine::Vec3 hub, float r);

}  // namespace app::art
