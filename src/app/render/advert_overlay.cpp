/*
 * Paints a placeholder advert over the play field with SDL and tells whether a press hits its
 * close control. Draw works from back to front: backdrop, label, card with its texts, message,
 * progress bar, close control. The layout is kept in reference units; Fill expects a rectangle
 * already scaled to pixels, while Write takes reference units together with the scale. Look
 * squeezes the advert's visible state into one number that a caller can compare between frames.
 */
#include "app/render/advert_overlay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/render/text_renderer.h"
#include "engine/render/text_style.h"

namespace app {
namespace {

using Kind = platform::DemoAdNetwork::Kind;

// Laid out on the 540 x 960 reference field, scaled to the field drawn; rectangles from the
// top-left corner.
constexpr float kReferenceHeight = 960;
// The left edge is 540 - 24 - 64 = 452, which leaves a margin of 24 units at the right as well as
// at the top.
constexpr engine::Rect kCloseControl{540 - 24 - 64, 24, 64, 64};
constexpr engine::Rect kLabel{24, 36, 360, 40};
constexpr engine::Rect kCard{60, 290, 420, 380};
constexpr engine::Rect kTitle{60, 310, 420, 70};
constexpr engine::Rect kSubtitle{60, 380, 420, 44};
constexpr engine::Rect kSeconds{60, 440, 420, 180};
constexpr engine::Rect kMessage{30, 700, 480, 90};
constexpr engine::Rect kBar{60, 820, 420, 16};

constexpr engine::Color kBackdrop{0.07f, 0.08f, 0.14f, 1};
constexpr engine::Color kRewardedCard{0.98f, 0.76f, 0.2f, 1};
constexpr engine::Color kInterstitialCard{0.3f, 0.55f, 1, 1};
constexpr engine::Color kInk{0.1f, 0.1f, 0.16f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kDim{1, 1, 1, 0.35f};

// The height alone sets the scale, which suits a field of fixed shape: 480 pixels high gives 0.5.
float Scale(int fieldHeight) {
    return static_cast<float>(fieldHeight) / kReferenceHeight;
}

// Clamping comes first because a value outside 0 to 255 would wrap in the conversion; 0.5 becomes
// 128.
Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

engine::Rect Scaled(engine::Rect r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace

// Draw and the press test both start from kCloseControl, so they agree. In a field 480 high the
// control sits at (226, 12) with sides of 32.
engine::Rect AdvertOverlay::CloseControl(int /*fieldWidth*/, int fieldHeight) {
    return Scaled(kCloseControl, Scale(fieldHeight));
}

bool AdvertOverlay::OnCloseControl(engine::Vec2 pixelFromTopLeft, int fieldWidth, int fieldHeight) {
    return CloseControl(fieldWidth, fieldHeight).Contains(pixelFromTopLeft);
}

std::int64_t AdvertOverlay::Look(const platform::DemoAdNetwork::Advert& advert) {
    // Tenths of a second, so the bar moves smoothly enough without a picture every frame.
    auto tenths = static_cast<std::int64_t>(std::ceil(advert.secondsLeft * 10));
    // Placement 2, rewarded, with 3.14 seconds left gives 32 tenths and (2 × 2 + 1) × 100000 + 32
    // = 500032. The parts stay apart while the tenths are below 100000.
    return (static_cast<std::int64_t>(advert.placement) * 2 + (advert.kind == Kind::Rewarded ? 1 : 0)) *
               100000 +
           tenths;
}

void AdvertOverlay::Fill(engine::Rect rect, engine::Color color) {
    // The blend mode stays with the renderer, so it is set here for the see-through colours.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
}

void AdvertOverlay::Write(const char* text, engine::Rect rect, float size, engine::Color color, bool bold,
                          float scale) {
    engine::TextStyle style;
    style.fontSize = size;
    style.fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    style.alignment = engine::TextAnchor::MiddleCenter;
    // The box is passed in pixels, while the font size stays in reference units beside the scale.
    const SetText* set = texts_.Render(text, style, scale, rect.width * scale, rect.height * scale);
    if (!set || !set->texture) return;
    SDL_SetTextureColorMod(set->texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(set->texture, Byte(color.a));
    // The set text's offsets are in pixels already, so they are added after scaling. Whole-pixel
    // positions and the texture's own size avoid resampling the glyphs.
    SDL_FRect dst{std::round(rect.x * scale + set->left), std::round(rect.y * scale + set->top),
                  static_cast<float>(set->width), static_cast<float>(set->height)};
    SDL_RenderCopyF(renderer_, set->texture, nullptr, &dst);
    // Colour and alpha mods stay on a texture, so they go back to neutral for whoever draws it
    // next.
    SDL_SetTextureColorMod(set->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(set->texture, 255);
}

void AdvertOverlay::Draw(const platform::DemoAdNetwork::Advert& advert, int fieldWidth, int fieldHeight) {
    float s = Scale(fieldHeight);
    bool rewarded = advert.kind == Kind::Rewarded;
    Fill({0, 0, static_cast<float>(fieldWidth), static_cast<float>(fieldHeight)}, kBackdrop);

    std::string label = "Demo advert - placement " + std::to_string(advert.placement);
    Write(label.c_str(), kLabel, 22, kDim, false, s);

    Fill(Scaled(kCard, s), rewarded ? kRewardedCard : kInterstitialCard);
    Write(rewarded ? "Rewarded video" : "Interstitial", kTitle, 44, kInk, true, s);
    Write("Your advert could be here", kSubtitle, 24, kInk, false, s);
    // Rounding up shows 1 until the last moment, and 0 only when no time is left.
    std::string seconds = std::to_string(static_cast<int>(std::ceil(advert.secondsLeft)));
    Write(seconds.c_str(), kSeconds, 150, kInk, true, s);

    Write(rewarded ? "Watch to the end for your reward" : "The game goes on in a moment", kMessage, 26,
          kWhite, false, s);
    Fill(Scaled(kBar, s), kDim);
    // With 5 of 20 seconds left this is 0.75, so 315 of the bar's 420 units are filled. A length
    // of zero counts as finished and avoids the division.
    float shown = advert.length > 0 ? static_cast<float>(1 - advert.secondsLeft / advert.length) : 1;
    engine::Rect done = kBar;
    done.width *= std::clamp(shown, 0.0f, 1.0f);
    Fill(Scaled(done, s), kWhite);

    // The close control: closing a rewarded video early forgoes its reward.
    engine::Rect close = Scaled(kCloseControl, s);
    Fill(close, {1, 1, 1, 0.18f});
    Write("\u00d7", kCloseControl, 48, kWhite, true, s);
}

}  // namespace app
