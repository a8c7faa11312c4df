#include "scenes/track_builder.h"

#include <algorithm>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/playfield/race_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"
#include "scenes/track_art_source.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr engine::Color kStartLineTint{0.7f, 0.92f, 0.7f, 1};  // so that its pulse to white shows

// A line across the track. The art draws its band across a track going up; the bottom straight
// runs left to right, so the line is turned a quarter to face the way the cars drive.
GameObject* MakeTrackLine(engine::World& world, const std::string& name, const std::string& tag,
                          const LineData& line, engine::Transform* parent) {
    GameObject* object = MakeObject(world, name, parent, {line.position.x, line.position.y, 0});
    object->transform().SetLocalRotationZ(-90);
    AddSprite(*object, line.sprite, line.size, kLayerField, 2);
    // Turned -90°: local x is world -y and local y is world x.
    Vec2 drop = line.dropSize.x > 0 ? line.dropSize : line.size;
    Vec2 localSize = line.dropSize.x > 0 ? Vec2{drop.y, drop.x} : drop;
    Vec2 localOffset{-line.dropOffset.y, line.dropOffset.x};
    AddTrigger(*object, tag, localSize, localOffset);
    return object;
}

}  // namespace

void BuildTrack(AreaSceneContext& context) {
    engine::World& world = context.world;
    const TrackData& track = context.area.track;
    GameObject* root = MakeObject(world, "RaceTrack", nullptr);
    auto* race = root->AddComponent<game::RaceController>();
    race->maxCarsOnTrack = std::clamp(track.maxCarsOnTrack, 0, game::RaceController::kMaxPlaces);

    GameObject* surface = MakeObject(world, "TrackSurface", &root->transform());
    auto* art = surface->AddComponent<TrackArtSource>();
    art->loop = track.racePoints;
    art->width = track.lineWidth;
    art->asphalt = track.colours.asphalt;
    art->kerb = track.colours.kerb;
    art->kerbAlt = track.colours.kerbAlt;
    auto* surfaceSprite = AddSprite(*surface, "", {0, 0}, kLayerBackground, 0);
    surfaceSprite->pivot = {0, 1};  // the painter places the picture by its top-left corner

    for (size_t i = 0; i < track.racePoints.size(); ++i) {
        Vec2 p = track.racePoints[i];
        race->racePoints.emplace_back(
            MakeObject(world, "RacePoint" + std::to_string(i), &root->transform(), {p.x, p.y, 0}));
    }

    GameObject* start = MakeTrackLine(world, "StartLine", "Start", track.start, &root->transform());
    start->GetComponent<engine::SpriteRenderer>()->SetColor(kStartLineTint);
    AddAnimation(*start, "StartLine", PopRecipe(0.2f, 0.3f));

    GameObject* finish = MakeTrackLine(world, "FinishLine", "Finish", track.finish, &root->transform());
    AddAnimation(*finish, "Finish", PopRecipe(0.25f, 0.3f));
    AddBurst(world, "FinishParticles", &finish->transform(),
             {"confetti", {1, 1, 1, 1}, {1, 0.85f, 0.3f, 0}, 10, 2, 0.14f, 0.6f, 1});

    context.handles.race = race;
    context.handles.startLine = start;
    context.handles.finishLine = finish;
}

}  // namespace scenes
