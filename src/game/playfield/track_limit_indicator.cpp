/*
 * Drives a gauge of arrows from the track's number of places and from cars joining or leaving.
 * InitArrows switches arrows on and sizes the column around them; the fill and empty methods swap
 * one arrow's sprite and update fullTrack. All three end in HandleSignChange, which reads that
 * flag, so it must be settled first. No filled count is stored: it is taken afresh from the
 * sprites of the visible arrows.
 */
#include "game/playfield/track_limit_indicator.h"

#include <string>

#include "engine/audio/sound.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/playfield/race_controller.h"

namespace game {

namespace {

constexpr int kArrowsKeepingAspect = 5;
constexpr float kColumnWidth = 41.31f;
constexpr float kArrowStep = 30;
constexpr float kColumnBase = 125;
// Above this player level the places no longer grow, so a full track stays full.
constexpr int kLastLevelWithNewPlaces = 10;

bool Visible(const engine::Image* arrow) {
    return arrow && arrow->gameObject().activeSelf();
}

constexpr const char* kSignPops[] = {"AddedCarToTrack", "RemovedCarFromTrack"};

// Both pops of the sign swing its scale about the size it had when each first played. One
// started while the other swings would take that swing for the sign's size and leave the sign
// there, so every pop is put back to its start first.
void PopSign(engine::GameObject& sign, const char* pop) {
    // Only the ids in kSignPops are rewound, so the sign's "FullTrackColor" animation keeps its
    // place.
    for (engine::TweenAnimation* animation : sign.GetComponents<engine::TweenAnimation>())
        for (const char* id : kSignPops)
            if (animation->awake() && animation->id() == id) animation->DORewind();
    engine::DORestartById(sign, pop);
}

}  // namespace

void TrackLimitIndicator::Start() {
    InitArrows();
}

void TrackLimitIndicator::InitArrows() {
    int places = RaceController::Instance ? RaceController::Instance->MaxCarsOnTrack() : 0;
    int shown = 0;
    // Opens arrows from the end of the list: with ten arrows and three places, indices 9, 8 and 7
    // are switched on. Arrows already on count towards the places, so a later call with four adds
    // only index 6. Empty references are passed over without using up a place.
    for (int i = static_cast<int>(arrows.size()) - 1; i >= 0 && shown < places; --i) {
        if (!arrows[i]) continue;
        arrows[i]->gameObject().SetActive(true);
        ++shown;
    }
    int visible = GetActiveArrowLength();
    if (visible > kArrowsKeepingAspect) DisablePreserveAspect();
    // The sign comes in at two places, the smallest gauge that can count as full.
    if (visible > 1 && bonusEarningsSign) bonusEarningsSign->gameObject().SetActive(true);
    SetVerticalLayoutHeight();
    // Cleared before HandleSignChange reads it. Without a game controller the flag stays as it
    // was.
    if (GameController::Instance && GameController::Instance->CurrLevel() <= kLastLevelWithNewPlaces)
        fullTrack = false;
    HandleSignChange(true);
}

int TrackLimitIndicator::GetActiveArrowLength() const {
    int visible = 0;
    for (const auto& arrow : arrows)
        if (Visible(arrow.get())) ++visible;
    return visible;
}

int TrackLimitIndicator::GetFilledArrowCount() const {
    int filled = 0;
    for (const auto& arrow : arrows)
        if (Visible(arrow.get()) && arrow->sprite() == arrowFill) ++filled;
    return filled;
}

engine::Image* TrackLimitIndicator::GetFirstEmptyArrow() const {
    // Searches from the end InitArrows opens from. Any sprite other than arrowFill counts as
    // empty, so an arrow need not carry arrowEmpty to be found.
    for (int i = static_cast<int>(arrows.size()) - 1; i >= 0; --i)
        if (engine::Image* arrow = arrows[i].get(); Visible(arrow) && arrow->sprite() != arrowFill)
            return arrow;
    return nullptr;
}

engine::Image* TrackLimitIndicator::GetFirstFillArrow() const {
    // Searches from the opposite end to filling, which keeps the filled arrows in one run at the
    // end of the list: with 7, 8 and 9 visible, two cars fill 9 and 8, and a removal empties 8 and
    // leaves 9.
    for (const auto& ref : arrows)
        if (engine::Image* arrow = ref.get(); Visible(arrow) && arrow->sprite() == arrowFill) return arrow;
    return nullptr;
}

void TrackLimitIndicator::DisablePreserveAspect() {
    for (const auto& arrow : arrows)
        if (Visible(arrow.get())) arrow->preserveAspect = false;
}

void TrackLimitIndicator::SetVerticalLayoutHeight() {
    float visible = static_cast<float>(GetActiveArrowLength());
    if (engine::RectTransform* column = verticalLayout.get()) {
        column->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, kColumnWidth);
        // Two arrows take the base height of 125 and each further one adds 30, so five give 3 * 30
        // + 125 = 215.
        column->SetSizeWithCurrentAnchors(engine::Axis::Vertical, (visible - 2) * kArrowStep + kColumnBase);
    }
    if (engine::Image* sign = bonusEarningsSign.get()) {
        engine::Transform& t = sign->transform();
        // Four arrows put the sign at 4 * 0.155 = 0.62; its depth is kept.
        t.SetLocalPosition({kSignX, visible * kSignStep, t.localPosition().z});
    }
}

void TrackLimitIndicator::EnableFillArrowSprite() {
    engine::Image* arrow = GetFirstEmptyArrow();
    // With no empty arrow left, the flag, the sign and its text stay as they are.
    if (!arrow) return;
    engine::DORestartById(arrow->gameObject(), "ArrowFill");
    arrow->SetSprite(arrowFill);
    int visible = GetActiveArrowLength();
    // Counted after the sprite swap, so the arrow just filled is included. Three of three is full,
    // but one of one is not.
    fullTrack = GetFilledArrowCount() == visible && visible > 1;
    HandleSignChange(true);
}

void TrackLimitIndicator::DisableFillArrowSprite() {
    engine::Image* arrow = GetFirstFillArrow();
    if (!arrow) return;
    engine::DORestartById(arrow->gameObject(), "ArrowFill");
    arrow->SetSprite(arrowEmpty);
    // One emptied arrow is enough to end a full track, so nothing is recounted here.
    fullTrack = false;
    HandleSignChange(false);
}

// addCar chooses only which pop the sign plays; the sound, particles, text objects and colour
// follow fullTrack. InitArrows passes true, so setting up the gauge plays the pop for an added
// car.
void TrackLimitIndicator::HandleSignChange(bool addCar) {
    engine::GameObject* sign = bonusEarningsSign ? &bonusEarningsSign->gameObject() : nullptr;
    engine::ParticleSystem* signParticles =
        sign ? sign->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    if (sign) PopSign(*sign, addCar ? kSignPops[0] : kSignPops[1]);
    if (fullTrack) {
        world().Service<engine::Sound>().Play("sfx_open_gift");
        if (signParticles) signParticles->Play();
        // Shown before its animation starts, so that the text's animation has woken and plays.
        if (fullTrackObject) fullTrackObject->SetActive(true);
        if (noFullTrackObject) noFullTrackObject->SetActive(false);
        if (fullTrackObject) engine::DORestartByIdInChildren(*fullTrackObject, "FullTrackText");
        if (sign) engine::DOPlayForwardById(*sign, "FullTrackColor");
    } else {
        if (signParticles) signParticles->Stop();
        if (fullTrackObject) fullTrackObject->SetActive(false);
        if (noFullTrackObject) noFullTrackObject->SetActive(true);
        if (sign) engine::DOPlayBackwardsById(*sign, "FullTrackColor");
    }
    // Filled over visible arrows, such as "2/3"; callers swap the sprite beforehand so that the
    // new count is shown.
    if (signText)
        signText->SetText(std::to_string(GetFilledArrowCount()) + "/" +
                          std::to_string(GetActiveArrowLength()));
}

void TrackLimitIndicator::TrackLimitReached() {
    for (const auto& arrow : arrows)
        if (arrow) engine::DORestartById(arrow->gameObject(), "ArrowWrong");
}

}  // namespace game
