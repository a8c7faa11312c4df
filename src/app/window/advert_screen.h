#pragma once
// The demo ad network's advert in the window: drawn over the play field while it shows, and
// taking every press meanwhile (its close control closes it), so the game takes no input until
// the advert is over.
#include <cstdint>
#include <optional>

#include "app/render/letterbox.h"
#include "engine/core/math.h"
#include "platform/demo_ad_network.h"

struct SDL_Renderer;

namespace app {

class TextRenderer;

class AdvertScreen {
  public:
    // `ads` is the run's demo network, or null when it has none.
    explicit AdvertScreen(platform::DemoAdNetwork* ads) : ads_(ads) {}

    std::optional<platform::DemoAdNetwork::Advert> Showing() const;
    // A press at a play-field point (y up, as the pointer has it): true when the advert took it.
    bool TakePress(engine::Vec2 fieldPoint, const Letterbox& field);
    // The advert came, went or moved on since it was last drawn.
    bool Changed() const;
    // Draws it into the field's viewport, when one shows.
    void Draw(SDL_Renderer* renderer, TextRenderer& texts, const Letterbox& field);

  private:
    static constexpr std::int64_t kNothing = -1;
    std::int64_t LookNow() const;

    platform::DemoAdNetwork* ads_;
    std::int64_t drawnLook_ = kNothing;
};

}  // namespace app
