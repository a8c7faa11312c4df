#include "support/playfield_fixture.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "engine/input/pointer_event.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_template.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/playfield/camera_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/experience_particles.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/parking_spots_grid.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/track_limit_indicator.h"
#include "game/ui/information_popup_controller.h"

namespace testing_support {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TweenAnimation;
using engine::Vec3;

constexpr float kRowY[Playfield::kRows] = {3.2f, 2.0f, 0.8f};
constexpr float kSpotX[Playfield::kSpotsPerRow] = {-1.2f, 0, 1.2f};
constexpr Vec3 kTrackCentre{0, -3, 0};
constexpr float kTrackRadiusX = 2.2f;
constexpr float kTrackRadiusY = 1.2f;

// Calls back when the pointer is let go over the object it was pressed on, like a button.
class ClickRelay : public engine::Component {
  public:
    explicit ClickRelay(std::function<void()> onClick) : onClick_(std::move(onClick)) {}
    void OnPointerUp(const engine::PointerEvent& event) override {
        if (event.overPressedObject && onClick_) onClick_();
    }

  private:
    std::function<void()> onClick_;
};

GameObject* Make(engine::World& world, const std::string& name, Vec3 localPosition,
                 engine::Transform* parent) {
    GameObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(localPosition);
    return object;
}

TweenAnimation* Animate(GameObject& object, const std::string& id, engine::TweenRecipe recipe) {
    auto* animation = object.AddComponent<TweenAnimation>(id, std::move(recipe));
    animation->autoplay = false;
    return animation;
}

engine::TweenRecipe Punch() {
    return engine::recipe::PunchScale({0.2f, 0.2f, 0}, 0.2f);
}

engine::ParticleSystem* Effect(engine::World& world, const std::string& name, engine::Transform* parent,
                               bool looping = false) {
    GameObject* object = Make(world, name, {}, parent);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = looping;
    particles->duration = 0.5f;
    particles->startLifetime = 0.5f;
    return particles;
}

engine::BoxCollider2D* Trigger(GameObject& object, engine::Vec2 size) {
    auto* collider = object.AddComponent<engine::BoxCollider2D>(size);
    collider->isTrigger = true;
    collider->takesPointer = false;
    return collider;
}

engine::TemplateRef RewardTextTemplate() {
    return engine::MakeTemplate("RewardText", [](GameObject& root) { root.AddComponent<engine::Text>(); });
}

engine::TemplateRef ExpParticleTemplate() {
    return engine::MakeTemplate("ExpParticle", [](GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>("exp_orb", engine::Vec2{0.3f, 0.3f});
        root.AddComponent<game::ExperienceParticles>();
    });
}

engine::TemplateRef CarTemplate() {
    engine::TemplateRef rewardText = RewardTextTemplate();
    engine::TemplateRef expParticle = ExpParticleTemplate();
    return engine::MakeTemplate("Car", [rewardText, expParticle](GameObject& root) {
        engine::World& world = root.world();
        engine::Transform* at = &root.transform();
        auto* car = root.AddComponent<game::Car>();
        root.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.6f, 0.6f});
        auto* trail = root.AddComponent<engine::TrailRenderer>();
        trail->time = 0.05f;
        trail->emitting = false;
        for (const char* id : {"Merge", "SwitchSpot", "Highlight", "HighlightAfterFreeCarAd"})
            Animate(root, id, Punch());

        GameObject* picture = Make(world, "Picture", {0, 0.105f, 0}, at);
        auto* sprite = picture->AddComponent<engine::SpriteRenderer>("", engine::Vec2{0.8f, 0.8f});
        sprite->sortingLayerName = "Foreground";
        GameObject* wrapping = Make(world, "Wrapping", {0, 0.105f, 0}, at);
        auto* wrap = wrapping->AddComponent<engine::SpriteRenderer>("gift_wrap", engine::Vec2{0.8f, 0.8f});
        wrap->sortingLayerName = "Foreground";
        wrap->SetEnabled(false);
        Animate(*wrapping, "GiftAnimation", Punch());

        car->SR = sprite;
        car->TR = trail;
        car->giftWrapping = wrap;
        car->giftAnim = wrapping;
        car->crateSprite = "crate";
        car->giftWrappingShadow = "crate_shadow";
        car->rewardText = rewardText;
        car->expParticlesTemplate = expParticle;
        car->mergeParticles = Effect(world, "MergeParticles", at);
        car->speedParticles = Effect(world, "SpeedParticles", at, true);
        car->spriteChangeParticles = Effect(world, "SpriteChangeParticles", at);
        engine::ParticleSystem* smoke = Effect(world, "SmokeTrail", at, true);
        Effect(world, "SmokeSparks", &smoke->transform(), true);
        car->smokeTrailParticles = smoke;
        car->speedUpStars = Effect(world, "SpeedUpStars", at, true);
        car->confettiParticles = Effect(world, "Confetti", at);
        car->boxParticles = Effect(world, "BoxParticles", at);
    });
}

}  // namespace

Playfield::ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "carmerge-playfield-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
    path = pattern;
}

Playfield::ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Playfield::Playfield(PlayfieldOptions options_)
    : options(std::move(options_)),
      preferences_(std::make_unique<platform::Preferences>(folder_.path)),
      clock_(std::make_unique<platform::ManualClock>(platform::DateTime(2024, 5, 1, 12))),
      device_(std::make_unique<game::Device::Scope>(
          game::DeviceServices{preferences_.get(), clock_.get(), folder_.path})) {
    sounds_ = std::make_shared<engine::RecordingAudioBackend>(world);
    world.Service<engine::Sound>().SetBackend(sounds_);
    world.Service<engine::Screen>().SetSize(options.screenWidth, options.screenHeight);
    world.Service<engine::SortingLayers>().SetLayers({"Default", "Foreground", "Drag"});
    Build();
    loop.Frames(2);  // starts everything and lets the layout settle
}

Playfield::~Playfield() = default;

void Playfield::Build() {
    engine::World::ConstructionBatch batch(world);

    camera = Make(world, "Main Camera", {0, 0, -10}, nullptr);
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->orthographicSize = 5;
    camera->AddComponent<game::CameraController>();

    GameObject* notice = Make(world, "InformationPopup", {}, nullptr);
    notices = notice->AddComponent<game::InformationPopupController>();
    GameObject* noticeText = Make(world, "NotificationText", {}, &notice->transform());
    notices->notificationText = noticeText->AddComponent<engine::Text>();

    BuildController();
    BuildGrid();
    BuildTrack();
    BuildIndicator();
}

void Playfield::BuildController() {
    GameObject* root = Make(world, "GameController", {}, nullptr);
    gc = root->AddComponent<game::GameController>();
    int levels = static_cast<int>(options.lapTimes.size());
    for (int level = 0; level < levels; ++level) {
        gc->carsBought.push_back(0);
        gc->carDiscountCounter.push_back(0);
        gc->shopStartPrices.push_back(game::Value(100 * std::pow(5.0, level)));
        gc->isoSprites.push_back("car_iso_" + std::to_string(level));
        gc->topSprites.push_back("car_top_" + std::to_string(level));
        float shade = static_cast<float>(level) / static_cast<float>(levels);
        gc->carColors.push_back(Color{shade, 1 - shade, 0.5f, 1});
        gc->carSpeeds.push_back(options.lapTimes[static_cast<size_t>(level)]);
    }
    for (int k = 0; k < options.specialCars; ++k) {
        gc->sp_isoSprites.push_back("special_iso_" + std::to_string(k));
        gc->sp_topSprites.push_back("special_top_" + std::to_string(k));
        gc->sp_incomeMultiple.push_back(2);
    }
    gc->carTemplate = CarTemplate();

    engine::Transform* hud = &root->transform();
    gc->currency = Make(world, "Currency", {}, hud)->AddComponent<engine::Text>();
    gc->buyButton = Make(world, "BuyButton", {0, 4.5f, 0}, hud);
    gc->videoBuyButton = Make(world, "VideoBuyButton", {0, 4.5f, 0}, hud);
    gc->videoBuyButton->SetActive(false);
    gc->shopButton = Make(world, "ShopButton", {-1.5f, 4.5f, 0}, hud);
    expTarget = Make(world, "LevelBar", {-2.4f, 4.5f, 0}, hud);
    gc->expParticleTarget = expTarget;

    sellButton = Make(world, "SellButton", {2.2f, 4.3f, 0}, nullptr);
    sellButton->SetTag("SellButton");
    Trigger(*sellButton, {0.8f, 0.8f});
    sellButton->AddComponent<engine::Image>("sell_button");
    sellButton->AddComponent<engine::CanvasGroup>()->SetAlpha(0.9f);
    Animate(*sellButton, "SellHover", engine::recipe::ScaleTo({1.2f, 1.2f, 1.2f}, 0.1f));
    Effect(world, "SellParticles", &sellButton->transform());
    gc->sellButton = sellButton;

    startLine = Make(world, "StartLine", {0, -0.6f, 0}, nullptr);
    startLine->SetTag("Start");
    Trigger(*startLine, {2.0f, 0.5f});
    auto* lineSprite =
        startLine->AddComponent<engine::SpriteRenderer>("start_line", engine::Vec2{2.0f, 0.5f});
    lineSprite->SetColor(Color{0.6f, 0.6f, 0.6f, 1});
    Animate(*startLine, "StartLineGlow", engine::recipe::ScaleTo({1, 1.2f, 1}, 0.2f));
    gc->raceStartObject = startLine;
}

void Playfield::BuildGrid() {
    GameObject* gridObject = Make(world, "ParkingSpotsGrid", {}, nullptr);
    engine::RectTransform& rect = engine::EnsureRectTransform(*gridObject);
    rect.SetSizeDelta({3.5f, 1.8f});
    grid = gridObject->AddComponent<game::ParkingSpotsGrid>();

    GameObject* controllerObject = Make(world, "ParkingController", {}, nullptr);
    parking = controllerObject->AddComponent<game::ParkingController>();
    parking->hypermodeParticles = Effect(world, "HypermodeParticles", &controllerObject->transform(), true);
    GameObject* hyperAnimations = Make(world, "HypermodeGlow", {}, &controllerObject->transform());
    Animate(*hyperAnimations, "Hypermode", engine::recipe::ScaleTo({1.1f, 1.1f, 1}, 0.25f));
    parking->hypermodeAnimation = hyperAnimations;

    for (int r = 0; r < kRows; ++r) {
        GameObject* row = Make(world, "Row" + std::to_string(r), {0, kRowY[r], 0}, &gridObject->transform());
        rows_.push_back(row);
        grid->parkingSpotRows.emplace_back(row);
        for (int c = 0; c < kSpotsPerRow; ++c) {
            int index = r * kSpotsPerRow + c;
            GameObject* spotObject =
                Make(world, "Spot" + std::to_string(index), {kSpotX[c], 0, 0}, &row->transform());
            spotObject->SetTag("ParkingSpot");
            // A new area: the first row is full (drawn at 0.75), the second has spot 3 alone.
            spotObject->transform().SetLocalScale(r == 0 ? Vec3{0.75f, 0.75f, 0.75f} : Vec3::One());
            Trigger(*spotObject, {1, 1});
            auto* spot = spotObject->AddComponent<game::ParkingSpot>();

            engine::Transform* at = &spotObject->transform();
            GameObject* hover = Make(world, "Hover", {}, at);
            hover->transform().SetLocalScale({0, 0, 0});
            hover->AddComponent<engine::SpriteRenderer>("spot_hover");
            Animate(*hover, "Hover", engine::recipe::ScaleTo(Vec3::One(), 0.1f));
            GameObject* marker = Make(world, "MergeMarker", {}, at);
            marker->transform().SetLocalScale({0, 0, 0});
            marker->AddComponent<engine::SpriteRenderer>("merge_marker");
            Animate(*marker, "MergeMarker", engine::recipe::ScaleTo(Vec3::One(), 0.1f));
            GameObject* occupied = Make(world, "Occupied", {}, at);
            spot->occupiedSprite = occupied->AddComponent<engine::SpriteRenderer>();
            GameObject* recall = Make(world, "RecallButton", {0, 0, -1}, at);
            recall->transform().SetLocalScale({0, 0, 0});
            auto* recallCollider = recall->AddComponent<engine::BoxCollider2D>(engine::Vec2{0.6f, 0.6f});
            recallCollider->pointerOrder = 10;
            Animate(*recall, "Recall", engine::recipe::ScaleTo(Vec3::One(), 0.1f));
            engine::Ref<game::ParkingSpot> spotRef(spot);
            recall->AddComponent<ClickRelay>([spotRef] {
                if (spotRef) spotRef->RecallCar();
            });
            recall->SetActive(false);
            spot->recallCanvas = recall;

            parking->parkingSpots.emplace_back(spot);
            if (index > 3) spotObject->SetActive(false);
        }
        if (r == kRows - 1) row->SetActive(false);
    }
}

void Playfield::BuildTrack() {
    GameObject* track = Make(world, "RaceTrack", {}, nullptr);
    race = track->AddComponent<game::RaceController>();
    for (int k = 0; k < kRacePoints; ++k) {
        float angle = (90.0f + 45.0f * static_cast<float>(k)) * engine::kDegToRad;
        Vec3 at = kTrackCentre + Vec3{kTrackRadiusX * std::cos(angle), kTrackRadiusY * std::sin(angle), 0};
        race->racePoints.emplace_back(Make(world, "RacePoint" + std::to_string(k), at, &track->transform()));
    }
    race->trackLimit = Make(world, "TrackLimitText", {}, &track->transform())->AddComponent<engine::Text>();
    GameObject* limitUI = Make(world, "TrackLimitUI", {}, &track->transform());
    Animate(*limitUI, "TrackLimit", engine::recipe::ShakePosition(0.25f, 0.1f));
    race->trackLimitUI = limitUI;

    // Across the left side of the track, where every lap passes once.
    finishLine = Make(world, "FinishLine", kTrackCentre + Vec3{-kTrackRadiusX, 0, 0}, nullptr);
    finishLine->SetTag("Finish");
    Trigger(*finishLine, {1.0f, 0.3f});
    Animate(*finishLine, "FinishFlash", Punch());
    Effect(world, "FinishParticles", &finishLine->transform());
}

void Playfield::BuildIndicator() {
    GameObject* root = Make(world, "TrackLimitIndicator", {}, nullptr);
    indicator = root->AddComponent<game::TrackLimitIndicator>();
    indicator->arrowFill = "arrow_fill";
    indicator->arrowEmpty = "arrow_empty";
    GameObject* column = Make(world, "ArrowColumn", {}, &root->transform());
    indicator->verticalLayout = &engine::EnsureRectTransform(*column);
    for (int i = 0; i < game::RaceController::kMaxPlaces; ++i) {
        GameObject* arrow = Make(world, "Arrow" + std::to_string(i), {}, &column->transform());
        auto* image = arrow->AddComponent<engine::Image>("arrow_empty");
        image->preserveAspect = true;
        Animate(*arrow, "ArrowFill", Punch());
        Animate(*arrow, "ArrowWrong", engine::recipe::ShakePosition(0.2f, 0.05f));
        arrow->SetActive(false);
        indicator->arrows.emplace_back(image);
        arrows_.push_back(arrow);
    }
    GameObject* sign = Make(world, "BonusSign", {}, &root->transform());
    auto* signImage = sign->AddComponent<engine::Image>("bonus_sign");
    Animate(*sign, "AddedCarToTrack", Punch());
    Animate(*sign, "RemovedCarFromTrack", Punch());
    Animate(*sign, "FullTrackColor", engine::recipe::ColorTo<engine::Image>(Color{1, 0.8f, 0, 1}, 0.25f));
    Effect(world, "BonusParticles", &sign->transform(), true);
    sign->SetActive(false);
    indicator->bonusEarningsSign = signImage;
    indicator->signText = Make(world, "SignText", {}, &root->transform())->AddComponent<engine::Text>();
    GameObject* full = Make(world, "FullTrack", {}, &root->transform());
    Animate(*full, "FullTrackText", Punch());
    full->SetActive(false);
    indicator->fullTrackObject = full;
    indicator->noFullTrackObject = Make(world, "NoFullTrack", {}, &root->transform());
}

// ---- the field ----

game::ParkingSpot* Playfield::Spot(int index) const {
    return parking->GetParkingSpotById(index);
}

engine::GameObject* Playfield::Row(int index) const {
    return rows_.at(static_cast<size_t>(index));
}

engine::GameObject* Playfield::Hover(int spot) const {
    return &Spot(spot)->transform().GetChild(0)->gameObject();
}

engine::GameObject* Playfield::Marker(int spot) const {
    return &Spot(spot)->transform().GetChild(1)->gameObject();
}

engine::GameObject* Playfield::RecallButton(int spot) const {
    return Spot(spot)->recallCanvas.get();
}

bool Playfield::MarkerShown(int spot) const {
    return Marker(spot)->transform().localScale().x > 0.5f;
}

std::vector<engine::GameObject*> Playfield::Arrows() const {
    return arrows_;
}

// ---- cars ----

game::Car* Playfield::PlaceCar(int index, int level) {
    return gc->SpawnNewCarFromLoad(Spot(index), level);
}

game::Car* Playfield::BuyCar(int level) {
    game::Value price = gc->GetShopCarPrice(level, false);
    if (gc->SpendableCurrency() < price) gc->SetCurrCurrency(gc->CurrCurrency() + price);
    return gc->SpawnNewCar(level, false, false, true);
}

void Playfield::Settle(double seconds) {
    loop.Seconds(seconds);
}

bool Playfield::DragCarTo(const game::Car& car, const engine::GameObject& onto, int frames) {
    return driver.Drag(car.gameObject(), onto.transform().position(), frames);
}

bool Playfield::DragCarTo(const game::Car& car, Vec3 point, int frames) {
    return driver.Drag(car.gameObject(), point, frames);
}

bool Playfield::SendToTrack(const game::Car& car) {
    if (!DragCarTo(car, *startLine)) return false;
    for (int frame = 0; frame < 600 && !race->CheckIfActiveRacer(&car); ++frame) loop.Frames(1);
    loop.Frames(1);  // the first lap movement is made on the racer's next frame
    return race->CheckIfActiveRacer(&car);
}

// ---- what the player sees and hears ----

std::string Playfield::Notice() const {
    return notices && notices->notificationText ? notices->notificationText->text() : std::string();
}

int Playfield::SoundCount(const std::string& name) const {
    return sounds_->Count(name);
}

}  // namespace testing_support
