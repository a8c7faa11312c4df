#pragma once
// The painters of the catalogue's non-car pictures. Each paints into a painter already sized to
// the picture's catalogue size and reads that size from it.
#include "app/art/painter.h"

namespace app::art {

// Parking grid (field_art.cpp)
void PaintSpotFree(Painter& p);
void PaintSpotLocked(Painter& p);
void PaintSpotHover(Painter& p);
void PaintMergeMarker(Painter& p);
void PaintLevelBadge(Painter& p);
void PaintGiftWrap(Painter& p);
void PaintCrate(Painter& p);
void PaintCrateShadow(Painter& p);
// Track furniture (field_art.cpp)
void PaintStartLine(Painter& p);
void PaintFinishLine(Painter& p);
void PaintArrowFill(Painter& p);
void PaintArrowEmpty(Painter& p);
void PaintBonusSign(Painter& p);
// Rewards (reward_art.cpp)
void PaintTruckTop(Painter& p);
void PaintChest(Painter& p, int step);
void PaintCardBack(Painter& p);
void PaintCardFront(Painter& p);
// The lucky wheel (wheel_art.cpp)
void PaintWheelInner(Painter& p);
void PaintWheelOuter(Painter& p);
void PaintWheelPointer(Painter& p);
void PaintWheelHub(Painter& p);
void PaintWheelRays(Painter& p);
void PaintWheelLights(Painter& p);
void PaintIconWheel(Painter& p);
// Tutorial hints (hint_art.cpp)
void PaintHintHand(Painter& p);
void PaintHintRing(Painter& p);
// Buttons, bars and panels (ui_art.cpp)
enum class ButtonColour { Green, Blue, Orange, Red, Grey };
void PaintButton(Painter& p, ButtonColour colour);
void PaintRoundButton(Painter& p);
void PaintBarBg(Painter& p);
void PaintBarFill(Painter& p);
void PaintPanel(Painter& p);
void PaintNoticeBg(Painter& p);
void PaintCurrencyBg(Painter& p);
void PaintCard(Painter& p);
// The shop and the popups (popup_art.cpp)
void PaintDiscountTag(Painter& p);
void PaintBadgeAlert(Painter& p);
void PaintSunburst(Painter& p);
void PaintArrowUpgrade(Painter& p);
void PaintPostcardParadise(Painter& p);
// Icons (icon_art.cpp)
void PaintIconCoin(Painter& p);
void PaintIconShop(Painter& p);
void PaintIconSell(Painter& p);
void PaintIconSpeed(Painter& p);
void PaintIconVideo(Painter& p);
void PaintIconRecall(Painter& p);
void PaintIconLock(Painter& p);
void PaintIconGift(Painter& p);
void PaintIconSettings(Painter& p);
void PaintIconClose(Painter& p);
void PaintIconTrophy(Painter& p);
void PaintIconClock(Painter& p);
void PaintIconReroll(Painter& p);
void PaintIconCrate(Painter& p);
// The settings menu and the rating prompt (settings_art.cpp)
void PaintToggle(Painter& p, bool on);
void PaintIconSound(Painter& p);
void PaintIconBell(Painter& p);
void PaintIconVibration(Painter& p);
void PaintIconGlobe(Painter& p);
void PaintIconStar(Painter& p);
// Particles (effect_art.cpp)
void PaintStarParticle(Painter& p);
void PaintOrb(Painter& p);
void PaintConfetti(Painter& p);
void PaintSmoke(Painter& p);
void PaintSpark(Painter& p);
void PaintGlow(Painter& p);
// Areas (area_art.cpp)
void PaintAreaIcon(Painter& p, int area);
void PaintBadgeDot(Painter& p);
void PaintMultiplierBadge(Painter& p, int times);
void PaintSplashArt(Painter& p);
void PaintCurrencyBgWarm(Painter& p);
void PaintSpotPaved(Painter& p);
void PaintLevelBadgeStar(Painter& p);
void PaintIconRacePlace(Painter& p);
void PaintIconParkingPlace(Painter& p);

}  // namespace app::art
