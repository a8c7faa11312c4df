/*
 * Sizes the parking grid to the rows that are switched on and replays the pop-in of the spots. The
 * vertical check counts active rows and sets the rect's size from that; the horizontal check
 * counts the visible spots of each row, picks the row's scale from the count, pops the spots and
 * has the layout group place them again. Both work from parkingSpotRows and neither calls the
 * other. The vertical check does nothing until OnAwake has stored the rect.
 */
#include "game/playfield/parking_spots_grid.h"

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

constexpr int kSpotsPerRow = 3;
constexpr float kGridWidth = 3.5f;
constexpr float kPartRowScale = 1.0f;
constexpr float kPopSeconds = 0.25f;

// Pops the row's first three spots in from nothing to `scale`.
void PopIn(engine::Transform& row, float scale) {
    for (int i = 0; i < kSpotsPerRow && i < row.childCount(); ++i) {
        engine::Transform& spot = *row.GetChild(i);
        // Zeroed on every call, so a spot already at its full size also grows from nothing again.
        spot.SetLocalScale({0, 0, 0});
        engine::DOScale(spot, scale, kPopSeconds).SetEase(engine::Ease::OutBounce);
    }
}

}  // namespace

void ParkingSpotsGrid::OnAwake() {
    rectTransform = gameObject().GetComponent<engine::RectTransform>();
}

void ParkingSpotsGrid::CheckVerticalTileCount() {
    int visibleRows = 0;
    for (const auto& row : parkingSpotRows)
        if (row && row->activeSelf()) ++visibleRows;
    engine::RectTransform* rect = rectTransform.get();
    if (!rect) return;
    float rows = static_cast<float>(visibleRows);
    rect->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, kGridWidth);
    // Each row adds 0.9 to the height: three visible rows give 3 - 0.3 = 2.7, and none give 0.
    rect->SetSizeWithCurrentAnchors(engine::Axis::Vertical, rows - rows / 10.0f);
}

int ParkingSpotsGrid::GetActiveChildCountRow(int row) const {
    if (row < 0 || row >= static_cast<int>(parkingSpotRows.size()) || !parkingSpotRows[row]) return 0;
    engine::Transform& rowTransform = parkingSpotRows[row]->transform();
    int visible = 0;
    for (int i = 0; i < kSpotsPerRow && i < rowTransform.childCount(); ++i)
        if (rowTransform.GetChild(i)->gameObject().activeSelf()) ++visible;
    return visible;
}

void ParkingSpotsGrid::CheckHorizontalTileCount() {
    for (size_t i = 0; i < parkingSpotRows.size(); ++i) {
        engine::GameObject* row = parkingSpotRows[i].get();
        if (!row) continue;
        int visible = GetActiveChildCountRow(static_cast<int>(i));
        // Compares the visible spots with all the row's children: three of three make it full and
        // give 0.75, two of three give 1, and none of three skip the row.
        bool full = row->transform().childCount() == visible;
        if (!full && visible < 1) continue;
        PopIn(row->transform(), full ? ParkingSpotsGrid::kFullRowScale : kPartRowScale);
        // Toggling the width control makes the row lay its spots out anew.
        if (auto* layout = row->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) {
            layout->childControlWidth = false;
            layout->childControlWidth = true;
        }
    }
}

}  // namespace game
