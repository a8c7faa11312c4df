#pragma once
// The placement codes of video and interstitial requests: the place in the game that asks. The
// SDK receives them unchanged.
namespace game::placement {

inline constexpr int kSpinnerExtraSpin = 0;
inline constexpr int kLevelPopupClose = 1;         // interstitial
inline constexpr int kIdleEarningsPopupClose = 2;  // interstitial
inline constexpr int kShopOpen = 3;                // interstitial
inline constexpr int kIdleDoubler = 4;
inline constexpr int kUpgradeCar = 5;
inline constexpr int kCardFlip = 6;
inline constexpr int kHypermode = 7;
inline constexpr int kHypermodeExtension = 8;
inline constexpr int kFreeCar = 9;
inline constexpr int kChestDoubler = 10;
inline constexpr int kFreeBuy = 11;

}  // namespace game::placement
