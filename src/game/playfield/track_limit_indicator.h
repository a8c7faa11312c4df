#pragma once
// The arrow gauge beside the track: one arrow per place, filled from one end as cars go racing and
// emptied from the other as they come back; a full gauge of two places or more pays a bonus.
#include <string>
#include <vector>

#include "engine/scene/scene_singleton.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class TrackLimitIndicator : public engine::SceneSingleton<TrackLimitIndicator> {
  public:
    // The bonus sign climbs with the places: at (kSignX, places × kSignStep) in its parent.
    static constexpr float kSignX = -2.2f;
    static constexpr float kSignStep = 0.155f;

    engine::Ref<engine::RectTransform> verticalLayout;
    std::string arrowFill;
    std::string arrowEmpty;
    std::vector<engine::Ref<engine::Image>> arrows;
    engine::Ref<engine::Image> bonusEarningsSign;
    engine::Ref<engine::Text> signText;
    engine::Ref<engine::GameObject> fullTrackObject;
    engine::Ref<engine::GameObject> noFullTrackObject;
    bool fullTrack = false;

    bool FullTrack() const { return fullTrack; }
    // Whether the lap income takes the full-track bonus, with or without an indicator.
    static bool TrackIsFull() { return Instance && Instance->fullTrack; }

    void InitArrows();
    void EnableFillArrowSprite();
    void DisableFillArrowSprite();
    void TrackLimitReached();
    int GetActiveArrowLength() const;
    int GetFilledArrowCount() const;
    engine::Image* GetFirstEmptyArrow() const;
    engine::Image* GetFirstFillArrow() const;
    void DisablePreserveAspect();
    void SetVerticalLayoutHeight();
    void HandleSignChange(bool addCar);

    void Start() override;
};

}  // namespace game
