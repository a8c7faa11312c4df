/*
 * Checks that the digest of a frame's draw lists is the same for equal input and moves with each
 * of a set of single edits. The cases build the same small frame afresh, a sprite and a trail in
 * the world list and a text in the overlay, and compare the 64-bit results. One background and
 * field size serve as the base, and the last checks vary those two instead of the list.
 */
#include "app/render/draw_fingerprint.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/draw_item.h"

namespace {

using engine::DrawItem;
using engine::DrawList;

DrawList OneOfEach() {
    DrawList list;
    DrawItem sprite;
    sprite.sprite = "car_iso_0";
    sprite.rect = {-0.5f, -0.5f, 1, 1};
    list.world.push_back(sprite);
    DrawItem text;
    text.kind = engine::DrawKind::Text;
    text.text = "1,000";
    list.overlay.push_back(text);
    DrawItem trail;
    trail.kind = engine::DrawKind::Trail;
    // The count must agree with the list's shared trailVertices, which get two points below.
    trail.trailVertexCount = 2;
    list.world.push_back(trail);
    list.trailVertices = {{{0, 0, 0}, 0.2f, {1, 1, 1, 1}}, {{1, 0, 0}, 0.2f, {1, 1, 1, 1}}};
    return list;
}

std::uint64_t Of(const DrawList& list) {
    return app::Fingerprint(list, {0, 0.5f, 0, 1}, 540, 960);
}

TEST(DrawFingerprint, TheSameFrameGivesTheSameDigest) {
    EXPECT_EQ(Of(OneOfEach()), Of(OneOfEach()));
}

TEST(DrawFingerprint, AnythingThatShowsChangesTheDigest) {
    const std::pair<const char*, std::function<void(DrawList&)>> changes[] = {
        {"picture", [](DrawList& l) { l.world[0].sprite = "car_iso_1"; }},
        {"position", [](DrawList& l) { l.world[0].transform.tx += 0.01f; }},
        {"colour", [](DrawList& l) { l.world[0].color.a = 0.9f; }},
        {"flip", [](DrawList& l) { l.world[0].flipX = true; }},
        {"part of the picture", [](DrawList& l) { l.world[0].uv.width = 0.5f; }},
        {"text", [](DrawList& l) { l.overlay[0].text = "1,001"; }},
        {"font size", [](DrawList& l) { l.overlay[0].textStyle.fontSize = 15; }},
        {"trail point", [](DrawList& l) { l.trailVertices[1].position.y = 0.1f; }},
        {"one more item", [](DrawList& l) { l.overlay.push_back(l.overlay[0]); }},
        {"an item moved between lists",
         [](DrawList& l) {
             // The copy has to come before the erase, after which world[0] is the trail. The total
             // stays at three items, so a digest that ignored which list an item is in could miss
             // this.
             l.overlay.push_back(l.world[0]);
             l.world.erase(l.world.begin());
         }},
    };
    std::uint64_t base = Of(OneOfEach());
    for (const auto& [what, change] : changes) {
        // A fresh list on each pass keeps the edits apart, so each is measured alone against the
        // base.
        DrawList list = OneOfEach();
        change(list);
        EXPECT_NE(Of(list), base) << what;
    }
    EXPECT_NE(app::Fingerprint(OneOfEach(), {0, 0.5f, 0, 1}, 541, 960), base) << "field size";
    EXPECT_NE(app::Fingerprint(OneOfEach(), {0, 0.6f, 0, 1}, 540, 960), base) << "background";
}

}  // namespace
