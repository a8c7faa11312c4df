#pragma once
// A picture by name filling its rectangle (no picture: a plain rectangle in the colour). A filled
// image shows only `fillAmount` of itself, cut from one side (the level bar); one that keeps its
// aspect fits the picture's own proportions inside the rectangle, when the art's size is known.
#include <optional>
#include <string>

#include "engine/core/change_count.h"
#include "engine/render/draw_item.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical };
enum class FillOrigin { LeftOrBottom, RightOrTop };

class Image : public Graphic {
  public:
    Image() = default;
    explicit Image(std::string sprite) : sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    // A new picture may have another natural size: the layout around it is done again.
    void SetSprite(std::string sprite);

    Watched<ImageType> type = ImageType::Simple;
    Watched<bool> preserveAspect = false;
    Watched<FillMethod> fillMethod = FillMethod::Horizontal;
    Watched<FillOrigin> fillOrigin = FillOrigin::LeftOrBottom;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    Watched<SliceBorder> sliceBorder;      // Sliced: picture pixels kept unstretched at each edge
    LayoutField<float> pixelsPerUnit = 1;  // Sliced, Tiled and natural size: picture pixels per canvas unit

    // The picture's size in canvas units, when the sprite catalog knows it.
    std::optional<Vec2> NativeSize() const;
    // Sizes the rectangle to the picture (nothing when its size is unknown).
    void SetNativeSize();

    bool Describe(DrawItem& item) override;

  private:
    std::string sprite_;
    float fillAmount_ = 1;
};

}  // namespace engine
