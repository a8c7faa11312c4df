#include "scenes/track_gauge_builder.h"

#include <string>

#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/track_limit_indicator.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::TextAnchor;
namespace recipe = engine::recipe;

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
                                         {41.31f, 365}, kWorldCanvasScale, kLayerField, 3);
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
                                   {0, 0}, {41.31f, 30});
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

    GameObject* limitLabel =
        MakeUi(world, "TrackLimitText", &column->transform(), {0.5f, 1}, {0, 40}, {120, 70});
    race.trackLimit = AddText(*limitLabel, "0\n1", 24, TextAnchor::MiddleCenter, engine::Color::White());

    GameObject* sign = MakeWorldCanvas(world, "BonusSign", &indicatorObject->transform(), {-2.2f, 0.155f, 0},
                                       {160, 112}, kWorldCanvasScale * 0.8f, kLayerField, 4);
    auto* signImage = AddImage(*sign, gauge.bonusSign);
    signImage->raycastTarget = false;
    indicator->bonusEarningsSign = signImage;
    AddAnimation(*sign, "AddedCarToTrack", PopRecipe(0.2f, 0.3f));
    AddAnimation(*sign, "RemovedCarFromTrack", PopRecipe(-0.15f, 0.3f));
    AddAnimation(*sign, "FullTrackColor", recipe::ColorTo<engine::Image>(kGold, 0.3f));
    AddBurst(world, "SignParticles", &sign->transform(),
             {"spark", kGold, {1, 1, 1, 0}, 14, 1.5f, 0.2f, 0.8f});
    sign->SetActive(false);
    GameObject* signLabel = MakeUi(world, "SignText", &sign->transform(), {0.5f, 0.5f}, {0, 18}, {150, 40});
    indicator->signText = AddText(*signLabel, "0/1", 28, TextAnchor::MiddleCenter, kInk);
    GameObject* full = MakeUi(world, "FullTrack", &sign->transform(), {0.5f, 0.5f}, {0, -22}, {150, 36});
    AddText(*full, "+10%", 30, TextAnchor::MiddleCenter, {0.1f, 0.55f, 0.15f, 1});
    AddAnimation(*full, "FullTrackText", PopRecipe(0.3f, 0.4f));
    full->SetActive(false);
    indicator->fullTrackObject = full;
    GameObject* notFull =
        MakeUi(world, "NotFullTrack", &sign->transform(), {0.5f, 0.5f}, {0, -22}, {150, 36});
    AddText(*notFull, "Fill for +10%", 18, TextAnchor::MiddleCenter, kInk);
    indicator->noFullTrackObject = notFull;

    context.handles.indicator = indicator;
}

}  // namespace scenes
