/*
 * Maps each car body type to a fixed set of side-view outlines and proportions. LookOfLevel picks
 * the body, and ShapeOf turns it into geometry through one switch that fills a fresh CarShape and
 * returns it. No state is kept between calls, so the same body gives the same shape. In each case
 * x runs from the tail at 0 to the nose at length, and y is height, with the underside at
 * clearance.
 */
#include "app/art/car_shape.h"

namespace app::art {

// A case writes only what sets its body apart. Fields such as tyreWidth, rearWheelScale, bPillar,
// noseWidth and tailWidth keep CarShape's initial values where a case leaves them out, so changing
// those initial values reshapes several cars at once.
CarShape ShapeOf(CarBody body) {
    CarShape s;
    switch (body) {
        case CarBody::Hatchback:  // short and tall, glasshouse to the back, small wheels
            s.length = 3.6f;
            s.width = 1.75f;
            s.clearance = 0.22f;
            s.wheelRadius = 0.34f;
            s.rearWheelX = 0.66f;
            s.frontWheelX = 2.92f;
            // Points go from the rear underside forward, up the nose and back along the top to the
            // tail. Length and clearance repeat numbers held here: the largest x is 3.6 and the
            // lowest y is 0.22, so edit them together.
            s.body = {{0.04f, 0.22f}, {3.46f, 0.22f}, {3.6f, 0.56f}, {3.42f, 0.86f},
                      {2.5f, 1.0f},   {0.08f, 1.02f}, {0.0f, 0.62f}};
            s.bodyRounding = 0.16f;
            // Order is rear base, front base, front roof, rear roof. The base at 0.98 lies just
            // under the body's top edge, about 1.02 at the back, so the two outlines overlap
            // without a gap.
            s.cabin = {{0.1f, 0.98f}, {2.56f, 0.98f}, {1.9f, 1.66f}, {0.22f, 1.64f}};
            s.cabinRounding = 0.16f;
            s.cabinBaseWidth = 0.92f;
            s.cabinRoofWidth = 0.78f;
            s.noseRound = 0.5f;
            s.tailRound = 0.35f;
            break;
        case CarBody::Sedan:  // three boxes: bonnet, cabin, boot
            s.length = 4.3f;
            s.width = 1.8f;
            s.clearance = 0.24f;
            s.wheelRadius = 0.35f;
            s.rearWheelX = 0.82f;
            s.frontWheelX = 3.42f;
            s.body = {{0.04f, 0.24f}, {4.18f, 0.24f}, {4.3f, 0.56f}, {4.14f, 0.84f},
                      {3.0f, 0.96f},  {0.2f, 1.0f},   {0.0f, 0.7f}};
            s.bodyRounding = 0.14f;
            // The boxes come from where the base ends: the boot takes x 0 to 0.72 and the bonnet
            // 3.06 to 4.3.
            s.cabin = {{0.72f, 0.94f}, {3.06f, 0.94f}, {2.36f, 1.52f}, {1.1f, 1.54f}};
            s.cabinRounding = 0.12f;
            s.cabinBaseWidth = 0.9f;
            s.cabinRoofWidth = 0.74f;
            s.noseRound = 0.4f;
            s.tailRound = 0.32f;
            break;
        case CarBody::Sports:  // low, long bonnet, fastback roof
            s.length = 4.4f;
            s.width = 1.9f;
            s.clearance = 0.18f;
            s.wheelRadius = 0.35f;
            s.rearWheelX = 0.86f;
            s.frontWheelX = 3.56f;
            s.body = {{0.05f, 0.18f}, {4.24f, 0.18f}, {4.4f, 0.42f}, {4.12f, 0.64f},
                      {2.8f, 0.84f},  {0.18f, 0.9f},  {0.0f, 0.62f}};
            s.bodyRounding = 0.14f;
            // The rear glass climbs from x 0.42 to 1.3, a run of 0.88 against the sedan's 0.38,
            // which gives the fastback slope.
            s.cabin = {{0.42f, 0.86f}, {2.86f, 0.84f}, {2.08f, 1.32f}, {1.3f, 1.34f}};
            s.cabinRounding = 0.14f;
            s.cabinBaseWidth = 0.86f;
            s.cabinRoofWidth = 0.66f;
            s.bPillar = false;
            s.noseWidth = 0.86f;
            s.noseRound = 0.45f;
            s.tailRound = 0.3f;
            break;
        case CarBody::Muscle:  // long flat bonnet, boxy, fat rear wheels
            s.length = 4.6f;
            s.width = 1.95f;
            s.clearance = 0.22f;
            s.wheelRadius = 0.35f;
            s.rearWheelScale = 1.1f;
            s.tyreWidth = 0.34f;
            s.rearWheelX = 0.92f;
            s.frontWheelX = 3.74f;
            s.body = {{0.02f, 0.22f}, {4.5f, 0.22f}, {4.6f, 0.62f}, {4.54f, 0.9f},
                      {3.0f, 0.98f},  {0.22f, 1.0f}, {0.0f, 0.76f}};
            s.bodyRounding = 0.1f;
            s.cabin = {{0.8f, 0.96f}, {2.96f, 0.96f}, {2.3f, 1.46f}, {1.22f, 1.46f}};
            s.cabinRounding = 0.08f;
            s.cabinBaseWidth = 0.88f;
            s.cabinRoofWidth = 0.72f;
            s.noseWidth = 1.0f;
            s.tailWidth = 1.0f;
            s.noseRound = 0.2f;
            s.tailRound = 0.2f;
            break;
        case CarBody::Supercar:  // a wedge: very low nose, cabin forward, engine behind
            s.length = 4.5f;
            s.width = 2.0f;
            s.clearance = 0.14f;
            s.wheelRadius = 0.35f;
            s.rearWheelScale = 1.06f;
            s.tyreWidth = 0.34f;
            s.rearWheelX = 0.88f;
            s.frontWheelX = 3.62f;
            // The top edge falls from 0.86 near the tail to 0.46 at the nose, making the wedge.
            s.body = {{0.05f, 0.14f}, {4.36f, 0.14f}, {4.5f, 0.3f}, {4.16f, 0.46f},
                      {2.96f, 0.7f},  {0.5f, 0.86f},  {0.0f, 0.72f}};
            s.bodyRounding = 0.12f;
            // The front base sits 0.12 lower than the rear one to follow the sloping body top.
            s.cabin = {{0.98f, 0.8f}, {3.06f, 0.68f}, {2.26f, 1.14f}, {1.5f, 1.16f}};
            s.cabinRounding = 0.14f;
            s.cabinBaseWidth = 0.82f;
            s.cabinRoofWidth = 0.6f;
            s.bPillar = false;
            s.noseWidth = 0.8f;
            s.noseRound = 0.5f;
            s.tailRound = 0.25f;
            break;
        case CarBody::Future:  // smooth pod with a glass canopy, floating high on glowing wheels
            s.length = 4.6f;
            s.width = 2.0f;
            s.clearance = 0.3f;
            s.wheelRadius = 0.33f;
            s.rearWheelX = 0.9f;
            s.frontWheelX = 3.7f;
            s.body = {{0.12f, 0.3f},  {4.36f, 0.3f}, {4.6f, 0.46f}, {4.3f, 0.62f},
                      {3.24f, 0.76f}, {0.3f, 0.86f}, {0.0f, 0.6f}};
            s.bodyRounding = 0.22f;
            s.cabin = {{0.86f, 0.8f}, {3.34f, 0.74f}, {2.6f, 1.26f}, {1.36f, 1.3f}};
            s.cabinRounding = 0.3f;
            s.cabinBaseWidth = 0.84f;
            s.cabinRoofWidth = 0.56f;
            s.bPillar = false;
            s.noseWidth = 0.7f;
            s.tailWidth = 0.9f;
            s.noseRound = 0.6f;
            s.tailRound = 0.4f;
            break;
    }
    // A value outside the enumerators matches no case and returns the shape as CarShape
    // initialised it. A new CarBody needs its own case here.
    return s;
}

}  // namespace app::art
