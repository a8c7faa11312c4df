#pragma once
// Every picture the game paints at start-up, by name, with what it shows. Sizes, pivots and
// nine-slice insets are in the catalogue (sprite_catalogue.h). Unless a line says otherwise a
// picture is painted at about twice the size it takes on a 540×960 screen.
#include <string>
#include <string_view>

namespace app::art {

inline constexpr int kCarLevelCount = 30;   // catalogue levels 0..29, shown to the player as 1..30
inline constexpr int kSpecialCarCount = 4;  // special cars, levels -1..-4

// Cars. Level i >= 0 is "car_iso_<i>" / "car_top_<i>"; special car level -k-1 is "car_iso_sp_<k>" /
// "car_top_sp_<k>" (0 taxi, 1 police, 2 rally, 3 golden). A level outside the catalogue gets the
// nearest one.
//   car_iso_*   the parked car in three-quarter view, front to the lower left, on its own soft
//               shadow; its top-left corner is kept clear for the level number (see
//               kLevelBadgeAnchor), which the renderer draws as text on "level_badge"
//   car_top_*   the racing car seen from above, nose pointing UP the image (+y up in the world);
//               the game rotates it to its heading
std::string CarIsoSpriteName(int level);
std::string CarTopSpriteName(int level);

// Where the level number sits on a three-quarter car, as a fraction of its width and height.
inline constexpr float kLevelBadgeAnchorX = 0.16f, kLevelBadgeAnchorY = 0.2f;

namespace sprite {
// Parking grid
inline constexpr std::string_view kSpotFree = "spot_free";  // a parking bay: asphalt tile with painted lines
inline constexpr std::string_view kSpotLocked = "spot_locked";  // a locked bay: dim tile with a padlock
inline constexpr std::string_view kSpotHover =
    "spot_hover";  // glowing frame over a bay while a car hovers on it
inline constexpr std::string_view kMergeMarker =
    "merge_marker";  // green glow with chevrons: this bay's car can merge
inline constexpr std::string_view kLevelBadge =
    "level_badge";  // round badge behind a parked car's level number
// Wrapped cars (same size and pivot as "car_iso_*", drawn over or under the car)
inline constexpr std::string_view kGiftWrap = "gift_wrap";  // gift box with ribbon and bow over a free car
inline constexpr std::string_view kCrate = "crate";  // wooden crate over a car that dropped from the sky
inline constexpr std::string_view kCrateShadow = "crate_shadow";  // the crate's shadow on its bay
// Race track furniture (the track itself is painted from the scene's race points: track_art.h)
inline constexpr std::string_view kStartLine =
    "start_line";  // start band across the track, chevrons pointing up
inline constexpr std::string_view kFinishLine = "finish_line";  // chequered band across the track
inline constexpr std::string_view kArrowFill =
    "arrow_fill";  // a taken place of the track gauge: bright chevron
inline constexpr std::string_view kArrowEmpty =
    "arrow_empty";  // a free place of the track gauge: hollow chevron
inline constexpr std::string_view kBonusSign =
    "bonus_sign";  // sign beside the gauge; its centre is left for text
// Rewards
inline constexpr std::string_view kTruckTop = "truck_top";    // the gold truck from above, nose up
inline constexpr std::string_view kChest0 = "chest_0";        // the growing chest, first step: wooden
inline constexpr std::string_view kChest1 = "chest_1";        // second step: iron-bound
inline constexpr std::string_view kChest2 = "chest_2";        // third step: golden, overflowing
inline constexpr std::string_view kCardBack = "card_back";    // back of a card of the card flip
inline constexpr std::string_view kCardFront = "card_front";  // face of a card; the car is drawn on it
// The lucky wheel (segments centred on the eight directions from straight up)
inline constexpr std::string_view kWheelInner = "wheel_inner";  // inner disc of eight coloured segments
inline constexpr std::string_view kWheelOuter =
    "wheel_outer";  // outer ring of eight segments out to 47% of the picture; its hole (70% of that) holds
                    // the inner disc
inline constexpr std::string_view kWheelPointer = "wheel_pointer";  // red drop pointing down onto the rings
inline constexpr std::string_view kWheelHub = "wheel_hub";          // gold cap over the middle
inline constexpr std::string_view kWheelRays = "wheel_rays";  // white sunburst behind the wheel (tint it)
inline constexpr std::string_view kWheelLights =
    "wheel_lights";  // gold band of sixteen bulbs round the wheel
// Tutorial hints
inline constexpr std::string_view kHintHand =
    "hint_hand";  // gloved hand pointing down; the fingertip is the picture's pivot
inline constexpr std::string_view kHintRing = "hint_ring";  // white ring pulsing under the fingertip
// Buttons and bars (nine-slice: stretch only the middle; the inset is in the catalogue)
inline constexpr std::string_view kButtonGreen = "button_green";    // buy and confirm
inline constexpr std::string_view kButtonBlue = "button_blue";      // shop and neutral actions
inline constexpr std::string_view kButtonOrange = "button_orange";  // video offers and speed-up
inline constexpr std::string_view kButtonRed = "button_red";        // the sell button while a car is dragged
inline constexpr std::string_view kButtonGrey = "button_grey";      // a button that cannot be pressed now
inline constexpr std::string_view kButtonRound = "button_round";    // white round button for icons (tint it)
inline constexpr std::string_view kBarBg = "bar_bg";                // sunken track of the level bar
inline constexpr std::string_view kBarFill = "bar_fill";            // glossy filling of the level bar
inline constexpr std::string_view kPanel = "panel";                 // popup panel
inline constexpr std::string_view kNoticeBg = "notice_bg";          // dark pill behind a short notice
inline constexpr std::string_view kCurrencyBg =
    "currency_bg";                                 // pill behind the balance, with room for the coin
inline constexpr std::string_view kCard = "card";  // light card on a panel: a row of a list
// The shop and the popups
inline constexpr std::string_view kDiscountTag = "discount_tag";    // red ribbon for a row's discount
inline constexpr std::string_view kBadgeAlert = "badge_alert";      // red dot with "!": a free car waits
inline constexpr std::string_view kSunburst = "sunburst";           // white rays behind a new car (tint it)
inline constexpr std::string_view kArrowUpgrade = "arrow_upgrade";  // green arrow: this car becomes that one
inline constexpr std::string_view kPostcardParadise =
    "postcard_paradise";  // postcard of the beach area: palm, sea and sun in a white border (painted at its
                          // size on screen)
// Icons (square, outlined so they read on any background)
inline constexpr std::string_view kIconCoin = "icon_coin";    // gold coin: the currency
inline constexpr std::string_view kIconShop = "icon_shop";    // shop cart
inline constexpr std::string_view kIconSell = "icon_sell";    // price tag: sell a car
inline constexpr std::string_view kIconSpeed = "icon_speed";  // lightning bolt: speed-up
inline constexpr std::string_view kIconVideo = "icon_video";  // play button: watch a video
inline constexpr std::string_view kIconRecall =
    "icon_recall";                                          // turning arrow: call a car back from the track
inline constexpr std::string_view kIconLock = "icon_lock";  // padlock
inline constexpr std::string_view kIconGift = "icon_gift";  // gift box: free car
inline constexpr std::string_view kIconSettings = "icon_settings";    // gear
inline constexpr std::string_view kIconClose = "icon_close";          // cross in a red disc
inline constexpr std::string_view kIconTrophy = "icon_trophy";        // trophy: challenges
inline constexpr std::string_view kIconClock = "icon_clock";          // clock: time away, cooldowns
inline constexpr std::string_view kIconReroll = "icon_reroll";        // two chasing arrows: swap for another
inline constexpr std::string_view kIconCrate = "icon_crate";          // wooden crate: crates as a reward
inline constexpr std::string_view kIconWheel = "icon_wheel";          // small lucky wheel: open the spinner
inline constexpr std::string_view kIconSound = "icon_sound";          // loudspeaker: sound effects
inline constexpr std::string_view kIconBell = "icon_bell";            // bell: notifications
inline constexpr std::string_view kIconVibration = "icon_vibration";  // shaking phone: vibration
inline constexpr std::string_view kIconGlobe = "icon_globe";          // globe: language
inline constexpr std::string_view kIconStar = "icon_star";            // big star: rate the game
// Settings switches (wide)
inline constexpr std::string_view kToggleOn = "toggle_on";    // green switch, knob to the right: on
inline constexpr std::string_view kToggleOff = "toggle_off";  // grey switch, knob to the left: off
// Particles (white or pale ones are meant to be tinted)
inline constexpr std::string_view kStar = "star";          // golden star
inline constexpr std::string_view kOrb = "orb";            // experience orb flying to the level bar
inline constexpr std::string_view kConfetti = "confetti";  // white paper strip, tinted per particle
inline constexpr std::string_view kSmoke = "smoke";        // soft grey puff
inline constexpr std::string_view kSpark = "spark";        // four-pointed twinkle
inline constexpr std::string_view kGlow = "glow";          // soft white radial glow (tint it)
// Areas (area_art.cpp)
inline constexpr std::string_view kAreaIcon0 = "area_icon_0";  // round badge of the first area: green hills
inline constexpr std::string_view kAreaIcon1 =
    "area_icon_1";                                            // round badge of the desert area: dunes, cactus
inline constexpr std::string_view kBadgeDot = "badge_dot";    // red notification dot with "!"
inline constexpr std::string_view kBadgeX2 = "badge_x2";      // golden "x2" pill of the earnings doubler
inline constexpr std::string_view kBadgeX4 = "badge_x4";      // golden "x4" pill (with the VIP status)
inline constexpr std::string_view kSplashArt = "splash_art";  // the splash emblem: the best car on a stage
inline constexpr std::string_view kCurrencyBgA2 =
    "currency_bg_a2";  // the desert area's balance pill: warm brown with a golden rim
inline constexpr std::string_view kSpotPaved = "spot_paved";  // pale paved bay with yellow corners (tint it)
inline constexpr std::string_view kLevelBadgeStar =
    "level_badge_star";  // star-shaped badge behind a level number (greys, tint it)
inline constexpr std::string_view kIconRacePlace = "icon_race_place";  // chequered flag: a place on the track
inline constexpr std::string_view kIconParkingPlace = "icon_parking_place";  // blue "P" sign: a parking spot
}  // namespace sprite

}  // namespace app::art
