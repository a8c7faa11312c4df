/*
 * Helpers that scene builders use to assemble sprites, triggers, UI elements and particle
 * emitters, each creating or configuring components in one call. They keep no state of their own:
 * objects are made in the world passed in, and most helpers return a plain pointer so the caller
 * can adjust the result further. Larger helpers build on smaller ones: a progress bar on MakeUi
 * and AddImage, a label on AddText and FitText, bursts and streams on one shared emitter. The
 * sorting layers are registered separately, which BuildAreaScene does before it runs its first
 * step.
 */
#include "scenes/builder_kit.h"

#include <iomanip>
#include <sstream>

#include "engine/physics/box_collider2d.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/ui/localized_text.h"
#include "game/ui/translation.h"

namespace scenes {

// The list runs from back to front, so its order decides what covers what. The drag layer comes
// after the HUD but before popups and notices, which therefore still cover a dragged car.
void RegisterSortingLayers(engine::World& world) {
    // A car being dragged is drawn over the HUD, so the player sees what goes onto the sell button.
    world.Service<engine::SortingLayers>().SetLayers({kLayerBackground, kLayerField, kLayerForeground,
                                                      kLayerEffects, kLayerHud, kLayerDrag, kLayerPopup,
                                                      kLayerNotice});
}

// The position is relative to the parent, so the object follows when the parent moves.
engine::GameObject* MakeObject(engine::World& world, const std::string& name, engine::Transform* parent,
                               engine::Vec3 localPosition) {
    engine::GameObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(localPosition);
    return object;
}

engine::SpriteRenderer* AddSprite(engine::GameObject& object, const std::string& sprite, engine::Vec2 size,
                                  const char* layer, int order) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>(sprite, size);
    renderer->sortingLayerName = layer;
    renderer->sortingOrder = order;
    return renderer;
}

// The collider is a trigger: it reports overlaps without blocking movement. The offset shifts the
// box from the object's own position, so the sensitive area can lie beside the picture.
void AddTrigger(engine::GameObject& object, const std::string& tag, engine::Vec2 size, engine::Vec2 offset) {
    object.SetTag(tag);
    auto* collider = object.AddComponent<engine::BoxCollider2D>(size);
    collider->isTrigger = true;
    collider->offset = offset;
}

// Both anchors get the same point, so the rect does not stretch with its parent and the size delta
// is its full size. Position and size are set after the anchors because both are measured against
// them.
engine::GameObject* MakeUi(engine::World& world, const std::string& name, engine::Transform* parent,
                           engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* object = engine::CreateUiObject(world, name, parent, size);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

engine::GameObject* MakeUi(engine::World& world, const std::string& name, engine::Transform* parent,
                           const UiPlace& place) {
    return MakeUi(world, name, parent, place.anchor, place.position, place.size);
}

// The object must already have a RectTransform, as those from MakeUi do; the pointer is
// dereferenced without a check.
engine::RectTransform& RectOf(engine::GameObject& object) {
    return *object.GetComponent<engine::RectTransform>();
}

// The size is in canvas units and the scale turns it into the parent's units: 200 by 100 at scale
// 0.01 covers 2 by 1.
engine::GameObject* MakeWorldCanvas(engine::World& world, const std::string& name, engine::Transform* parent,
                                    engine::Vec3 position, engine::Vec2 size, float scale, const char* layer,
                                    int order) {
    engine::GameObject* object = engine::CreateUiObject(world, name, parent, size);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->sortingLayerName = layer;
    canvas->sortingOrder = order;
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale({scale, scale, 1});
    return object;
}

engine::Image* AddImage(engine::GameObject& object, const std::string& sprite, engine::Color color) {
    auto* image = object.AddComponent<engine::Image>(sprite);
    image->SetColor(color);
    image->preserveAspect = true;
    return image;
}

// Built as a background with a fill child driven by a slider. The range is 0 to 1, so callers set
// a fraction: 0.25 fills a quarter of the bar.
engine::Slider* MakeProgressBar(engine::World& world, const std::string& name, engine::Transform* parent,
                                const UiPlace& place) {
    engine::GameObject* bar = MakeUi(world, name, parent, place);
    AddImage(*bar, "bar_bg");
    // The slider stretches the fill between its anchors; the fill adds no size of its own.
    engine::GameObject* fill = MakeUi(world, "Fill", &bar->transform(), {{0, 0}, {}, {0, 0}});
    RectOf(*fill).SetPivot({0, 0.5f});
    auto* fillImage = AddImage(*fill, "bar_fill");
    // AddImage keeps the picture's proportions, which would stop the fill from stretching to the
    // slider's value.
    fillImage->preserveAspect = false;
    fillImage->raycastTarget = false;
    auto* slider = bar->AddComponent<engine::Slider>();
    // The bar only displays a value; the player cannot drag it.
    slider->SetInteractable(false);
    slider->fillRect = &RectOf(*fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    return slider;
}

// Text overflows both ways, so it is neither wrapped nor cut at the object's rect. It ignores
// raycasts, so a caption on a button does not take the button's taps.
engine::Text* AddText(engine::GameObject& object, const std::string& text, float fontSize,
                      engine::TextAnchor alignment, engine::Color color) {
    auto* label = object.AddComponent<engine::Text>(text);
    label->style.fontSize = fontSize;
    label->style.alignment = alignment;
    label->style.fontStyle = engine::FontStyle::Bold;
    label->style.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    label->style.verticalOverflow = engine::VerticalWrapMode::Overflow;
    label->raycastTarget = false;
    label->SetColor(color);
    return label;
}

// An empty function is not added as a listener; the caller can still attach one through the
// returned button.
engine::Button* AddButton(engine::GameObject& object, std::function<void()> onClick) {
    auto* button = object.AddComponent<engine::Button>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::Text* AddLabel(engine::GameObject& object, const std::string& englishTerm, float fontSize,
                       engine::TextAnchor alignment, engine::Color color, std::vector<std::string> args) {
    // Shown at once, also on an object that wakes later.
    engine::Text* label =
        AddText(object, game::Translation::Format(englishTerm, args), fontSize, alignment, color);
    FitText(*label, fontSize);
    // The arguments are moved only here, after Format above has read them.
    object.AddComponent<game::LocalizedText>(englishTerm, std::move(args));
    return label;
}

// The font shrinks from size down to 45% of it, so 40 may become 18; text still too long is
// truncated. Wrap and Truncate replace the overflow modes set by AddText, since fitting needs the
// rect as a limit.
void FitText(engine::Text& text, float size) {
    text.style.bestFit = true;
    text.style.maxSize = size;
    text.style.minSize = size * 0.45f;
    text.style.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    text.style.verticalOverflow = engine::VerticalWrapMode::Truncate;
}

// Keeps six significant digits and drops trailing zeros: 2.50 gives "2.5". From a million up it
// switches to exponent form, 1234567 giving "1.23457e+06".
std::string ShortNumber(double value) {
    std::ostringstream text;
    text << std::setprecision(6) << value;
    return text.str();
}

namespace {
// The look's values are upper limits: a lifetime of 1 and speed of 2 give particles living 0.6 to
// 1 second at speeds of 1 to 2. The emitter has no source of particles until AddBurst or AddStream
// adds one, and it must be played explicitly.
engine::ParticleSystem* MakeEmitter(engine::World& world, const std::string& name, engine::Transform* parent,
                                    const BurstLook& look, const char* layer) {
    engine::GameObject* object = MakeObject(world, name, parent);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = look.lifetime;
    particles->shape = engine::ParticleShape::Circle;
    particles->shapeRadius = 0.1f;
    particles->startLifetime = {look.lifetime * 0.6f, look.lifetime};
    particles->startSpeed = {look.speed * 0.5f, look.speed};
    particles->startSize = {look.size * 0.6f, look.size};
    particles->startRotation = {0, 360};
    particles->startColor = look.color;
    particles->endColor = look.endColor;
    particles->endSize = 0.3f;
    particles->gravityModifier = look.gravity;
    particles->sprite = look.sprite;
    // Particles already emitted stay where they are when the emitter moves.
    particles->simulationSpace = engine::SimulationSpace::World;
    particles->sortingLayerName = layer;
    particles->rateOverTime = 0;
    return particles;
}
}  // namespace

// The rate stays 0 and looping off, so one play gives a single puff of look.count particles.
engine::ParticleSystem* AddBurst(engine::World& world, const std::string& name, engine::Transform* parent,
                                 const BurstLook& look, const char* layer) {
    auto* particles = MakeEmitter(world, name, parent, look, layer);
    particles->bursts = {{0, look.count, 1, 0.01f}};
    return particles;
}

// Emits continuously at the given rate until stopped; look.count is not used. The duration becomes
// a fixed one-second cycle instead of the look's lifetime.
engine::ParticleSystem* AddStream(engine::World& world, const std::string& name, engine::Transform* parent,
                                  const BurstLook& look, float rate, const char* layer) {
    auto* particles = MakeEmitter(world, name, parent, look, layer);
    particles->looping = true;
    particles->duration = 1;
    particles->rateOverTime = rate;
    return particles;
}

// With autoplay off, the animation waits for code to play it.
engine::TweenAnimation* AddAnimation(engine::GameObject& object, const std::string& id,
                                     engine::TweenRecipe recipe) {
    auto* animation = object.AddComponent<engine::TweenAnimation>(id, std::move(recipe));
    animation->autoplay = false;
    return animation;
}

// Strength applies to x and y alone, leaving the depth scale untouched.
engine::TweenRecipe PopRecipe(float strength, float duration) {
    return engine::recipe::PunchScale({strength, strength, 0}, duration, 8, 0.6f);
}

}  // namespace scenes
