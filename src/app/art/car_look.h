#pragma once
// How a car looks at each level: body shape tier, paint and the details that unlock as the player
// climbs. Levels run 0..29 in six tiers of five (hatchback, sedan, sports car, muscle car,
// supercar, future car); within a tier each step adds a detail, so every merge visibly pays off.
// Special cars (negative levels) have their own liveries on existing bodies.
#include "app/art/color.h"

namespace app::art {

enum class CarBody { Hatchback, Sedan, Sports, Muscle, Supercar, Future };
enum class CarLivery { Plain, Taxi, Police, Rally, Golden };

struct CarLook {
    CarBody body = CarBody::Hatchback;
    CarLivery livery = CarLivery::Plain;
    int step = 0;                // 0..4 within the tier
    Color paint;                 // body colour
    Color accent;                // stripes and trim, chosen to read on the paint
    Color glow;                  // neon of the future cars (and the golden special)
    bool metallic = false;       // stronger highlights
    bool sideStripe = false;     // band along the flank (step 1+)
    bool chrome = false;         // chrome trim and better wheels (step 2+)
    bool spoiler = false;        // rear wing (step 3+)
    bool racingStripes = false;  // twin stripes over bonnet and roof (step 4)
    bool underglow = false;      // neon under the car (future cars)
    int rimStyle = 0;            // 0 steel .. 5 neon, rising with tier and step
};

// The look of catalogue level 0..29 (clamped); a negative level is special car -level-1.
CarLook LookOfLevel(int level);

}  // namespace app::art
