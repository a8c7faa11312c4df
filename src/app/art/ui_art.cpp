// Buttons, bars, panels and the backgrounds of the HUD: glossy candy-like shapes with a darker
// lip underneath, so they look pressable.
#include <cmath>

#include "app/art/sketch.h"
#include "app/art/sprite_painters.h"

namespace app::art {
namespace {

struct ButtonTones {
    Color top, bottom, lip, outline;
};

ButtonTones TonesOf(ButtonColour colour) {
    switch (colour) {
        case ButtonColour::Green:
            return {Hex(0x7BE36A), Hex(0x2FA83C), Hex(0x1E7A2B), Hex(0x124A1B)};
        case ButtonColour::Blue:
            return {Hex(0x62C2FF), Hex(0x2A7BE4), Hex(0x1B4FA3), Hex(0x112F63)};
        case ButtonColour::Orange:
            return {Hex(0xFFC24A), Hex(0xF27A12), Hex(0xB3510A), Hex(0x5E2A05)};
        case ButtonColour::Red:
            return {Hex(0xFF7A6C), Hex(0xE0303A), Hex(0x99161F), Hex(0x520A10)};
        case ButtonColour::Grey:
            return {Hex(0xD4D8DF), Hex(0x959CA8), Hex(0x646B77), Hex(0x3A3F48)};
    }
    return {};
}

// A pressable pill: lip, face, gloss and outline, filling the painter with room for its shadow.
void Pill(Painter& p, const ButtonTones& t, float radius) {
    const float x = 6, y = 4, w = W(p) - 12, h = H(p) - 14;
    const float lip = 8;
    Path whole(RoundedRect(x, y, w, h, radius));
    p.DropShadow(whole, 0, 5, 6, Color{0, 0, 0, 0.35f});
    p.StrokePath(whole, 4, t.outline);
    p.Fill(whole, t.lip);
    Path face(RoundedRect(x, y, w, h - lip, radius));
    p.Fill(face, Paint::Linear({0, y}, {0, y + h - lip}, t.top, t.bottom));
    ClipScope clip(p, face);
    // Gloss over the upper half and a rim of light along the top.
    p.Fill(Path(RoundedRect(x + 8, y + 4, w - 16, (h - lip) * 0.42f, radius * 0.6f)), Color{1, 1, 1, 0.28f});
    p.StrokePath(Path(RoundedRect(x + 2, y + 2, w - 4, h - lip - 4, radius - 2)), 2, Color{1, 1, 1, 0.3f});
}

}  // namespace

void PaintButton(Painter& p, ButtonColour colour) {
    Pill(p, TonesOf(colour), 32);
}

void PaintRoundButton(Painter& p) {
    // White and greys, for tinting; round because the radius is half the face.
    Pill(p, {Hex(0xFFFFFF), Hex(0xDCE0E8), Hex(0xA9B0BC), Hex(0x4A505C)}, (H(p) - 22) / 2);
}

void PaintBarBg(Painter& p) {
    Path track(RoundedRect(2, 2, W(p) - 4, H(p) - 4, (H(p) - 4) / 2));
    p.Fill(track, Color{0.1f, 0.12f, 0.18f, 0.85f});
    p.InnerShadow(track, 0, 4, 5, Color{0, 0, 0, 0.55f});
    p.StrokePath(track, 2, Color{1, 1, 1, 0.25f});
}

void PaintBarFill(Painter& p) {
    const float inset = 6;
    Path fill(RoundedRect(inset, inset, W(p) - 2 * inset, H(p) - 2 * inset, (H(p) - 2 * inset) / 2));
    p.Fill(fill, Paint::Linear({0, inset}, {0, H(p) - inset},
                               {{0, Hex(0x8FF0FF)}, {0.5f, Hex(0x35B6F5)}, {1, Hex(0x1F77D6)}}));
    ClipScope clip(p, fill);
    p.Fill(Path(RoundedRect(inset + 6, inset + 2, W(p) - 2 * inset - 12, (H(p) - 2 * inset) * 0.38f, 6)),
           Color{1, 1, 1, 0.45f});
}

void PaintPanel(Painter& p) {
    Path panel(RoundedRect(8, 6, W(p) - 16, H(p) - 18, 40));
    p.DropShadow(panel, 0, 8, 10, Color{0, 0, 0, 0.45f});
    p.StrokePath(panel, 6, Hex(0x3B3356));
    p.Fill(panel, Paint::Linear({0, 6}, {0, H(p) - 12}, Hex(0xFFFBF3), Hex(0xF0E4CF)));
    Path inner(RoundedRect(20, 18, W(p) - 40, H(p) - 42, 28));
    p.StrokePath(inner, 3, Color{0.6f, 0.5f, 0.35f, 0.25f});
    p.InnerShadow(panel, 0, -5, 6, Color{0.5f, 0.4f, 0.25f, 0.25f});
}

void PaintNoticeBg(Painter& p) {
    Path pill(RoundedRect(6, 6, W(p) - 12, H(p) - 14, (H(p) - 14) / 2));
    p.DropShadow(pill, 0, 4, 6, Color{0, 0, 0, 0.4f});
    p.Fill(pill, Color{0.08f, 0.09f, 0.14f, 0.82f});
    p.StrokePath(pill, 2, Color{1, 1, 1, 0.22f});
}

void PaintCurrencyBg(Painter& p) {
    Path pill(RoundedRect(4, 6, W(p) - 8, H(p) - 12, (H(p) - 12) / 2));
    p.Fill(pill, Color{0.07f, 0.09f, 0.16f, 0.6f});
    p.InnerShadow(pill, 0, 3, 4, Color{0, 0, 0, 0.45f});
    p.StrokePath(pill, 2, Color{1, 1, 1, 0.2f});
}

void PaintCard(Painter& p) {
    // A light card on the panel, for a row of a list.
    Path card(RoundedRect(4, 4, W(p) - 8, H(p) - 12, 24));
    p.DropShadow(card, 0, 4, 5, Color{0.35f, 0.25f, 0.1f, 0.3f});
    p.Fill(card, Paint::Linear({0, 4}, {0, H(p) - 8}, Hex(0xFFFFFF), Hex(0xF4ECDD)));
    p.StrokePath(card, 3, Hex(0xD9C7A6));
}

}  // namespace app::art
