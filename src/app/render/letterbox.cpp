/*
 * Fits a 9:16 field into a window and converts points between the two. FitField computes the box,
 * and the methods only read it. Because y turns over, both conversions measure from the box's
 * bottom edge, y + height, and each undoes the other.
 */
#include "app/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace app {

// With the box at x 100, y 0 and 960 high, window point (110, 950) becomes field point (10, 10).
engine::Vec2 Letterbox::WindowToField(engine::Vec2 window) const {
    return {window.x - static_cast<float>(x), static_cast<float>(y + height) - window.y};
}

engine::Vec2 Letterbox::FieldToWindow(engine::Vec2 field) const {
    return {field.x + static_cast<float>(x), static_cast<float>(y + height) - field.y};
}

engine::Vec2 Letterbox::PixelToField(int windowX, int windowY) const {
    return WindowToField({static_cast<float>(windowX) + 0.5f, static_cast<float>(windowY) + 0.5f});
}

// Left and top edges are inside, right and bottom edges outside, so a box 540 wide at x 0 ends
// before 540.
bool Letterbox::ContainsWindowPoint(engine::Vec2 window) const {
    return window.x >= static_cast<float>(x) && window.x < static_cast<float>(x + width) &&
           window.y >= static_cast<float>(y) && window.y < static_cast<float>(y + height);
}

Letterbox FitField(int windowWidth, int windowHeight) {
    windowWidth = std::max(windowWidth, 1);
    windowHeight = std::max(windowHeight, 1);
    Letterbox box;
    // Compare in integers so an exact 9:16 window gets no bar at all.
    long long wide = static_cast<long long>(windowWidth) * kFieldAspectHeight;
    // A 1000 × 960 window compares 16000 with 8640, so the bars go left and right: width 540, x
    // 230.
    long long tall = static_cast<long long>(windowHeight) * kFieldAspectWidth;
    if (wide > tall) {  // bars left and right
        box.height = windowHeight;
        box.width = static_cast<int>(
            std::lround(static_cast<double>(windowHeight) * kFieldAspectWidth / kFieldAspectHeight));
    } else {  // bars above and below
        box.width = windowWidth;
        box.height = static_cast<int>(
            std::lround(static_cast<double>(windowWidth) * kFieldAspectHeight / kFieldAspectWidth));
    }
    box.width = std::clamp(box.width, 1, windowWidth);
    box.height = std::clamp(box.height, 1, windowHeight);
    // An odd leftover pixel goes to the right or bottom bar.
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

}  // namespace app
