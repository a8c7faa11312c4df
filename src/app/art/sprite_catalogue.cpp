/*
 * Builds one table of every picture and answers all queries from it. Each row joins a SpriteInfo,
 * which callers may see, to a paint function, which stays private here. The table is filled once,
 * on the first call that needs it, and is constant from then on, so references and pointers into
 * it stay good. Painting looks the name up, makes a painter of the row's size, runs the row's
 * function on it and returns the result as an image. The car name functions take part at both
 * ends: they name the rows while the table is built and give callers the same names later.
 */
#include "app/art/sprite_catalogue.h"

#include <functional>
#include <unordered_map>

#include "app/art/car_art.h"
#include "app/art/painter.h"
#include "app/art/sprite_names.h"
#include "app/art/sprite_painters.h"
#include "engine/core/log.h"

namespace app::art {
namespace {

using PaintFn = std::function<void(Painter&)>;

// The painter that `paint` receives must have the width and height in `info`, since the painters
// read their size from it; PaintSprite sees to that.
struct Entry {
    SpriteInfo info;
    PaintFn paint;
};

// Rows live in entries_, and index_ maps a name to a position there. Both are complete when the
// constructor ends, and only const methods are public.
class Catalogue {
  public:
    // The order of calls here is the public order of the catalogue. Each car adds two rows, parked
    // then racing, so the levels take rows 0 to 59, the special cars 60 to 67, and the first Add
    // lands on row 68.
    Catalogue() {
        static const char* kTier[] = {"hatchback",  "sedan",    "sports car",
                                      "muscle car", "supercar", "future car"};
        // Five levels share a tier name: level 11 is shown as "level 12 sports car", since 11 / 5
        // is 2. Six names cover exactly 30 levels, so raising kCarLevelCount needs more names in
        // kTier, or the index runs past its end.
        for (int level = 0; level < kCarLevelCount; ++level) {
            std::string shown = "level " + std::to_string(level + 1) + " " + kTier[level / 5];
            Car(CarIsoSpriteName(level), CarTopSpriteName(level), shown, level);
        }
        static const char* kSpecial[] = {"taxi", "police car", "rally car", "golden car"};
        // Special cars use negative levels: k = 0, the taxi, becomes level -1 and k = 3 becomes
        // -4. kSpecial must hold at least kSpecialCarCount names, in the order of the numbers in
        // the sprite names.
        for (int k = 0; k < kSpecialCarCount; ++k)
            Car(CarIsoSpriteName(-k - 1), CarTopSpriteName(-k - 1), std::string("special ") + kSpecial[k],
                -k - 1);

        using namespace sprite;
        Add(kSpotFree, 160, 160, "free parking bay", PaintSpotFree);
        Add(kSpotLocked, 160, 160, "locked parking bay", PaintSpotLocked);
        Add(kSpotHover, 160, 160, "hover frame over a bay", PaintSpotHover);
        Add(kMergeMarker, 160, 160, "merge marker over a bay", PaintMergeMarker);
        Add(kLevelBadge, 56, 56, "badge behind the level number", PaintLevelBadge);
        // The wrappings take the car's own picture size and vertical pivot, so that they line up
        // with the parked car when drawn at the same place.
        Add(kGiftWrap, kCarIsoWidth, kCarIsoHeight, "gift wrapping over a free car", PaintGiftWrap,
            kCarIsoPivotY);
        Add(kCrate, kCarIsoWidth, kCarIsoHeight, "crate over a car", PaintCrate, kCarIsoPivotY);
        Add(kCrateShadow, kCarIsoWidth, kCarIsoHeight, "crate shadow on a bay", PaintCrateShadow,
            kCarIsoPivotY);
        Add(kStartLine, 192, 48, "start line band", PaintStartLine);
        Add(kFinishLine, 192, 40, "finish line band", PaintFinishLine);
        Add(kArrowFill, 84, 60, "taken place of the track gauge", PaintArrowFill);
        Add(kArrowEmpty, 84, 60, "free place of the track gauge", PaintArrowEmpty);
        Add(kBonusSign, 160, 112, "full-track bonus sign", PaintBonusSign);
        Add(kTruckTop, 100, 192, "gold truck from above", PaintTruckTop);
        // PaintChest takes a step as well as the painter, so a lambda fixes the step to fit
        // PaintFn. The buttons, switches, area badges and multiplier badges do the same with their
        // extra argument.
        Add(kChest0, 160, 140, "chest, first step", [](Painter& p) { PaintChest(p, 0); });
        Add(kChest1, 160, 140, "chest, second step", [](Painter& p) { PaintChest(p, 1); });
        Add(kChest2, 160, 140, "chest, third step", [](Painter& p) { PaintChest(p, 2); });
        Add(kCardBack, 160, 224, "card back", PaintCardBack);
        Add(kCardFront, 160, 224, "card face", PaintCardFront);
        Add(kWheelInner, 384, 384, "lucky wheel, inner disc", PaintWheelInner);
        Add(kWheelOuter, 512, 512, "lucky wheel, outer ring", PaintWheelOuter);
        Add(kWheelPointer, 96, 128, "lucky wheel pointer", PaintWheelPointer);
        Add(kWheelHub, 112, 112, "lucky wheel hub", PaintWheelHub);
        Add(kWheelRays, 512, 512, "sunburst behind the wheel", PaintWheelRays);
        Add(kWheelLights, 512, 512, "ring of lights round the wheel", PaintWheelLights);
        // A pivot of 0.9 puts the anchor 144 pixels down the 160-pixel picture, where the
        // fingertip must be painted; changing one means changing the other.
        Add(kHintHand, 128, 160, "tutorial hand, fingertip at the pivot", PaintHintHand, 0.9f);
        Add(kHintRing, 128, 128, "tutorial tap ring", PaintHintRing);
        // With an inset of 44 the corners keep their shape and the middle, 168 by 24 pixels of the
        // 256 by 112, is what stretches.
        Add(
            kButtonGreen, 256, 112, "green button", [](Painter& p) { PaintButton(p, ButtonColour::Green); },
            0.5f, 44);
        Add(
            kButtonBlue, 256, 112, "blue button", [](Painter& p) { PaintButton(p, ButtonColour::Blue); },
            0.5f, 44);
        Add(
            kButtonOrange, 256, 112, "orange button",
            [](Painter& p) { PaintButton(p, ButtonColour::Orange); }, 0.5f, 44);
        Add(
            kButtonRed, 256, 112, "red button", [](Painter& p) { PaintButton(p, ButtonColour::Red); }, 0.5f,
            44);
        Add(
            kButtonGrey, 256, 112, "grey button", [](Painter& p) { PaintButton(p, ButtonColour::Grey); },
            0.5f, 44);
        Add(kButtonRound, 112, 112, "round white button", PaintRoundButton);
        // The inset is half the height, so the two borders use up all 44 pixels and only the 212
        // pixels between the end caps can stretch, sideways. The notice and balance backgrounds
        // follow the same rule.
        Add(kBarBg, 256, 44, "level bar track", PaintBarBg, 0.5f, 22);
        Add(kBarFill, 256, 44, "level bar filling", PaintBarFill, 0.5f, 22);
        Add(kPanel, 320, 320, "popup panel", PaintPanel, 0.5f, 64);
        Add(kNoticeBg, 400, 88, "short notice background", PaintNoticeBg, 0.5f, 44);
        Add(kCurrencyBg, 280, 80, "balance background", PaintCurrencyBg, 0.5f, 40);
        Add(kCard, 160, 120, "card of a list row", PaintCard, 0.5f, 36);
        Add(kDiscountTag, 168, 72, "discount tag", PaintDiscountTag);
        Add(kBadgeAlert, 72, 72, "free-car badge", PaintBadgeAlert);
        Add(kSunburst, 256, 256, "rays behind a new car", PaintSunburst);
        Add(kArrowUpgrade, 96, 96, "upgrade arrow", PaintArrowUpgrade);
        Add(kPostcardParadise, 400, 284, "postcard of the beach area", PaintPostcardParadise);
        Add(kIconCoin, 96, 96, "coin icon", PaintIconCoin);
        Add(kIconShop, 96, 96, "shop icon", PaintIconShop);
        Add(kIconSell, 96, 96, "sell icon", PaintIconSell);
        Add(kIconSpeed, 96, 96, "speed-up icon", PaintIconSpeed);
        Add(kIconVideo, 96, 96, "video icon", PaintIconVideo);
        Add(kIconRecall, 96, 96, "recall icon", PaintIconRecall);
        Add(kIconLock, 96, 96, "lock icon", PaintIconLock);
        Add(kIconGift, 96, 96, "gift icon", PaintIconGift);
        Add(kIconSettings, 96, 96, "settings icon", PaintIconSettings);
        Add(kIconClose, 96, 96, "close icon", PaintIconClose);
        Add(kIconTrophy, 96, 96, "trophy icon", PaintIconTrophy);
        Add(kIconClock, 96, 96, "clock icon", PaintIconClock);
        Add(kIconReroll, 96, 96, "reroll icon", PaintIconReroll);
        Add(kIconCrate, 96, 96, "crate icon", PaintIconCrate);
        Add(kIconWheel, 96, 96, "lucky wheel icon", PaintIconWheel);
        Add(kIconSound, 96, 96, "sound icon", PaintIconSound);
        Add(kIconBell, 96, 96, "notifications icon", PaintIconBell);
        Add(kIconVibration, 96, 96, "vibration icon", PaintIconVibration);
        Add(kIconGlobe, 96, 96, "language icon", PaintIconGlobe);
        Add(kIconStar, 96, 96, "rating star", PaintIconStar);
        Add(kToggleOn, 112, 64, "switch, on", [](Painter& p) { PaintToggle(p, true); });
        Add(kToggleOff, 112, 64, "switch, off", [](Painter& p) { PaintToggle(p, false); });
        Add(kStar, 48, 48, "star particle", PaintStarParticle);
        Add(kOrb, 48, 48, "experience orb", PaintOrb);
        Add(kConfetti, 16, 24, "confetti strip", PaintConfetti);
        Add(kSmoke, 64, 64, "smoke puff", PaintSmoke);
        Add(kSpark, 48, 48, "sparkle", PaintSpark);
        Add(kGlow, 64, 64, "soft glow", PaintGlow);
        Add(kAreaIcon0, 128, 128, "first area badge", [](Painter& p) { PaintAreaIcon(p, 0); });
        Add(kAreaIcon1, 128, 128, "desert area badge", [](Painter& p) { PaintAreaIcon(p, 1); });
        Add(kBadgeDot, 48, 48, "notification badge", PaintBadgeDot);
        Add(kBadgeX2, 112, 64, "x2 badge", [](Painter& p) { PaintMultiplierBadge(p, 2); });
        Add(kBadgeX4, 112, 64, "x4 badge", [](Painter& p) { PaintMultiplierBadge(p, 4); });
        Add(kSplashArt, 512, 512, "splash emblem", PaintSplashArt);
        Add(kCurrencyBgA2, 280, 80, "desert balance background", PaintCurrencyBgWarm, 0.5f, 40);
        Add(kSpotPaved, 160, 160, "paved parking bay", PaintSpotPaved);
        Add(kLevelBadgeStar, 56, 56, "star badge behind the level number", PaintLevelBadgeStar);
        Add(kIconRacePlace, 96, 96, "track place icon", PaintIconRacePlace);
        Add(kIconParkingPlace, 96, 96, "parking spot icon", PaintIconParkingPlace);

        // Runs after the last row is added. If two rows shared a name, the later one would win the
        // lookup while both stayed in the list.
        for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].info.name] = i;
        // Copies the infos into a vector of their own, so the list can be handed out by reference
        // without exposing the paint functions.
        for (const Entry& e : entries_) infos_.push_back(e.info);
    }

    const std::vector<SpriteInfo>& infos() const { return infos_; }
    // The pointer stays valid because entries_ no longer grows once the constructor is done.
    const Entry* Find(const std::string& name) const {
        auto it = index_.find(name);
        return it == index_.end() ? nullptr : &entries_[it->second];
    }

  private:
    // Adds the parked and the racing picture of one car, both painted from the same look.
    void Car(const std::string& isoName, const std::string& topName, const std::string& shown, int level) {
        // The lambdas capture the look by value, because they run long after this local is gone.
        CarLook look = LookOfLevel(level);
        entries_.push_back(
            {{isoName, kCarIsoWidth, kCarIsoHeight, kCarIsoPivotX, kCarIsoPivotY, 0, shown + ", parked"},
             [look](Painter& p) { PaintCarIso(p, look); }});
        entries_.push_back(
            {{topName, kCarTopWidth, kCarTopHeight, 0.5f, 0.5f, 0, shown + ", racing, nose up"},
             [look](Painter& p) { PaintCarTop(p, look); }});
    }

    // The horizontal pivot is always the middle here; only Car sets another. The name is copied
    // into a string, so the view need not outlive the call.
    void Add(std::string_view name, int width, int height, const char* about, PaintFn paint,
             float pivotY = 0.5f, int slice = 0) {
        entries_.push_back(
            {{std::string(name), width, height, 0.5f, pivotY, slice, about}, std::move(paint)});
    }

    std::vector<Entry> entries_;
    std::vector<SpriteInfo> infos_;
    std::unordered_map<std::string, size_t> index_;
};

// Built on first use, which C++ guarantees happens once even if several threads arrive together.
const Catalogue& TheCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

// Out-of-range levels are clamped at both ends: 40 gives "car_iso_29", -3 gives "car_iso_sp_2" and
// -9 gives "car_iso_sp_3".
std::string CarIsoSpriteName(int level) {
    if (level < 0) return "car_iso_sp_" + std::to_string(std::min(-level - 1, kSpecialCarCount - 1));
    return "car_iso_" + std::to_string(std::min(level, kCarLevelCount - 1));
}

// Must number and clamp exactly as CarIsoSpriteName does, so that a level's two pictures show the
// same car.
std::string CarTopSpriteName(int level) {
    if (level < 0) return "car_top_sp_" + std::to_string(std::min(-level - 1, kSpecialCarCount - 1));
    return "car_top_" + std::to_string(std::min(level, kCarLevelCount - 1));
}

const std::vector<SpriteInfo>& SpriteCatalogue() {
    return TheCatalogue().infos();
}

// Returns fresh copies in catalogue order, which the caller may keep or move from.
std::vector<std::string> SpriteNames() {
    std::vector<std::string> names;
    for (const SpriteInfo& info : SpriteCatalogue()) names.push_back(info.name);
    return names;
}

// Points into the catalogue's own rows, so the caller must not free it and may keep it while the
// program runs.
const SpriteInfo* FindSprite(const std::string& name) {
    const Entry* e = TheCatalogue().Find(name);
    return e ? &e->info : nullptr;
}

// Paints afresh on each call and keeps nothing, so repeated calls repeat the whole work.
Image PaintSprite(const std::string& name) {
    const Entry* e = TheCatalogue().Find(name);
    if (!e) {
        engine::Log::Warning("No painted sprite named \"" + name + "\"; showing the placeholder");
        return PlaceholderImage();
    }
    Painter painter(e->info.width, e->info.height);
    e->paint(painter);
    return painter.ToImage();
}

Image PlaceholderImage() {
    Image image(64, 64);
    // Cells are 8 pixels wide: an even sum of cell column and row gives black, as at (0, 0) and
    // (8, 8), an odd one magenta, as at (8, 0).
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.Set(x, y, ((x / 8 + y / 8) % 2) ? Rgba8{255, 0, 255, 255} : Rgba8{0, 0, 0, 255});
    return image;
}

}  // namespace app::art
