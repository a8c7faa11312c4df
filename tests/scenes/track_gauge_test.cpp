// The arrow gauge and the full-track sign as the track builder lays them out: the sign stays on
// the infield, upright and at its size, at every number of places, on the shipped track and on a
// different one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/track_limit_indicator.h"
#include "scenes/area_data.h"
#include "support/playfield_fixture.h"

namespace {

using engine::Vec2;
using testing_support::Playfield;

bool InsideLoop(const std::vector<Vec2>& loop, Vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        Vec2 a = loop[i], b = loop[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

float DistanceToLoop(const std::vector<Vec2>& loop, Vec2 p) {
    float best = 1e9f;
    for (size_t i = 0; i < loop.size(); ++i) {
        Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
        Vec2 ab = b - a;
        float t = std::clamp(Vec2::Dot(p - a, ab) / Vec2::Dot(ab, ab), 0.0f, 1.0f);
        best = std::min(best, Vec2::Distance(p, a + ab * t));
    }
    return best;
}

// The sign's outline as drawn, grown about its middle by `grow` (its pop), in world units.
std::vector<Vec2> Outline(engine::GameObject& sign, float grow) {
    engine::Vec3 corners[4];
    sign.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    Vec2 middle = (corners[0].xy() + corners[2].xy()) * 0.5f;
    std::vector<Vec2> points;
    for (int i = 0; i < 4; ++i) {
        Vec2 corner = middle + (corners[i].xy() - middle) * grow;
        Vec2 next = middle + (corners[(i + 1) % 4].xy() - middle) * grow;
        points.push_back(corner);
        points.push_back((corner + next) * 0.5f);
    }
    return points;
}

// Grows the track a place at a time and checks the sign at each size; gives how far it climbed
// from two places (where it first shows) to the most.
float ExpectSignOnTheInfieldAtEverySize(Playfield& field) {
    const scenes::TrackData& track = field.area().track;
    engine::GameObject& sign = field.indicator->bonusEarningsSign->gameObject();
    float lowest = 0, highest = 0;
    for (int places = 1; places <= game::RaceController::kMaxPlaces; ++places) {
        field.race->SetMaxCarsOnTrack(places);
        field.loop.Seconds(0.5);  // its pop is over
        EXPECT_FLOAT_EQ(sign.transform().rotationZ(), 0.0f) << places << " places";
        engine::Vec3 corners[4];
        sign.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        EXPECT_NEAR(corners[1].x - corners[0].x, 1.28f, 1e-3f) << "its size, at " << places << " places";
        EXPECT_NEAR(corners[3].y - corners[0].y, 0.896f, 1e-3f) << "its size, at " << places << " places";
        // At rest and at the height of its pop, the sign is inside the loop and off the band.
        for (float grow : {1.0f, 1.2f}) {
            for (Vec2 p : Outline(sign, grow)) {
                EXPECT_TRUE(InsideLoop(track.racePoints, p))
                    << places << " places, (" << p.x << ", " << p.y << ")";
                EXPECT_GE(DistanceToLoop(track.racePoints, p), track.lineWidth / 2)
                    << places << " places, (" << p.x << ", " << p.y << ") is on the track";
            }
        }
        float y = sign.transform().position().y;
        if (places == 2) lowest = y;
        highest = y;
    }
    return highest - lowest;
}

std::vector<Vec2> Corners(engine::GameObject& object) {
    engine::Vec3 corners[4];
    object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return {corners[0].xy(), corners[1].xy(), corners[2].xy(), corners[3].xy()};
}

TEST(TrackGauge, TheShippedGaugeAndItsCountStayOnScreenBesideTheTrackAtEveryNumberOfPlaces) {
    scenes::AreaLoadResult shipped = scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "main.json");
    Playfield field(shipped.area);
    const scenes::TrackData& track = field.area().track;
    float halfHeight = field.area().cameraSize, halfWidth = halfHeight * 540 / 960;
    engine::GameObject& column = *field.race->trackLimitUI;
    for (int places = 1; places <= game::RaceController::kMaxPlaces; ++places) {
        field.race->SetMaxCarsOnTrack(places);
        field.loop.Seconds(0.5);
        std::vector<engine::GameObject*> pieces{
            &column.transform().Find("PlacesCount/Back")->gameObject(),
            &column.transform().Find("PlacesCount/OnTrack")->gameObject()};
        for (const auto& arrow : field.indicator->arrows)
            if (arrow->gameObject().activeSelf()) pieces.push_back(&arrow->gameObject());
        for (engine::GameObject* piece : pieces) {
            for (Vec2 p : Corners(*piece)) {
                EXPECT_LE(std::fabs(p.x), halfWidth) << piece->name() << " at " << places << " places";
                EXPECT_LE(std::fabs(p.y), halfHeight) << piece->name() << " at " << places << " places";
                EXPECT_FALSE(InsideLoop(track.racePoints, p))
                    << piece->name() << " at " << places << " places";
                EXPECT_GE(DistanceToLoop(track.racePoints, p), track.lineWidth / 2)
                    << piece->name() << " at " << places << " places is on the track";
            }
        }
    }
}

TEST(TrackGauge, TheSignStaysOnTheInfieldOfTheShippedTrackAtEveryNumberOfPlaces) {
    scenes::AreaLoadResult shipped = scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "main.json");
    ASSERT_TRUE(shipped.problems.empty());
    Playfield field(shipped.area);
    EXPECT_GT(ExpectSignOnTheInfieldAtEverySize(field), 0.8f) << "room for most of the climb";
}

// A small oval of eight points, narrower above and below than the shipped stadium.
TEST(TrackGauge, TheSignStaysOnTheInfieldOfAnOvalTrackAtEveryNumberOfPlaces) {
    Playfield field;
    EXPECT_GT(ExpectSignOnTheInfieldAtEverySize(field), 0.0f) << "squeezed, but still climbing";
}

std::string TextOf(engine::GameObject& object) {
    return object.GetComponentInChildren<engine::Text>(true)->text();
}

TEST(TrackGauge, TheSignSaysTheBonusTheAreaPays) {
    struct Case {
        float percent;
        const char* full;
        const char* notFull;
    };
    for (Case c : {Case{10, "+10%", "Fill for +10%"}, Case{12.5f, "+12.5%", "Fill for +12.5%"},
                   Case{25, "+25%", "Fill for +25%"}}) {
        scenes::AreaData area = testing_support::TestArea();
        area.economy.earningsPercentageIncrease = c.percent;
        Playfield field(area);
        EXPECT_EQ(TextOf(*field.indicator->fullTrackObject), c.full);
        EXPECT_EQ(TextOf(*field.indicator->noFullTrackObject), c.notFull);
    }
}

}  // namespace
