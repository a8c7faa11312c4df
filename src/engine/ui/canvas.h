#pragma once
// The root of a UI tree. A screen-space canvas covers the screen: it scales its units to pixels
// like a canvas scaler (a reference resolution matched by width, height or a mix) and places
// itself over the screen each frame, in front of the world (overlay) or in the world just in front
// of the camera, sorted with the sprites (camera). A world-space canvas is placed by its own
// Transform, one canvas unit to one local unit (notices over the play field, buttons on spots).
// While enabled it is one of the world's screen hit testers, so the UI takes the pointer first.
#include <cstdint>
#include <string>

#include "engine/core/change_count.h"
#include "engine/core/math.h"
#include "engine/input/pointer_event.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

class Camera;
class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode {
    MatchWidthOrHeight,  // blend of the width and height ratios by matchWidthOrHeight (0 width, 1 height)
    Expand,              // the smaller ratio: the whole reference area stays on screen
    Shrink,              // the larger ratio: the reference area fills the screen
};

class Canvas : public Component, public ScreenHitTester {
  public:
    LayoutField<CanvasRenderMode> renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;                // ScreenSpaceCamera: null means the main camera
    LayoutField<float> planeDistance = 10;  // ScreenSpaceCamera: how far in front of the camera, along z

    // Camera and world-space canvases sort with the sprites; overlay canvases only among themselves.
    Watched<std::string> sortingLayerName = std::string(SortingLayers::kDefault);
    Watched<int> sortingOrder = 0;

    // Screen-space scaling.
    LayoutField<CanvasScaleMode> scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    LayoutField<float> scaleFactor = 1;  // ConstantPixelSize: pixels per canvas unit
    LayoutField<Vec2> referenceResolution = Vec2{540, 960};
    LayoutField<ScreenMatchMode> screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    LayoutField<float> matchWidthOrHeight = 0;

    // Screen-space camera without any camera behaves as an overlay, as it has nowhere else to be.
    CanvasRenderMode effectiveRenderMode() const;
    bool drivesPlacement() const { return renderMode != CanvasRenderMode::WorldSpace; }
    // Pixels per canvas unit on a screen-space canvas (1 on a world-space one).
    float ScaleFactor() const;
    // The canvas's size in its own units.
    Vec2 canvasSize() const;
    // Not inside another canvas; only root canvases draw and take the pointer.
    bool isRootCanvas() const;
    RectTransform& rectTransform();
    // The camera it is drawn through: null for an overlay.
    Camera* drawingCamera() const;

    // Puts a screen-space canvas over the screen as it is now.
    void UpdatePlacement();
    // From the canvas's world (screen pixels on an overlay) to screen pixels.
    Affine worldToScreen() const;

    // Drawing order among canvases: overlay above the rest, then sorting layer, order, and the one
    // made later on top.
    std::int64_t drawKey() const;
    std::uint64_t serial() const { return serial_; }

    // ScreenHitTester.
    GameObject* HitTest(Vec2 screenPoint) override;
    int hitOrder() const override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::uint64_t serial_ = 0;
    bool registered_ = false;
};

// World (or canvas-world) to screen pixels for what lies under `canvas`: identity on an overlay,
// through its camera otherwise; outside any canvas, through the main camera.
Affine WorldToScreenFor(const Canvas* canvas, World& world);
// The orthographic camera's world-to-pixel map.
Affine CameraWorldToScreen(const Camera& camera);

}  // namespace engine
