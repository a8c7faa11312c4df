#include "scenes/area_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/core/game_controller.h"
#include "game/core/hypermode_indicator.h"
#include "game/infra/object_pool_manager.h"
#include "game/infra/pool_preloader.h"
#include "game/infra/scheduler.h"
#include "game/playfield/camera_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/experience_particles.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/parking_spots_grid.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/track_limit_indicator.h"
#include "game/ui/car_level_label.h"
#include "game/ui/floating_text.h"
#include "game/ui/information_popup_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/track_art_source.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec3;
namespace recipe = engine::recipe;

constexpr Color kGold{1, 0.84f, 0.25f, 1};
constexpr Color kInk{0.13f, 0.14f, 0.2f, 1};
constexpr Color kBadgeBlue{0.2f, 0.45f, 0.95f, 1};
constexpr float kWorldCanvasScale = 0.01f;  // canvas units per world unit on the play field's canvases

engine::RectTransform& RectOf(GameObject& object) {
    return *object.GetComponent<engine::RectTransform>();
}

// Amounts grow long: a text that would overflow its box shrinks to fit.
void FitText(engine::Text& text, float size) {
    text.style.bestFit = true;
    text.style.maxSize = size;
    text.style.minSize = size * 0.45f;
    text.style.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    text.style.verticalOverflow = engine::VerticalWrapMode::Truncate;
}

// A world-space canvas at `position`, for UI that belongs to the play field.
GameObject* MakeWorldCanvas(engine::World& world, const std::string& name, engine::Transform* parent,
                            Vec3 position, Vec2 size, float scale, const char* layer, int order = 0) {
    GameObject* object = engine::CreateUiObject(world, name, parent, size);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->sortingLayerName = layer;
    canvas->sortingOrder = order;
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale({scale, scale, 1});
    return object;
}

// ------------------------------------------------------------------ templates

engine::TemplateRef RewardTextTemplate() {
    return engine::MakeTemplate("RewardText", [](GameObject& root) {
        engine::World& world = root.world();
        root.AddComponent<engine::RectTransform>()->SetSizeDelta({300, 60});
        auto* canvas = root.AddComponent<engine::Canvas>();
        canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
        canvas->sortingLayerName = kLayerEffects;
        root.transform().SetLocalScale({kWorldCanvasScale, kWorldCanvasScale, 1});
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<game::FloatingText>();
        GameObject* label = MakeUi(world, "Amount", &root.transform(), {0.5f, 0.5f}, {0, 0}, {300, 60});
        AddText(*label, "", 34, TextAnchor::MiddleCenter, kGold);
    });
}

engine::TemplateRef ExperienceTemplate() {
    return engine::MakeTemplate("ExpParticle", [](GameObject& root) {
        AddSprite(root, "orb", {0.32f, 0.32f}, kLayerEffects, 10);
        root.AddComponent<game::ExperienceParticles>();
    });
}

struct CarLooks {
    engine::TemplateRef rewardText;
    engine::TemplateRef experience;
};

engine::TemplateRef CarTemplate(CarLooks looks) {
    return engine::MakeTemplate("Car", [looks](GameObject& root) {
        engine::World& world = root.world();
        root.SetTag("Car");
        root.AddComponent<engine::BoxCollider2D>(Vec2{0.9f, 0.62f});
        auto* car = root.AddComponent<game::Car>();

        auto* trail = root.AddComponent<engine::TrailRenderer>();
        trail->time = 0.05f;
        trail->startWidth = 0.28f;
        trail->endWidth = 0.02f;
        trail->emitting = false;
        trail->sortingLayerName = kLayerForeground;
        trail->sortingOrder = -1;
        car->TR = trail;

        GameObject* picture = MakeObject(world, "Sprite", &root.transform(), {0, 0.105f, 0});
        car->SR = AddSprite(*picture, "car_iso_0", {1.1f, 0.88f}, kLayerForeground, 5);
        car->SR->pivot = {0.5f, 0.42f};  // the car's wheels, not the middle of its picture, stand on the spot

        GameObject* wrapping = MakeObject(world, "GiftWrapping", &picture->transform());
        auto* wrap = AddSprite(*wrapping, "gift_wrap", {1.1f, 0.88f}, kLayerForeground, 6);
        wrap->pivot = car->SR->pivot;
        wrap->SetEnabled(false);
        car->giftWrapping = wrap;
        AddAnimation(*wrapping, "GiftAnimation", recipe::ShakeScale(1.1f, 0.25f, 12, 90, true));
        car->giftAnim = wrapping;
        car->crateSprite = "crate";
        car->giftWrappingShadow = "crate_shadow";

        // The level number in the badge at the picture's top-left corner.
        GameObject* badge =
            MakeWorldCanvas(world, "LevelBadge", &picture->transform(), {-0.36f, 0.2f, -0.01f}, {56, 56},
                            kWorldCanvasScale * 0.6f, kLayerForeground, 7);
        AddImage(*badge, "level_badge", kInk)->raycastTarget = false;
        GameObject* number = MakeUi(world, "Level", &badge->transform(), {0.5f, 0.5f}, {0, 1}, {56, 56});
        auto* label = root.AddComponent<game::CarLevelLabel>();
        label->car = car;
        label->label = AddText(*number, "1", 34, TextAnchor::MiddleCenter, engine::Color::White());
        label->badge = badge;

        AddAnimation(root, "Merge", PopRecipe(0.3f, 0.35f));
        AddAnimation(root, "Highlight", PopRecipe(0.2f, 0.3f));
        AddAnimation(root, "SwitchSpot", PopRecipe(0.15f, 0.25f));
        AddAnimation(root, "HighlightAfterFreeCarAd", PopRecipe(0.35f, 0.5f));

        engine::Transform* t = &root.transform();
        car->mergeParticles =
            AddBurst(world, "MergeParticles", t, {"star", kGold, {1, 1, 1, 0}, 18, 3, 0.28f, 0.7f});
        car->confettiParticles =
            AddBurst(world, "Confetti", t,
                     {"confetti", {1, 0.5f, 0.6f, 1}, {0.4f, 0.8f, 1, 0}, 26, 3.5f, 0.16f, 1.0f, 1.5f});
        car->boxParticles =
            AddBurst(world, "BoxParticles", t,
                     {"", {0.7f, 0.5f, 0.3f, 1}, {0.5f, 0.35f, 0.2f, 0}, 20, 3, 0.14f, 0.7f, 2});
        car->spriteChangeParticles = AddBurst(world, "SpriteChange", t,
                                              {"smoke", {1, 1, 1, 0.9f}, {1, 1, 1, 0}, 10, 1.2f, 0.5f, 0.5f});
        car->speedParticles = AddStream(world, "SpeedParticles", t,
                                        {"spark", {1, 1, 0.7f, 1}, {1, 1, 1, 0}, 0, 1.5f, 0.22f, 0.35f}, 40);
        car->speedUpStars =
            AddStream(world, "SpeedUpStars", t, {"star", kGold, {1, 1, 1, 0}, 0, 1.2f, 0.2f, 0.5f}, 14);
        auto* smoke =
            AddStream(world, "SmokeTrail", t,
                      {"smoke", {0.85f, 0.85f, 0.85f, 0.5f}, {1, 1, 1, 0}, 0, 0.3f, 0.3f, 0.7f}, 12);
        AddStream(world, "Puffs", &smoke->transform(),
                  {"", {1, 1, 1, 0.35f}, {1, 1, 1, 0}, 0, 0.2f, 0.12f, 0.4f}, 6);
        car->smokeTrailParticles = smoke;

        car->rewardText = looks.rewardText;
        car->expParticlesTemplate = looks.experience;
    });
}

// ------------------------------------------------------------------ camera

void BuildCamera(engine::World& world, const AreaData& area) {
    GameObject* object = MakeObject(world, "Main Camera", nullptr, {0, 0, -10});
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = area.cameraSize;
    camera->backgroundColor = area.background;
    object->AddComponent<game::CameraController>();
}

// ------------------------------------------------------------------ track

// A line across the track. The art draws its band across a track going up; the bottom straight
// runs left to right, so the line is turned a quarter to face the way the cars drive.
GameObject* MakeTrackLine(engine::World& world, const std::string& name, const std::string& tag,
                          const LineData& line, engine::Transform* parent) {
    GameObject* object = MakeObject(world, name, parent, {line.position.x, line.position.y, 0});
    object->transform().SetLocalRotationZ(-90);
    AddSprite(*object, line.sprite, line.size, kLayerField, 2);
    // Turned -90°: local x is world -y and local y is world x.
    Vec2 drop = line.dropSize.x > 0 ? line.dropSize : line.size;
    Vec2 localSize = line.dropSize.x > 0 ? Vec2{drop.y, drop.x} : drop;
    Vec2 localOffset{-line.dropOffset.y, line.dropOffset.x};
    AddTrigger(*object, tag, localSize, localOffset);
    return object;
}

void BuildTrack(engine::World& world, const AreaData& area, GameObject*& startLine) {
    const TrackData& track = area.track;
    GameObject* root = MakeObject(world, "RaceTrack", nullptr);
    auto* race = root->AddComponent<game::RaceController>();
    race->maxCarsOnTrack = std::clamp(track.maxCarsOnTrack, 0, game::RaceController::kMaxPlaces);

    GameObject* surface = MakeObject(world, "TrackSurface", &root->transform());
    auto* art = surface->AddComponent<TrackArtSource>();
    art->loop = track.racePoints;
    art->width = track.lineWidth;
    auto* surfaceSprite = AddSprite(*surface, "", {0, 0}, kLayerBackground, 0);
    surfaceSprite->pivot = {0, 1};  // the painter places the picture by its top-left corner

    for (size_t i = 0; i < track.racePoints.size(); ++i) {
        Vec2 p = track.racePoints[i];
        race->racePoints.emplace_back(
            MakeObject(world, "RacePoint" + std::to_string(i), &root->transform(), {p.x, p.y, 0}));
    }

    startLine = MakeTrackLine(world, "StartLine", "Start", track.start, &root->transform());
    // Tinted, so that its pulse to white while a car is dragged shows.
    startLine->GetComponent<engine::SpriteRenderer>()->SetColor({0.7f, 0.92f, 0.7f, 1});
    AddAnimation(*startLine, "StartLine", PopRecipe(0.2f, 0.3f));

    GameObject* finish = MakeTrackLine(world, "FinishLine", "Finish", track.finish, &root->transform());
    AddAnimation(*finish, "Finish", PopRecipe(0.25f, 0.3f));
    AddBurst(world, "FinishParticles", &finish->transform(),
             {"confetti", {1, 1, 1, 1}, {1, 0.85f, 0.3f, 0}, 10, 2, 0.14f, 0.6f, 1});

    // The arrow gauge beside the track, the sign with the bonus in the infield.
    const GaugeData& gauge = track.gauge;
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
    race->trackLimitUI = column;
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
    race->trackLimit = AddText(*limitLabel, "0\n1", 24, TextAnchor::MiddleCenter, engine::Color::White());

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
}

// ------------------------------------------------------------------ parking grid

void BuildParkingGrid(engine::World& world, const AreaData& area) {
    const ParkingData& parking = area.parking;
    GameObject* controllerObject = MakeObject(world, "ParkingController", nullptr);
    auto* controller = controllerObject->AddComponent<game::ParkingController>();

    // As tall as the rows open at the start; the grid grows a row at a time from there.
    int openRows = (parking.unlockedAtStart + parking.spotsPerRow - 1) / parking.spotsPerRow;
    GameObject* grid = engine::CreateUiObject(
        world, "ParkingGrid", nullptr, {parking.width, parking.rowHeight * static_cast<float>(openRows)});
    engine::RectTransform& gridRect = RectOf(*grid);
    gridRect.SetPivot({0.5f, 1});
    grid->transform().SetLocalPosition({0, parking.top, 0});
    auto* column = grid->AddComponent<engine::VerticalLayoutGroup>();
    column->childAlignment = TextAnchor::UpperCenter;
    column->childControlWidth = true;
    column->childControlHeight = true;
    auto* gridComponent = grid->AddComponent<game::ParkingSpotsGrid>();
    gridComponent->rectTransform = &gridRect;

    float spotSize =
        std::min(parking.width / static_cast<float>(parking.spotsPerRow), parking.rowHeight * 1.25f);
    int index = 0;
    for (int r = 0; r < parking.rows; ++r) {
        GameObject* row = engine::CreateUiObject(world, "Row" + std::to_string(r), &grid->transform(),
                                                 {parking.width, parking.rowHeight});
        auto* rowLayout = row->AddComponent<engine::HorizontalLayoutGroup>();
        rowLayout->childAlignment = TextAnchor::MiddleCenter;
        rowLayout->childControlWidth = true;
        rowLayout->childControlHeight = true;
        gridComponent->parkingSpotRows.emplace_back(row);
        for (int c = 0; c < parking.spotsPerRow; ++c, ++index) {
            GameObject* spotObject = engine::CreateUiObject(world, "ParkingSpot" + std::to_string(index),
                                                            &row->transform(), {spotSize, parking.rowHeight});
            AddTrigger(*spotObject, "ParkingSpot", {spotSize * 0.8f, parking.rowHeight * 0.8f});
            AddSprite(*spotObject, parking.spotSprite, {spotSize * 0.96f, spotSize * 0.8f}, kLayerField, 0);

            // Child 0: the hover highlight; child 1: the merge marker.
            GameObject* hover = MakeObject(world, "Hover", &spotObject->transform());
            AddSprite(*hover, parking.hoverSprite, {spotSize, spotSize * 0.84f}, kLayerField, 1)
                ->SetColor({1, 1, 1, 0});
            AddAnimation(*hover, "Hover", recipe::FadeTo<engine::SpriteRenderer>(1, 0.12f));
            GameObject* marker = MakeObject(world, "MergeMarker", &spotObject->transform());
            AddSprite(*marker, parking.mergeMarkerSprite, {spotSize, spotSize * 0.84f}, kLayerField, 1)
                ->SetColor({1, 1, 1, 0});
            AddAnimation(*marker, "MergeMarker", recipe::FadeTo<engine::SpriteRenderer>(1, 0.15f));

            auto* spot = spotObject->AddComponent<game::ParkingSpot>();
            spot->hoverColor = parking.hoverColor;
            GameObject* occupied = MakeObject(world, "Occupied", &spotObject->transform(), {0.1f, 0.2f, 0});
            spot->occupiedSprite = AddSprite(*occupied, "", {1.1f, 0.88f}, kLayerForeground, 4);
            spot->occupiedSprite->pivot = {0.5f, 0.42f};
            spot->occupiedSprite->SetColor({1, 1, 1, 0.35f});

            GameObject* sign = MakeObject(world, "ParkingSign", &spotObject->transform());
            AddAnimation(*sign, "ParkingSign", PopRecipe(0.4f, 0.5f));
            spot->parkingSign = sign;

            GameObject* recall =
                MakeWorldCanvas(world, "RecallCanvas", &spotObject->transform(), {0.35f, -0.22f, -0.2f},
                                {64, 64}, kWorldCanvasScale, kLayerEffects, 1);
            recall->transform().SetLocalScale({0, 0, 1});
            AddAnimation(*recall, "Recall",
                         recipe::ScaleTo({kWorldCanvasScale, kWorldCanvasScale, 1}, 0.2f,
                                         {.ease = engine::Ease::OutBack}));
            GameObject* recallButton =
                MakeUi(world, "RecallButton", &recall->transform(), {0.5f, 0.5f}, {0, 0}, {64, 64});
            AddImage(*recallButton, "button_round", {0.2f, 0.55f, 1, 1});
            engine::Ref<game::ParkingSpot> spotRef(spot);
            AddButton(*recallButton, [spotRef] {
                if (spotRef) spotRef->RecallCar();
            });
            GameObject* recallIcon =
                MakeUi(world, "Icon", &recallButton->transform(), {0.5f, 0.5f}, {0, 0}, {44, 44});
            AddImage(*recallIcon, "icon_recall")->raycastTarget = false;
            recall->SetActive(false);
            spot->recallCanvas = recall;

            controller->parkingSpots.emplace_back(spot);
            // The first spots are open from the start; the rest unlock with the player's level.
            if (index >= parking.unlockedAtStart) spotObject->SetActive(false);
            // A row that starts full shows its spots at the size the grid gives full rows.
            if ((r + 1) * parking.spotsPerRow <= parking.unlockedAtStart) {
                float full = game::ParkingSpotsGrid::kFullRowScale;
                spotObject->transform().SetLocalScale({full, full, full});
            }
        }
        if (r * parking.spotsPerRow >= parking.unlockedAtStart) row->SetActive(false);
    }

    controller->hypermodeParticles =
        AddStream(world, "HypermodeParticles", &grid->transform(),
                  {"spark", {0.6f, 0.9f, 1, 0.9f}, {1, 1, 1, 0}, 0, 0.6f, 0.25f, 1.2f}, 16);
    GameObject* glow = MakeObject(world, "HypermodeGlow", &grid->transform(), {0, -2.2f, 0});
    AddSprite(*glow, "glow", {parking.width * 1.3f, parking.rowHeight * parking.rows * 1.2f},
              kLayerBackground, 1)
        ->SetColor({0.5f, 0.85f, 1, 0});
    AddAnimation(*glow, "Hypermode", recipe::FadeTo<engine::SpriteRenderer>(0.45f, 0.4f));
    controller->hypermodeAnimation = glow;
}

// ------------------------------------------------------------------ HUD

GameObject* MakeRoundButton(engine::World& world, const std::string& name, engine::Transform* parent,
                            Vec2 anchor, Vec2 position, float size, Color tint, const std::string& icon,
                            std::function<void()> click) {
    GameObject* button = MakeUi(world, name, parent, anchor, position, {size, size});
    AddImage(*button, "button_round", tint);
    AddButton(*button, std::move(click));
    GameObject* iconObject =
        MakeUi(world, "Icon", &button->transform(), {0.5f, 0.5f}, {0, 0}, {size * 0.62f, size * 0.62f});
    AddImage(*iconObject, icon)->raycastTarget = false;
    return button;
}

void BuildHud(engine::World& world, game::GameController& gc, GameObject* startLine) {
    GameObject* canvasObject = engine::CreateCanvas(world, "HUD");
    auto* canvas = canvasObject->GetComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas->referenceResolution = {540, 960};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingLayerName = kLayerHud;
    engine::Transform* hud = &canvasObject->transform();
    engine::Ref<game::GameController> controller(&gc);

    // Balance and income per second, top centre.
    GameObject* balance = MakeUi(world, "Balance", hud, {0.5f, 1}, {38, -42}, {230, 62});
    AddImage(*balance, "currency_bg")->raycastTarget = false;
    GameObject* coin = MakeUi(world, "Coin", &balance->transform(), {0, 0.5f}, {30, 0}, {50, 50});
    AddImage(*coin, "icon_coin")->raycastTarget = false;
    GameObject* balanceText =
        MakeUi(world, "Currency", &balance->transform(), {0.5f, 0.5f}, {20, 0}, {166, 50});
    gc.currency = AddText(*balanceText, "1,000", 32, TextAnchor::MiddleCenter, engine::Color::White());
    FitText(*gc.currency, 32);
    AddAnimation(*balanceText, "Pulse", PopRecipe(0.12f, 0.2f));
    GameObject* perSecond = MakeUi(world, "IncomePerSecond", hud, {0.5f, 1}, {38, -88}, {230, 28});
    gc.currencyPerSec = AddText(*perSecond, "0.00", 20, TextAnchor::MiddleCenter, {1, 0.95f, 0.7f, 1});
    GameObject* perSecondUnit =
        MakeUi(world, "PerSecond", &perSecond->transform(), {1, 0.5f}, {-12, 0}, {60, 28});
    AddText(*perSecondUnit, "/ sec", 16, TextAnchor::MiddleRight, {1, 0.95f, 0.7f, 0.8f});

    // Player level and its bar, top left.
    GameObject* levelBadge = MakeUi(world, "LevelBadge", hud, {0, 1}, {44, -44}, {64, 64});
    AddImage(*levelBadge, "level_badge", kBadgeBlue)->raycastTarget = false;
    GameObject* levelText = MakeUi(world, "Level", &levelBadge->transform(), {0.5f, 0.5f}, {0, 0}, {60, 60});
    gc.levelIndicator = AddText(*levelText, "1", 30, TextAnchor::MiddleCenter, engine::Color::White());
    gc.expParticleTarget = levelBadge;
    GameObject* bar = MakeUi(world, "LevelBar", hud, {0, 1}, {126, -44}, {92, 20});
    AddImage(*bar, "bar_bg")->raycastTarget = false;
    // The slider stretches the fill between its anchors; the fill adds no size of its own.
    GameObject* fill = MakeUi(world, "Fill", &bar->transform(), {0, 0}, {0, 0}, {0, 0});
    RectOf(*fill).SetPivot({0, 0.5f});
    auto* fillImage = AddImage(*fill, "bar_fill");
    fillImage->preserveAspect = false;
    fillImage->raycastTarget = false;
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    slider->fillRect = &RectOf(*fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    gc.levelProgressBar = slider;

    // Speed-up button and what goes with it, top right.
    GameObject* speed = MakeUi(world, "SpeedUpButton", hud, {1, 1}, {-48, -46}, {76, 76});
    gc.hypermodeButtonImg = AddImage(*speed, "icon_speed", engine::Color::White());
    AddButton(*speed, [controller] {
        if (controller) controller->HypermodePressed();
    });
    gc.defaultHypermodeImg = "icon_speed";
    gc.hypermodeExtensionImg = "icon_video";
    GameObject* remaining = MakeUi(world, "SpeedUpTime", hud, {1, 1}, {-48, -96}, {110, 26});
    gc.hypermodeTimeRemaining = AddText(*remaining, "", 18, TextAnchor::MiddleCenter, engine::Color::White());
    remaining->SetActive(false);
    gc.hypermodeTimeRemainingParent = remaining;
    GameObject* indicator =
        MakeUi(world, "SpeedUpIndicator", &speed->transform(), {1, 1}, {-6, -6}, {26, 26});
    AddImage(*indicator, "glow", kGold)->raycastTarget = false;
    indicator->AddComponent<game::HypermodeIndicator>();
    indicator->SetActive(false);
    gc.hypermodeIndicator = indicator;
    GameObject* banner = MakeUi(world, "SpeedUpBanner", hud, {0.5f, 0.5f}, {0, 160}, {420, 90});
    AddImage(*banner, "notice_bg")->raycastTarget = false;
    GameObject* bannerText = MakeUi(world, "Text", &banner->transform(), {0.5f, 0.5f}, {0, 0}, {400, 80});
    AddText(*bannerText, "SPEED UP x2", 40, TextAnchor::MiddleCenter, kGold);
    AddAnimation(*banner, "HyperModeCanvas", PopRecipe(0.25f, 0.5f));
    banner->SetActive(false);
    gc.hypermodeCanvasObject = banner;

    // Buy, video-buy, shop and sell along the bottom.
    GameObject* buy = MakeUi(world, "BuyButton", hud, {0.5f, 0}, {0, 64}, {210, 96});
    AddImage(*buy, "button_green")->preserveAspect = false;
    AddButton(*buy, [controller] {
        if (controller) controller->BuyButtonPressed();
    });
    GameObject* buyIcon = MakeUi(world, "CarIcon", &buy->transform(), {0, 0.5f}, {52, 4}, {84, 68});
    gc.buyButtonCarIcon = AddImage(*buyIcon, "car_iso_0");
    gc.buyButtonCarIcon->raycastTarget = false;
    GameObject* priceCoin = MakeUi(world, "Coin", &buy->transform(), {0, 0.5f}, {112, 0}, {28, 28});
    AddImage(*priceCoin, "icon_coin")->raycastTarget = false;
    GameObject* price = MakeUi(world, "Price", &buy->transform(), {1, 0.5f}, {-46, 0}, {86, 40});
    gc.carPriceText = AddText(*price, "100", 26, TextAnchor::MiddleCenter, engine::Color::White());
    FitText(*gc.carPriceText, 26);
    AddBurst(world, "BuyParticles", &buy->transform(), {"star", kGold, {1, 1, 1, 0}, 12, 2.5f, 0.22f, 0.6f});
    gc.buyButton = buy;

    GameObject* videoBuy = MakeUi(world, "VideoBuyButton", hud, {0.5f, 0}, {0, 64}, {210, 96});
    AddImage(*videoBuy, "button_orange")->preserveAspect = false;
    AddButton(*videoBuy, [controller] {
        if (controller) controller->BuyButtonPressed();
    });
    GameObject* videoIcon = MakeUi(world, "CarIcon", &videoBuy->transform(), {0, 0.5f}, {52, 4}, {84, 68});
    gc.videoButtonCarIcon = AddImage(*videoIcon, "car_iso_0");
    gc.videoButtonCarIcon->raycastTarget = false;
    GameObject* play = MakeUi(world, "Video", &videoBuy->transform(), {1, 0.5f}, {-50, 0}, {52, 52});
    AddImage(*play, "icon_video")->raycastTarget = false;
    videoBuy->SetActive(false);
    gc.videoBuyButton = videoBuy;

    gc.shopButton = MakeRoundButton(world, "ShopButton", hud, {0, 0}, {66, 64}, 88, {0.25f, 0.55f, 1, 1},
                                    "icon_shop", {});

    GameObject* sell = MakeUi(world, "SellButton", hud, {1, 0}, {-66, 64}, {88, 88});
    AddImage(*sell, "button_round", engine::Color::White());
    sell->AddComponent<engine::CanvasGroup>()->SetAlpha(0.9f);
    AddTrigger(*sell, "SellButton", {96, 96});
    AddAnimation(*sell, "Sell", recipe::ScaleTo({1.2f, 1.2f, 1}, 0.12f));
    GameObject* sellIcon = MakeUi(world, "Icon", &sell->transform(), {0.5f, 0.5f}, {0, 0}, {56, 56});
    AddImage(*sellIcon, "icon_sell")->raycastTarget = false;
    AddBurst(world, "SellParticles", &sell->transform(),
             {"star", kGold, {1, 1, 1, 0}, 14, 2.5f, 0.22f, 0.6f});
    gc.sellButton = sell;

    gc.raceStartObject = startLine;
}

void BuildNotice(engine::World& world) {
    GameObject* notice = MakeWorldCanvas(world, "Notice", nullptr, {10, 0, -1}, {420, 88},
                                         game::InformationPopupController::kShownScale.x, kLayerNotice);
    notice->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    auto* background = AddImage(*notice, "notice_bg");
    background->raycastTarget = false;
    background->preserveAspect = false;
    GameObject* text = MakeUi(world, "Text", &notice->transform(), {0.5f, 0.5f}, {0, 0}, {400, 80});
    auto* controller = notice->AddComponent<game::InformationPopupController>();
    controller->notificationText = AddText(*text, "", 34, TextAnchor::MiddleCenter, engine::Color::White());
}

void FillCatalogue(game::GameController& gc, const AreaData& area) {
    const EconomyData& e = area.economy;
    gc.priceMultiplier = e.priceMultiplier;
    gc.shopMultiplier = e.shopMultiplier;
    gc.idleMultiplier = e.idleMultiplier;
    gc.timeCapInMinutes = e.timeCapInMinutes;
    gc.earningsPercentageIncrease = e.earningsPercentageIncrease;
    gc.unlockCarLevel = e.unlockCarLevel;
    gc.carIncome = game::Value(e.carIncome);
    for (const CarLevelData& car : area.cars) {
        gc.carsBought.push_back(0);
        gc.carDiscountCounter.push_back(0);
        gc.shopStartPrices.push_back(game::Value(car.startPrice));
        gc.isoSprites.push_back(car.isoSprite);
        gc.topSprites.push_back(car.topSprite);
        gc.carColors.push_back(car.color);
        gc.carSpeeds.push_back(car.lapSeconds);
    }
    for (const SpecialCarData& car : area.specialCars) {
        gc.sp_isoSprites.push_back(car.isoSprite);
        gc.sp_topSprites.push_back(car.topSprite);
        gc.sp_incomeMultiple.push_back(car.incomeMultiple);
    }
}

}  // namespace

void BuildAreaScene(engine::World& world, const AreaData& area) {
    RegisterSortingLayers(world);
    BuildCamera(world, area);

    GameObject* services = MakeObject(world, "Services", nullptr);
    services->AddComponent<game::Scheduler>();
    services->AddComponent<game::ObjectPoolManager>();

    GameObject* startLine = nullptr;
    BuildTrack(world, area, startLine);
    BuildParkingGrid(world, area);

    CarLooks looks{RewardTextTemplate(), ExperienceTemplate()};
    auto* preloader = services->AddComponent<game::PoolPreloader>();
    preloader->objectsToPreload = {looks.rewardText, looks.experience};
    preloader->objectPreloadCounts = {8, 4};

    GameObject* controllerObject = MakeObject(world, "GameController", nullptr);
    auto* gc = controllerObject->AddComponent<game::GameController>();
    FillCatalogue(*gc, area);
    gc->carTemplate = CarTemplate(looks);
    BuildHud(world, *gc, startLine);
    BuildNotice(world);
}

void RegisterGameScenes(engine::World& world, const AreaData& mainArea) {
    auto area = std::make_shared<AreaData>(mainArea);
    world.AddScene(mainArea.scene, [area](engine::World& w) { BuildAreaScene(w, *area); });
}

void RegisterGameScenes(engine::World& world) {
    AreaLoadResult loaded = LoadAreaFile(AssetsFolder() / "areas" / "main.json");
    for (const std::string& problem : loaded.problems)
        engine::Log::Error("Area data (main.json): " + problem);
    if (loaded.usedDefaults)
        engine::Log::Warning("Area data (main.json) unusable: playing the built-in area");
    RegisterGameScenes(world, loaded.area);
}

}  // namespace scenes
