#include "scenes/track_gauge_builder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/track_limit_indicator.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec3;
namespace recipe = engine::recipe;
using Indicator = game::TrackLimitIndicator;

// Canvas units, except where it says world units.
struct GaugeLayout {
    Vec2 column{41.31f, 365};  // the indicator sizes it to its arrows
    Vec2 arrow{41.31f, 30};
    // Under the arrows, the cars on the track over the places, as a fraction, with what it counts.
    Vec2 count{41.31f, 96};
    UiPlace countBack{{0.5f, 1}, {0, -34}, {54, 68}};
    UiPlace countText{{0.5f, 1}, {0, -34}, {60, 64}};
    float countFont = 22;
    UiPlace countBar{{0.5f, 1}, {0, -34}, {26, 2.5f}};
    UiPlace countCaption{{0.5f, 1}, {0, -89}, {80, 34}};  // room for two lines below the count
    float countCaptionFont = 13;
    float countCaptionOneLineDownTo = 11;  // "ON TRACK" on one line, "AUF DER STRECKE" on two
    // The full-track sign.
    Vec2 sign{160, 112};
    float signScale = 0.8f * kWorldCanvasScale;  // world units per canvas unit
    UiPlace signCount{{0.5f, 0.5f}, {0, 18}, {150, 40}};
    float signCountFont = 28;
    UiPlace signBonus{{0.5f, 0.5f}, {0, -22}, {150, 36}};
    float signBonusFont = 30;
    UiPlace signHint{{0.5f, 0.5f}, {0, -18}, {122, 28}};  // on the face, clear of its corner stars
    float signHintFont = 18;
    // Its room on the infield.
    float signPop = 1.2f;         // its pop grows it this much: the room for it is kept free too
    float infieldMargin = 0.05f;  // world units between the sign and the track's inner edge
    float fitStep = 0.01f;        // world units
    float smallestClimb = 0.05f;  // of the climb the game asks for, however low the infield
};
constexpr GaugeLayout kLayout{};

constexpr engine::Color kBonusGreen{0.1f, 0.55f, 0.15f, 1};

// Whether a box of `size` around `centre` keeps `clearance` from the whole loop (the middle of
// the band the cars drive on), checked at points a tenth of a segment apart.
bool ClearOfLoop(const std::vector<Vec2>& loop, Vec2 centre, Vec2 size, float clearance) {
    for (size_t i = 0; i < loop.size(); ++i) {
        Vec2 from = loop[i], to = loop[(i + 1) % loop.size()];
        for (int k = 0; k < 10; ++k) {
            Vec2 p = from + (to - from) * (static_cast<float>(k) / 10);
            float dx = std::max(std::fabs(p.x - centre.x) - size.x / 2, 0.0f);
            float dy = std::max(std::fabs(p.y - centre.y) - size.y / 2, 0.0f);
            if (dx * dx + dy * dy < clearance * clearance) return false;
        }
    }
    return true;
}

// The sign climbs with the track's places (Indicator::kSignX, kSignStep) inside a rail. The rail
// puts the whole climb, one place to the most, on the infield in the middle of the track, squeezed
// when the infield is too low for it, so that the sign stays clear of the track at every size.
struct SignRail {
    Vec2 position;  // world
    float scale = 1;
};

SignRail FitSignRail(const TrackData& track, Vec2 signRoom) {
    if (track.racePoints.empty()) return {};
    Vec2 low = track.racePoints.front(), high = low;
    for (Vec2 p : track.racePoints) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    Vec2 middle = (low + high) * 0.5f;
    // How far the sign's middle may go down and up from the middle of the infield.
    float clearance = track.lineWidth / 2 + kLayout.infieldMargin;
    auto clear = [&](float y) { return ClearOfLoop(track.racePoints, {middle.x, y}, signRoom, clearance); };
    float bottom = middle.y, top = middle.y;
    if (!clear(middle.y)) {
        engine::Log::Warning("Area data: the track's infield is too small for the full-track sign");
    } else {
        while (bottom > low.y && clear(bottom - kLayout.fitStep)) bottom -= kLayout.fitStep;
        while (top < high.y && clear(top + kLayout.fitStep)) top += kLayout.fitStep;
    }
    float lowest = Indicator::kSignStep, highest = Indicator::kSignStep * game::RaceController::kMaxPlaces;
    float scale = std::clamp((top - bottom) / (highest - lowest), kLayout.smallestClimb, 1.0f);
    float centre = (bottom + top) / 2;
    return {{middle.x - Indicator::kSignX * scale, centre - scale * (lowest + highest) / 2}, scale};
}

void BuildPlacesCount(engine::World& world, GameObject& column, game::RaceController& race) {
    GameObject* count = engine::CreateUiObject(world, "PlacesCount", &column.transform(), kLayout.count);
    GameObject* back = MakeUi(world, "Back", &count->transform(), kLayout.countBack);
    auto* backImage = AddImage(*back, "notice_bg", {1, 1, 1, 0.5f});
    backImage->preserveAspect = false;
    backImage->raycastTarget = false;
    GameObject* text = MakeUi(world, "TrackLimitText", &count->transform(), kLayout.countText);
    race.trackLimit = AddText(*text, "0\n" + std::to_string(race.maxCarsOnTrack), kLayout.countFont,
                              TextAnchor::MiddleCenter, engine::Color::White());
    GameObject* bar = MakeUi(world, "FractionBar", &count->transform(), kLayout.countBar);
    auto* barImage = AddImage(*bar, "bar_fill", engine::Color::White());
    barImage->preserveAspect = false;
    barImage->raycastTarget = false;
    GameObject* caption = MakeUi(world, "OnTrack", &count->transform(), kLayout.countCaption);
    AddLabel(*caption, "ON TRACK", kLayout.countCaptionFont, TextAnchor::MiddleCenter, {1, 1, 1, 0.9f})
        ->style.oneLineDownTo = kLayout.countCaptionOneLineDownTo;
}

// The sign in the infield: the places filled over the places, and the bonus a full track pays
// (from the area's data) or what it takes to get it.
void BuildBonusSign(AreaSceneContext& context, engine::Transform& indicatorTransform, Indicator& indicator) {
    engine::World& world = context.world;
    Vec2 gaugeAt = context.area.track.gauge.position;
    SignRail fit = FitSignRail(context.area.track, kLayout.sign * kLayout.signScale * kLayout.signPop);
    GameObject* rail = MakeObject(world, "BonusSignRail", &indicatorTransform,
                                  Vec3{fit.position.x - gaugeAt.x, fit.position.y - gaugeAt.y, 0});
    rail->transform().SetLocalScale({fit.scale, fit.scale, 1});
    // The indicator moves the sign up its rail as places are added.
    GameObject* sign =
        MakeWorldCanvas(world, "BonusSign", &rail->transform(), {Indicator::kSignX, Indicator::kSignStep, 0},
                        kLayout.sign, kLayout.signScale / fit.scale, kLayerField, 4);
    auto* signImage = AddImage(*sign, context.area.track.gauge.bonusSign);
    signImage->raycastTarget = false;
    indicator.bonusEarningsSign = signImage;
    AddAnimation(*sign, "AddedCarToTrack", PopRecipe(0.2f, 0.3f));
    AddAnimation(*sign, "RemovedCarFromTrack", PopRecipe(-0.15f, 0.3f));
    AddAnimation(*sign, "FullTrackColor", recipe::ColorTo<engine::Image>(kGold, 0.3f));
    AddBurst(world, "SignParticles", &sign->transform(),
             {"spark", kGold, {1, 1, 1, 0}, 14, 1.5f, 0.2f, 0.8f});
    sign->SetActive(false);

    int places = context.handles.race->maxCarsOnTrack;
    GameObject* count = MakeUi(world, "SignText", &sign->transform(), kLayout.signCount);
    indicator.signText =
        AddText(*count, "0/" + std::to_string(places), kLayout.signCountFont, TextAnchor::MiddleCenter, kInk);
    std::string bonus = "+";
    bonus += ShortNumber(context.area.economy.earningsPercentageIncrease) + "%";
    GameObject* full = MakeUi(world, "FullTrack", &sign->transform(), kLayout.signBonus);
    AddText(*full, bonus, kLayout.signBonusFont, TextAnchor::MiddleCenter, kBonusGreen);
    AddAnimation(*full, "FullTrackText", PopRecipe(0.3f, 0.4f));
    full->SetActive(false);
    indicator.fullTrackObject = full;
    GameObject* notFull = MakeUi(world, "NotFullTrack", &sign->transform(), kLayout.signHint);
    AddLabel(*notFull, "Fill for {0}", kLayout.signHintFont, TextAnchor::MiddleCenter, kInk, {bonus});
    indicator.noFullTrackObject = notFull;
}

}  // namespace

void BuildTrackGauge(AreaSceneContext& context) {
    engine::World& world = context.world;
    const GaugeData& gauge = context.area.track.gauge;
    game::RaceController& race = *context.handles.race;

    GameObject* indicatorObject =
        MakeObject(world, "TrackLimitIndicator", nullptr, {gauge.position.x, gauge.position.y, 0});
    auto* indicator = indicatorObject->AddComponent<game::TrackLimitIndicator>();
    indicator->arrowFill = gauge.arrowFill;
    indicator->arrowEmpty = gauge.arrowEmpty;

    GameObject* column = MakeWorldCanvas(world, "ArrowColumn", &indicatorObject->transform(), {0, 0, 0},
                                         kLayout.column, kWorldCanvasScale, kLayerField, 3);
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->spacing = 0;
    layout->childControlWidth = true;
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    indicator->verticalLayout = &RectOf(*column);
    AddAnimation(*column, "TrackLimit", recipe::ShakePosition(0.35f, 0.08f, 20, 90, true));
    race.trackLimitUI = column;
    // One arrow for every place the track can ever have.
    for (int i = 0; i < game::RaceController::kMaxPlaces; ++i) {
        GameObject* arrow = MakeUi(world, "Arrow" + std::to_string(i), &column->transform(), {0.5f, 0.5f},
                                   {0, 0}, kLayout.arrow);
        auto* image = AddImage(*arrow, gauge.arrowEmpty);
        image->raycastTarget = false;
        AddAnimation(*arrow, "ArrowFill", PopRecipe(0.35f, 0.3f));
        AddAnimation(*arrow, "ArrowWrong",
                     recipe::ColorTo<engine::Image>({1, 0.25f, 0.25f, 1}, 0.12f,
                                                    {.loops = 4, .loopType = engine::LoopType::Yoyo}));
        // Hidden until the track has that many places; the indicator shows them from the end.
        arrow->SetActive(false);
        indicator->arrows.emplace_back(image);
    }

    BuildPlacesCount(world, *column, race);

    BuildBonusSign(context, indicatorObject->transform(), *indicator);
    context.handles.indicator = indicator;
}

}  // namespace scenes
