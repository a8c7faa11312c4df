#pragma once
// The tuning panel of test builds. While one exists in the scene the game is in test mode: no
// interstitials, banner, tutorial, design events or save-file reads and writes. Its buttons change
// the colours of the field, the car prices' multiplier, and give coins, levels, idle earnings and
// every car.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_singleton.h"

namespace engine {
class GameObject;
class InputField;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class BriskoTest : public engine::SceneSingleton<BriskoTest> {
  public:
    static constexpr float kDefaultCarPriceMultiplier = 1.07f;
    static constexpr long long kStartingCoins = 100000;

    engine::Ref<engine::GameObject> testWarning;
    engine::Ref<engine::GameObject> openPanelBtn;
    engine::Ref<engine::GameObject> panel;
    engine::Color bgStart;
    engine::Ref<engine::Text> bgColorHex;
    engine::Ref<engine::InputField> bgColorHexInput;
    engine::Ref<engine::SpriteRenderer> trackOne, trackTwo;
    engine::Color trackStart{1, 1, 1, 1};
    engine::Ref<engine::Text> trackColorHex;
    engine::Ref<engine::InputField> trackColorHexInput;
    engine::Ref<engine::InputField> coinInput;
    engine::Ref<engine::InputField> idleMinutesInput;
    float carPriceMultiplier = kDefaultCarPriceMultiplier;
    engine::Ref<engine::InputField> multiplierInput;

    static bool Present() { return Instance != nullptr; }

    void OpenBriskoPanel();
    void CloseBriskoPanel();
    void ChangeBackgroundColor();
    void ChangeTrackColor();
    void ChangeCarMultiplier();
    void ResetToDefault();
    void AddCoins();
    void LevelUp();
    void GetIdleEarnings();
    void UnlockAllCars();
    void ChangedAds() {}

    // "RRGGBB" of a colour; and "#" + text read as an HTML colour (#RGB, #RGBA, #RRGGBB, #RRGGBBAA).
    static std::string ToHex(engine::Color color);
    static bool ParseHtmlColor(const std::string& html, engine::Color& out);

  protected:
    void OnAwake() override;

  private:
    void SetTrackColor(engine::Color color);
    void ShowColors(engine::Color background, engine::Color track);
};

}  // namespace game
