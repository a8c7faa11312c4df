/*
 * Places screen-space canvases, scales them, orders them and offers them the pointer. Awake takes
 * the serial that breaks ties between canvases; OnEnable then enters the canvas in both the screen
 * hit testers and the UiSystem, and OnDisable takes it out of both. ScaleFactor feeds canvasSize
 * and UpdatePlacement, while effectiveRenderMode chooses between camera and overlay for the
 * placement, the pixel mapping and both order keys.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_hit_test.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Canvas::Awake() {
    EnsureRectTransform(gameObject());
    // Taken in Awake rather than OnEnable, so switching the canvas off and on keeps its place
    // among canvases of equal order.
    serial_ = world().Service<UiSystem>().NextCanvasSerial();
}

void Canvas::OnEnable() {
    if (registered_) return;
    registered_ = true;
    world().Service<ScreenHitTesters>().Add(this);
    world().Service<UiSystem>().Register(this);
    rectTransform().MarkLayoutDirty();
}

void Canvas::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    world().Service<ScreenHitTesters>().Remove(this);
    world().Service<UiSystem>().Unregister(this);
}

RectTransform& Canvas::rectTransform() {
    return EnsureRectTransform(gameObject());
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so a canvas does not count itself; a Canvas on an ancestor at any
    // depth makes this one nested.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Camera* Canvas::drawingCamera() const {
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* assigned = worldCamera.get()) return assigned;
    return Camera::main(world());
}

CanvasRenderMode Canvas::effectiveRenderMode() const {
    if (renderMode == CanvasRenderMode::ScreenSpaceCamera && !drawingCamera())
        return CanvasRenderMode::ScreenSpaceOverlay;
    return renderMode;
}

float Canvas::ScaleFactor() const {
    if (renderMode == CanvasRenderMode::WorldSpace) return 1;
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor.get() : 1;
    Vec2 screen = world().Service<Screen>().size();
    Vec2 reference = referenceResolution;
    if (!(reference.x > 0 && reference.y > 0)) return 1;
    float byWidth = screen.x / reference.x;
    float byHeight = screen.y / reference.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blended in log space, so matching halfway between a wider and a taller screen is symmetric.
    float blend = Lerp(std::log2(byWidth), std::log2(byHeight), Clamp01(matchWidthOrHeight));
    // Ratios 2 and 1 blended halfway have logs 1 and 0, which gives 2^0.5, about 1.41, where a
    // plain average would give 1.5.
    return std::exp2(blend);
}

Vec2 Canvas::canvasSize() const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        auto* rt = gameObject().GetComponent<RectTransform>();
        return rt ? rt->sizeDelta() : Vec2{};
    }
    // A 1080x1920 screen at a scale factor of 2 is 540x960 canvas units.
    return world().Service<Screen>().size() / ScaleFactor();
}

void Canvas::UpdatePlacement() {
    if (!drivesPlacement() || !isRootCanvas()) return;
    RectTransform& rt = rectTransform();
    // With the pivot in the middle, the position set below is the centre of the canvas.
    if (rt.pivot() != Vec2{0.5f, 0.5f}) rt.SetPivot({0.5f, 0.5f});

    Vec3 position;
    float unitsPerCanvasUnit = ScaleFactor();
    if (effectiveRenderMode() == CanvasRenderMode::ScreenSpaceCamera) {
        // Not null here: without a camera effectiveRenderMode would have answered overlay.
        Camera& camera = *drawingCamera();
        Vec3 eye = camera.transform().position();
        position = {eye.x, eye.y, eye.z + planeDistance};
        // Pixels per canvas unit times world units per pixel leaves world units per canvas unit: 2
        // * 0.01 = 0.02.
        unitsPerCanvasUnit *= camera.worldPerPixel();
    } else {
        position = {world().Service<Screen>().size() / 2, 0};
    }
    Transform& t = transform();
    t.SetPosition(position);
    t.SetRotationZ(0);
    // The parent's world scale is divided out, so the canvas covers the screen wherever it hangs:
    // 3 wanted under a parent scale of 2 gives a local scale of 1.5. A parent scale of 0 leaves
    // the value undivided.
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3::One();
    auto divide = [](float v, float by) { return by == 0 ? v : v / by; };
    t.SetLocalScale({divide(unitsPerCanvasUnit, parentScale.x), divide(unitsPerCanvasUnit, parentScale.y),
                     divide(1, parentScale.z)});
}

Affine CameraWorldToScreen(const Camera& camera) {
    Rect view = camera.worldRect();
    Vec2 screen = camera.world().Service<Screen>().size();
    Affine map;
    // The view's own x and y land on pixel 0. A view 10 wide starting at x = -5 on a 500 pixel
    // screen gives a scale of 50 and an offset of 250, so world 0 lands on pixel 250. A view of no
    // width or height keeps a scale of 1.
    map.a = view.width != 0 ? screen.x / view.width : 1;
    map.d = view.height != 0 ? screen.y / view.height : 1;
    map.tx = -view.x * map.a;
    map.ty = -view.y * map.d;
    return map;
}

Affine WorldToScreenFor(const Canvas* canvas, World& world) {
    Camera* camera = nullptr;
    if (canvas) {
        if (canvas->effectiveRenderMode() == CanvasRenderMode::ScreenSpaceOverlay) return {};
        camera = canvas->drawingCamera();
    } else {
        camera = Camera::main(world);
    }
    return camera ? CameraWorldToScreen(*camera) : Affine{};
}

Affine Canvas::worldToScreen() const {
    return WorldToScreenFor(this, world());
}

std::int64_t Canvas::drawKey() const {
    bool overlay = effectiveRenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
    std::int64_t layer =
        overlay ? 0 : std::max(world().Service<SortingLayers>().IndexOf(sortingLayerName), 0);
    // Moved to 0..65535 to fill the 16 bits between serial and layer; a negative order would
    // otherwise set the sign and layer bits. Order 0 is stored as 32768.
    std::int64_t order = std::clamp<int>(sortingOrder, -32768, 32767) + 32768;
    std::int64_t made = static_cast<std::int64_t>(std::min<std::uint64_t>(serial_, 0xFFFFFF));
    return (static_cast<std::int64_t>(overlay) << 62) | (layer << 40) | (order << 24) | made;
}

int Canvas::hitOrder() const {
    // The same order squeezed into an int: 32 layers, orders within ±4095, 4096 canvases made.
    bool overlay = effectiveRenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
    int layer = overlay ? 0 : std::clamp(world().Service<SortingLayers>().IndexOf(sortingLayerName), 0, 31);
    int order = std::clamp<int>(sortingOrder, -4096, 4095) + 4096;
    int made = static_cast<int>(std::min<std::uint64_t>(serial_, 4095));
    // The fields do not overlap, and bit 30 is the highest one used, so the result stays
    // non-negative.
    return (static_cast<int>(overlay) << 30) | (layer << 25) | (order << 12) | made;
}

GameObject* Canvas::HitTest(Vec2 screenPoint) {
    // A nested canvas registers as a hit tester too, but answers null here.
    if (!isActiveAndEnabled() || destroyRequested() || !isRootCanvas()) return nullptr;
    return HitTestCanvas(*this, screenPoint);
}

}  // namespace engine
