#pragma once
// The demo ad network's placeholder advert, drawn over the whole play field: a backdrop, what
// kind of advert it is and for which placement, the seconds left with a bar, and the close
// control in the top-right corner. It draws into the renderer's current viewport, which must be
// the play field; rectangles are in field pixels from its top-left corner.
#include <cstdint>

#include "engine/core/math.h"
#include "platform/demo_ad_network.h"

struct SDL_Renderer;

namespace app {

class TextRenderer;

class AdvertOverlay {
  public:
    AdvertOverlay(SDL_Renderer* renderer, TextRenderer& texts) : renderer_(renderer), texts_(texts) {}

    void Draw(const platform::DemoAdNetwork::Advert& advert, int fieldWidth, int fieldHeight);

    // The close control, and whether a press at a field pixel lands on it.
    static engine::Rect CloseControl(int fieldWidth, int fieldHeight);
    static bool OnCloseControl(engine::Vec2 pixelFromTopLeft, int fieldWidth, int fieldHeight);
    // Changes exactly when the picture does: another advert or another whole second.
    static std::int64_t Look(const platform::DemoAdNetwork::Advert& advert);

  private:
    void Fill(engine::Rect rect, engine::Color color);
    void Write(const char* text, engine::Rect rect, float size, engine::Color color, bool bold, float scale);

    SDL_Renderer* renderer_;
    TextRenderer& texts_;
};

}  // namespace app
