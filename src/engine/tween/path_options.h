#pragma once
// How a path tween draws and follows its curve.

namespace engine {

struct PathOptions {
    // Joins the last point back to the first (the target's position when the path began).
    bool closed = false;
    // Straight pieces per curve segment: more is smoother and costs a little more to build.
    int resolution = 10;
    // Turns the target about z to face along the path (top-down 2D).
    bool orientToPath = false;
    // Which way the target faces in its own frame, in degrees from +x (90: its +y axis).
    float forwardAngle = 90;
};

}  // namespace engine
