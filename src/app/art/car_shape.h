#pragma once
// The proportions of each car body, shared by the three-quarter and the top-down painters so both
// views of a level are the same car. Units are metres-like; x runs from the tail (0) to the nose
// (length), z is height above the ground.
#include "app/art/car_look.h"
#include "app/art/geometry.h"

namespace app::art {

struct CarShape {
    float length = 4, width = 1.8f;
    float clearance = 0.2f;  // underside above the ground
    float wheelRadius = 0.33f, rearWheelScale = 1;
    float rearWheelX = 0.7f, frontWheelX = 3.3f;
    float tyreWidth = 0.28f;
    // Side silhouette of the lower body, (x, z) anticlockwise starting at the tail's underside:
    // tail bottom, nose bottom, bumper front, bonnet front, windscreen base, boot top, tail top.
    Polyline body;
    float bodyRounding = 0.1f;
    // Side silhouette of the glasshouse: rear base, front base, roof front, roof rear.
    Polyline cabin;
    float cabinRounding = 0.08f;
    float cabinBaseWidth = 0.9f, cabinRoofWidth = 0.75f;  // fractions of the body width
    bool bPillar = true;                                  // side windows split by a pillar
    // Plan (top-down) shape: how much narrower the nose and tail are, and their rounding.
    float noseWidth = 0.96f, tailWidth = 0.96f, noseRound = 0.35f, tailRound = 0.3f;
};

CarShape ShapeOf(CarBody body);

}  // namespace app::art
