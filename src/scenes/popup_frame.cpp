/*
 * Supplies the common frame of the popups and their buttons, so that they share sizes, pictures
 * and opening motion. MakePopupFrame nests a window in a panel in a canvas and returns the
 * pointers; the caller then adds its controller and content. The panel's fade and the window's
 * growth carry the same animation id and length, so they can play as one. Neither the close button
 * nor a popup button has an action of its own: the caller adds a listener.
 */
#include "scenes/popup_frame.h"

#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "scenes/builder_kit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

struct FrameLayout {
    Vec2 referenceResolution{540, 960};
    Color dim{0.02f, 0.03f, 0.08f, 0.62f};
    float openSeconds = 0.22f;
    float windowStartScale = 0.8f;  // the window pops in from this size
    float titleHeight = 64;
    float titleFont = 34;
    Vec2 closeSize{64, 64};
    // Half of the 64-unit button is 32, so with its centre 14 inside the corner it sticks out 18
    // units past the window's edges.
    Vec2 closeInset{-14, -14};  // the close button's centre from the window's top right corner
    float iconOfButton = 0.7f;
    float buttonFont = 28;
    float buttonInset = 14;  // the label keeps this far from the face's ends
    // In picture pixels, two to a canvas unit: the window's corners come out 32 units wide and a
    // button's, from 44 pixels, 22.
    float panelSlice = 64;   // as the pictures are painted
    float buttonSlice = 44;
};
constexpr FrameLayout kLayout{};

// With the anchors in opposite corners the size is counted as a difference from the parent's, so
// zero position and zero size make the rectangle match the parent at any screen size.
void Stretch(GameObject& object) {
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({});
    rect.SetSizeDelta({});
}

}  // namespace

void SliceImage(engine::Image& image, float slicePixels) {
    // A sliced picture has to take the shape of its rectangle; keeping its proportions would leave
    // part of the window or button bare.
    image.preserveAspect = false;
    image.type = engine::ImageType::Sliced;
    image.sliceBorder = engine::SliceBorder{slicePixels, slicePixels, slicePixels, slicePixels};
    // Matches pictures painted at double size; at 1 the corners would come out twice as large.
    image.pixelsPerUnit = 2;
}

PopupFrame MakePopupFrame(engine::World& world, const std::string& name, const std::string& animationId,
                          const PopupLook& look) {
    PopupFrame frame;
    frame.canvas = engine::CreateCanvas(world, name);
    auto* canvas = frame.canvas->GetComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas->referenceResolution = kLayout.referenceResolution;
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingLayerName = kLayerPopup;

    frame.panel = MakeUi(world, "Panel", &frame.canvas->transform(), {});
    // Replaces the default placement from MakeUi, so that the dimming reaches every edge of the
    // screen.
    Stretch(*frame.panel);
    auto* dim = AddImage(*frame.panel, "", kLayout.dim);
    dim->preserveAspect = false;
    // Starts invisible, and since the window is a child of the panel, this one alpha fades the
    // window in as well.
    frame.panel->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    AddAnimation(
        *frame.panel, animationId,
        engine::recipe::FadeTo<engine::CanvasGroup>(1, kLayout.openSeconds, {.ease = engine::Ease::OutQuad}));

    frame.window = MakeUi(world, "Window", &frame.panel->transform(),
                          {{0.5f, 0.5f}, {0, look.windowY}, look.windowSize});
    SliceImage(*AddImage(*frame.window, "panel"), kLayout.panelSlice);
    // A window 440 wide opens at 352 and grows to full size; OutBack carries it slightly past that
    // before it settles.
    frame.window->transform().SetLocalScale({kLayout.windowStartScale, kLayout.windowStartScale, 1});
    AddAnimation(*frame.window, animationId,
                 engine::recipe::ScaleTo({1, 1, 1}, kLayout.openSeconds, {.ease = engine::Ease::OutBack}));

    // Reads the first character, so the title may be empty but must not be null. For an empty one
    // frame.title stays null.
    if (*look.title) {
        GameObject* title = MakeUi(
            world, "Title", &frame.window->transform(),
            {{0.5f, 1}, {0, -kLayout.titleHeight * 0.75f}, {look.windowSize.x - 120, kLayout.titleHeight}});
        frame.title = AddLabel(*title, look.title, kLayout.titleFont, TextAnchor::MiddleCenter, kInk);
        // A title is one line: a longer translation shrinks rather than wrap into the content below.
        frame.title->style.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    }

    if (look.closeButton) {
        frame.closeButton = MakeUi(world, "Close_Btn", &frame.window->transform(),
                                   {{1, 1}, kLayout.closeInset, kLayout.closeSize});
        AddImage(*frame.closeButton, "icon_close");
        AddButton(*frame.closeButton, {});
    }
    return frame;
}

// `position` is the button's centre measured from the parent's centre. An empty `icon` or `label`
// leaves that part out.
GameObject* MakePopupButton(engine::World& world, const std::string& name, GameObject& parent, Vec2 position,
                            Vec2 size, const std::string& picture, const std::string& icon,
                            const std::string& label) {
    GameObject* button = MakeUi(world, name, &parent.transform(), {{0.5f, 0.5f}, position, size});
    SliceImage(*AddImage(*button, picture), kLayout.buttonSlice);
    AddButton(*button, {});
    // The icon sits at the left end; the label takes the rest of the face.
    float iconSize = size.y * kLayout.iconOfButton;
    float labelLeft = kLayout.buttonInset;
    if (!icon.empty()) {
        // Follows the height: a button 76 high has its icon centred at 44.08 and 53.2 wide, so the
        // label starts at 44.08 + 26.6 + 2 = 72.68.
        float iconCentre = size.y * 0.58f;
        GameObject* iconObject =
            MakeUi(world, "Icon", &button->transform(), {{0, 0.5f}, {iconCentre, 3}, {iconSize, iconSize}});
        AddImage(*iconObject, icon)->raycastTarget = false;
        labelLeft = iconCentre + iconSize / 2 + 2;
    }
    if (!label.empty()) {
        // A button 220 by 76 without an icon gets a label from 14 to 206, centred on the face at
        // 110; with one it runs from 72.68 to 206. The button must be wide enough to leave this
        // span positive.
        float labelRight = size.x - kLayout.buttonInset;
        GameObject* text =
            MakeUi(world, "Label", &button->transform(),
                   {{0, 0.5f}, {(labelLeft + labelRight) / 2, 3}, {labelRight - labelLeft, size.y - 24}});
        // One line, as a title: "アップグレード" shrinks rather than leave its "ド" on a line of its own.
        AddLabel(*text, label, kLayout.buttonFont, TextAnchor::MiddleCenter, Color::White())
            ->style.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    }
    return button;
}

}  // namespace scenes
