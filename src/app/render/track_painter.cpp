/*
 * Gives each track source in the world a painted picture and refits its sprite renderer to it.
 * Update compares a source with what painted_ remembers under its sprite name, then skips it, only
 * refits it, or paints, stores and registers a new picture. Sources that share a sprite name
 * therefore share one record and one texture.
 */
#include "app/render/track_painter.h"

#include <algorithm>

#include "app/art/track_art.h"
#include "app/render/sprite_textures.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "scenes/track_art_source.h"

namespace app {

float TrackPainter::PixelsPerUnit(engine::World& world) {
    constexpr float kDefault = 100;
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera || camera->orthographicSize <= 0) return kDefault;
    // orthographicSize is half the visible height, hence the doubling. If the reference height
    // were 1000, a size of 5 would show 100 pixels per unit and paint at 200.
    float onScreen = static_cast<float>(engine::Screen::kReferenceHeight) / (2 * camera->orthographicSize);
    return std::clamp(2 * onScreen, 10.0f, 400.0f);
}

void TrackPainter::Fit(scenes::TrackArtSource& source, const Painted& painted) {
    auto* renderer = source.gameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    renderer->SetSprite(source.sprite);
    renderer->size = painted.worldSize;
    // Puts the pivot at the top-left corner, matching the origin the object is moved to; its z is
    // kept.
    renderer->pivot = {0, 1};
    engine::Transform& t = source.transform();
    t.SetPosition({painted.origin.x, painted.origin.y, t.position().z});
}

int TrackPainter::Update(engine::World& world, SpriteTextures& textures) {
    int count = 0;
    for (scenes::TrackArtSource* source : world.FindObjectsOfType<scenes::TrackArtSource>()) {
        auto* renderer = source->gameObject().GetComponent<engine::SpriteRenderer>();
        if (!renderer || source->sprite.empty()) continue;
        bool fitted = renderer->sprite() == source->sprite && textures.Has(source->sprite);
        auto known = painted_.find(source->sprite);
        // A loop that could not be painted is left alone until its points change, so the warning
        // is not repeated every update.
        if (known != painted_.end() && known->second.failed && known->second.loop == source->loop) continue;
        // The texture must still be there as well: if the store has lost it, the track is painted
        // again. The camera's scale is not compared, so zooming alone does not repaint.
        bool sameShape = known != painted_.end() && known->second.loop == source->loop &&
                         known->second.width == source->width && known->second.asphalt == source->asphalt &&
                         known->second.kerb == source->kerb && known->second.kerbAlt == source->kerbAlt &&
                         textures.Has(source->sprite);
        if (fitted && sameShape) continue;
        if (sameShape) {  // the same track again (the scene was reloaded): only the fitting is new
            Fit(*source, known->second);
            continue;
        }
        float ppu = PixelsPerUnit(world);
        art::TrackStyle style;
        style.width = source->width;
        style.asphalt = source->asphalt;
        style.kerbRed = source->kerb;
        style.kerbWhite = source->kerbAlt;
        art::TrackImage track = art::PaintTrackCached(source->loop, ppu, style, textures.cache());
        if (track.image.empty()) {
            engine::Log::Warning("carmerge: the track of \"" + source->gameObject().name() +
                                 "\" has fewer than three race points; it is not painted");
            Painted failed;
            failed.loop = source->loop;
            failed.failed = true;
            painted_[source->sprite] = std::move(failed);
            continue;
        }
        textures.Put(source->sprite, track.image);
        Painted p;
        p.loop = source->loop;
        p.width = source->width;
        p.asphalt = source->asphalt;
        p.kerb = source->kerb;
        p.kerbAlt = source->kerbAlt;
        p.pixelsPerUnit = track.pixelsPerUnit;
        p.origin = {track.originX, track.originY};
        // Uses the scale the painter reports back, not the one asked for: 2000 pixels at 200 per
        // unit make 10 world units.
        p.worldSize = {static_cast<float>(track.image.width()) / track.pixelsPerUnit,
                       static_cast<float>(track.image.height()) / track.pixelsPerUnit};
        world.Service<engine::SpriteCatalog>().Register(
            source->sprite,
            {static_cast<float>(track.image.width()), static_cast<float>(track.image.height())});
        // Has to come before p is moved into painted_.
        Fit(*source, p);
        painted_[source->sprite] = std::move(p);
        ++count;
    }
    return count;
}

}  // namespace app
