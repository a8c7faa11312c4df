#pragma once
// What a shape is filled with: one colour, or a linear or radial gradient through colour stops.
// Gradients blend in premultiplied space, so a fade to transparent never darkens at its edge.
#include <array>
#include <vector>

#include "app/art/color.h"
#include "app/art/geometry.h"

namespace app::art {

struct ColorStop {
    float at = 0;  // 0..1 along the gradient
    Color color;
};

// A premultiplied colour, the painter's working form.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};
Premul Premultiply(Color c);

class Paint {
  public:
    Paint(Color solid = Color::White());  // NOLINT: a colour is a paint
    static Paint Linear(Point from, Point to, std::vector<ColorStop> stops);
    static Paint Linear(Point from, Point to, Color first, Color last);
    // Round about `center`; `radiusY` stretches it into an ellipse (0 means round).
    static Paint Radial(Point center, float radius, std::vector<ColorStop> stops, float radiusY = 0);
    static Paint Radial(Point center, float radius, Color inner, Color outer);

    bool IsSolid() const { return kind_ == Kind::Solid; }
    Premul At(float x, float y) const;

  private:
    enum class Kind { Solid, Linear, Radial };
    static constexpr int kRamp = 256;

    void BuildRamp(std::vector<ColorStop> stops);
    Premul Ramp(float t) const;

    Kind kind_ = Kind::Solid;
    Premul solid_;
    Point origin_;
    Point axis_;  // linear: direction scaled by 1/length²; radial: 1/radius in x and y
    std::vector<Premul> ramp_;
};

}  // namespace app::art
