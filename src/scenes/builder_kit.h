#pragma once
// Small shorthands the scene builders share: sprites, triggers, UI pieces, effects and the
// animations the game starts by id.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_animation.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class SpriteRenderer;
class Text;
class Transform;
class World;
enum class TextAnchor;
}  // namespace engine

namespace scenes {

// Colours the builders share.
inline constexpr engine::Color kGold{1, 0.84f, 0.25f, 1};
inline constexpr engine::Color kInk{0.13f, 0.14f, 0.2f, 1};
inline constexpr engine::Color kBadgeBlue{0.2f, 0.45f, 0.95f, 1};
// World units per canvas unit on the canvases that belong to the play field (a 100-unit box is one
// world unit wide).
inline constexpr float kWorldCanvasScale = 0.01f;

// Sorting layers of the play field, back to front.
inline constexpr const char* kLayerBackground = "Background";
inline constexpr const char* kLayerField = "Default";
inline constexpr const char* kLayerForeground = "Foreground";  // parked cars
inline constexpr const char* kLayerEffects = "Effects";
inline constexpr const char* kLayerHud = "UI";
inline constexpr const char* kLayerDrag = "Drag";    // cars being dragged or merged, over the HUD
inline constexpr const char* kLayerPopup = "Popup";  // the shop and the popups, over the whole field
inline constexpr const char* kLayerNotice = "Notice";
void RegisterSortingLayers(engine::World& world);

engine::GameObject* MakeObject(engine::World& world, const std::string& name, engine::Transform* parent,
                               engine::Vec3 localPosition = {});
engine::SpriteRenderer* AddSprite(engine::GameObject& object, const std::string& sprite, engine::Vec2 size,
                                  const char* layer, int order = 0);
// A trigger collider of the given size, tagged as the game recognises it.
void AddTrigger(engine::GameObject& object, const std::string& tag, engine::Vec2 size,
                engine::Vec2 offset = {});

// UI pieces under a rectangle parent; sizes and positions are in the parent canvas's units.
engine::GameObject* MakeUi(engine::World& world, const std::string& name, engine::Transform* parent,
                           engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
// Where a UI piece sits: its anchor in the parent, its position from that anchor, its size. The
// builders keep their layout as tables of these.
struct UiPlace {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position;
    engine::Vec2 size{100, 100};
};
engine::GameObject* MakeUi(engine::World& world, const std::string& name, engine::Transform* parent,
                           const UiPlace& place);
engine::RectTransform& RectOf(engine::GameObject& object);
// A canvas in the world at `position`, for UI that belongs to the play field; `scale` is world
// units per canvas unit.
engine::GameObject* MakeWorldCanvas(engine::World& world, const std::string& name, engine::Transform* parent,
                                    engine::Vec3 position, engine::Vec2 size, float scale, const char* layer,
                                    int order = 0);
engine::Image* AddImage(engine::GameObject& object, const std::string& sprite,
                        engine::Color color = {1, 1, 1, 1});
// A bar on the "bar_bg" picture whose "bar_fill" stretches between its anchors with the value
// (0 to 1); the player cannot drag it. The background image is the bar object's own.
engine::Slider* MakeProgressBar(engine::World& world, const std::string& name, engine::Transform* parent,
                                const UiPlace& place);
engine::Text* AddText(engine::GameObject& object, const std::string& text, float fontSize,
                      engine::TextAnchor alignment, engine::Color color = {1, 1, 1, 1});
// A label in the player's language: the translation of `englishTerm` ({0} … filled from `args`),
// shown again when the language changes, and shrunk to fit its box when a translation runs longer.
engine::Text* AddLabel(engine::GameObject& object, const std::string& englishTerm, float fontSize,
                       engine::TextAnchor alignment, engine::Color color = {1, 1, 1, 1},
                       std::vector<std::string> args = {});
engine::Button* AddButton(engine::GameObject& object, std::function<void()> onClick);
// Amounts grow long: a text that would overflow its box shrinks to fit.
void FitText(engine::Text& text, float size);
// A number from the data as the player reads it: 10 as "10", 12.5 as "12.5".
std::string ShortNumber(double value);

// Effects, named for what they look like.
struct BurstLook {
    std::string sprite;  // empty: a round dot
    engine::Color color{1, 1, 1, 1};
    engine::Color endColor{1, 1, 1, 0};
    int count = 16;
    float speed = 2.5f;
    float size = 0.18f;
    float lifetime = 0.6f;
    float gravity = 0;
};
engine::ParticleSystem* AddBurst(engine::World& world, const std::string& name, engine::Transform* parent,
                                 const BurstLook& look, const char* layer = kLayerEffects);
// A steady stream (smoke behind a car, sparkles over the grid) that plays until stopped.
engine::ParticleSystem* AddStream(engine::World& world, const std::string& name, engine::Transform* parent,
                                  const BurstLook& look, float rate, const char* layer = kLayerEffects);

// An animation the game starts by id, waiting at its start.
engine::TweenAnimation* AddAnimation(engine::GameObject& object, const std::string& id,
                                     engine::TweenRecipe recipe);
// A quick "pop": the object's scale punched out and back.
engine::TweenRecipe PopRecipe(float strength = 0.25f, float duration = 0.3f);

}  // namespace scenes
