/*
 * Steps a two-card popup through a pick, two turns and a final choice. ShowFanPai draws both
 * levels and lays the cards face down; the first CardPressed starts the picked card's turn, whose
 * animation drives FanPaiing and then FanPaied, and that starts the other card's turn. Once the
 * second turn ends, a tap closes the popup through HideFanPai, directly or after ShowAd.
 * selectIndex is -1 until the pick, and isFanPaiing and isWatchVideo block taps while a turn or a
 * video is under way.
 */
#include "game/rewards/fan_pai_popup_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"
#include "game/ads/advertising.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/rewards/card_turn.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/localized_text.h"

namespace game {
namespace {

// Half of the 180 degree turn: the card is edge-on there, so the face can appear without a visible
// jump.
constexpr float kFaceShownFrom = 90;

int OpenScreens() {
    return GameController::Instance ? GameController::Instance->UIIsOpen() : 0;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// A card never offers a car the catalogue does not have.
int InCatalogue(int level) {
    // With 10 levels the highest is 9, so a crate of level 9 puts car 9 on both cards. Without a
    // catalogue the level passes unchanged.
    const GameController* gc = GameController::Instance;
    return gc && gc->LevelCount() > 0 ? std::clamp(level, 0, gc->LevelCount() - 1) : level;
}

}  // namespace

void FanPaiPopupController::OnAwake() {
    presence_.Bind(*this, "FanPaiPopupController", bgAnim.get(), kAnimationId);
    presence_.HideNow();
}

void FanPaiPopupController::ShowFanPai(int level, std::function<void(int level)> callback) {
    engine::Log::Info("FanpaiController.ShowFanpai UIIsOpen = " + std::to_string(OpenScreens()));
    // One crate at a time: a second one stays closed, to be tapped again.
    if (!presence_.Open()) return;
    world().Service<engine::Sound>().Play("sfx_open_gift");
    isOpen = true;
    onClose = std::move(callback);

    engine::Random& random = engine::Random::Shared();
    // Range leaves out its upper end, so level 4 gives 4 or 5 here and 5 or 6 below; the video car
    // can match the normal one but is not lower.
    NormalCarLevel = InCatalogue(level + random.Range(0, 2));
    VideoCarLevel = InCatalogue(level + 1 + random.Range(0, 2));

    selectIndex = -1;
    if (LocalizedText* text = caption.get()) text->SetTerm(kPickCaption);
    isFanPaiing = false;
    isWatchVideo = false;
    for (int i = 0; i < 2; ++i) {
        Show(cardReverses[static_cast<std::size_t>(i)], false);
        Show(videoButtons[static_cast<std::size_t>(i)], false);
        Show(normalButtons[static_cast<std::size_t>(i)], false);
        if (engine::Image* card = cardImages[static_cast<std::size_t>(i)].get()) {
            for (engine::TweenAnimation* turn : card->gameObject().GetComponents<engine::TweenAnimation>())
                if (turn->id() == kTurnAnimationId && turn->awake()) turn->DORewind();
            // FanPaiing tests both cards on each step, so an angle left over from the last crate
            // would show the second face as soon as the first card starts to turn.
            if (auto* cardTurn = card->gameObject().GetComponent<CardTurn>()) cardTurn->SetAngle(0);
        }
    }
}

void FanPaiPopupController::CardPressed(int index) {
    engine::Log::Info("FanPaiPopupController.CardPressed index = " + std::to_string(index));
    if (!isOpen || isFanPaiing || isWatchVideo || (index != 0 && index != 1)) return;
    if (selectIndex < 0) {
        selectIndex = index;
        isFanPaiing = true;
        RestartTurn(index);
    } else if (index == selectIndex) {
        HideFanPai(false);
    } else {
        ShowAd();
    }
}

float FanPaiPopupController::CardAngle(int index) const {
    engine::Image* card = cardImages[static_cast<std::size_t>(index)].get();
    const CardTurn* turn = card ? card->gameObject().GetComponent<CardTurn>() : nullptr;
    return turn ? turn->Angle() : 0;
}

void FanPaiPopupController::RestartTurn(int index) {
    if (engine::Image* card = cardImages[static_cast<std::size_t>(index)].get())
        engine::DORestartById(card->gameObject(), kTurnAnimationId);
}

void FanPaiPopupController::RevealIfTurned(int index, int level, engine::GameObject* mark) {
    const auto i = static_cast<std::size_t>(index);
    // The animation leads here on every step, and once the face is up the rest is skipped. A card
    // without a CardTurn reads as angle 0 and stays face down.
    if (CardAngle(index) < kFaceShownFrom || Shown(cardReverses[i])) return;
    Show(cardReverses[i], true);
    if (mark) mark->SetActive(true);
    if (carImages[i] && GameController::Instance)
        carImages[i]->SetSprite(GameController::Instance->GetIsoSprite(level));
    if (LocalizedText* label = levelLabels[i].get()) label->SetTerm("Lv{0}", {std::to_string(level + 1)});
}

void FanPaiPopupController::FanPaiing() {
    // Before a pick noSelectIndex() would be 1 - (-1) = 2, past the end of the two-card arrays.
    if (selectIndex < 0) return;
    const auto picked = static_cast<std::size_t>(selectIndex),
               other = static_cast<std::size_t>(noSelectIndex());
    RevealIfTurned(selectIndex, NormalCarLevel, normalButtons[picked].get());
    RevealIfTurned(noSelectIndex(), VideoCarLevel, videoButtons[other].get());
}

void FanPaiPopupController::FanPaied(int index) {
    engine::Log::Info("FanpaiController.FanPaied index = " + std::to_string(index));
    if (selectIndex < 0) return;
    if (index == selectIndex) {
        if (particleSystem) particleSystem->Play();
        // isFanPaiing stays set from the pick until this second turn has ended too, so no tap
        // counts in between.
        RestartTurn(noSelectIndex());
    } else if (index == noSelectIndex()) {
        isFanPaiing = false;
        if (LocalizedText* text = caption.get()) text->SetTerm(kTakeCaption);
    }
}

void FanPaiPopupController::ShowAd() {
    if (!RewardedVideoAvailable() || !TQ_AdController::Instance) {
        InformationPopupController::Show("Sorry, Ad is not available");
        return;
    }
    // Set before the call, so an answer that comes at once can still clear it. A video that is not
    // completed leaves the popup open, and either card can be tapped again.
    isWatchVideo = true;
    engine::Ref<FanPaiPopupController> self(this);
    TQ_AdController::Instance->ShowFanpaiVideo([self](bool completed) {
        FanPaiPopupController* popup = self.get();
        if (!popup) return;
        if (completed) popup->HideFanPai(true);
        popup->isWatchVideo = false;
    });
}

void FanPaiPopupController::HideFanPai(bool watchComplete) {
    if (!presence_.Close()) return;
    engine::Log::Info("FanpaiController.HideFanPai UIIsOpen = " + std::to_string(OpenScreens()));
    isOpen = false;
    isWatchVideo = false;
    // onClose is emptied before the answer runs, so the answer is given once and a crate opened
    // from inside it keeps its own callback.
    if (auto answer = std::exchange(onClose, nullptr)) answer(watchComplete ? VideoCarLevel : NormalCarLevel);
    SDKManager::CommonLog(watchComplete ? "fanpai_video" : "fanpai_normal");
}

}  // namespace game
