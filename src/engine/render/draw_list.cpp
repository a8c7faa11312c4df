/*
 * Gathers a world's visible renderers and UI into one frame's draw list, then sorts it.
 * CollectDrawList runs the UI layout, lets the collector walk each object tree, appends the UI
 * items and sorts the world and overlay lists separately. One sequence counter is passed by
 * reference through both collection steps, so collection order can settle ties in the sort. Trail
 * items refer to a shared vertex array by index, so sorting the items leaves their vertices valid.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_draw.h"

namespace engine {
namespace {

// Holds references to the caller's list and counter, so it must not outlive either.
class Collector {
  public:
    Collector(World& world, DrawList& list, int& sequence)
        : layers_(world.Service<SortingLayers>()), list_(list), sequence_(sequence) {}

    void Visit(GameObject& object) {
        // Returning here skips the children as well, so an inactive parent hides its whole
        // subtree.
        if (!object.activeInHierarchy() || object.destroyRequested() || HidesWorldRenderers(object)) return;
        for (auto& component : object.components()) {
            if (!component->enabled() || component->destroyRequested()) continue;
            if (auto* sprite = ComponentAs<SpriteRenderer>(component.get()))
                AddSprite(*sprite);
            else if (auto* trail = ComponentAs<TrailRenderer>(component.get()))
                AddTrail(*trail);
            else if (auto* particles = ComponentAs<ParticleSystem>(component.get()))
                AddParticles(*particles);
        }
        std::vector<Transform*> children = object.transform().children();
        // Children come after the object's own components, so at equal sorting and depth they draw
        // over their parent.
        for (Transform* child : children) Visit(child->gameObject());
    }

  private:
    DrawItem Start(DrawKind kind, const Renderer& renderer) {
        DrawItem item;
        item.kind = kind;
        item.source = &renderer;
        item.sortingLayer = layers_.Resolve(renderer.sortingLayerName);
        item.sortingOrder = renderer.sortingOrder;
        return item;
    }
    void Add(DrawItem item) {
        // std::sort does not keep equal items in order, so this number is what makes ties
        // repeatable.
        item.sequence = sequence_++;
        list_.world.push_back(std::move(item));
    }

    void AddSprite(const SpriteRenderer& sprite) {
        if (!sprite.IsVisible()) return;
        DrawItem item = Start(DrawKind::Sprite, sprite);
        item.sprite = sprite.sprite();
        item.transform = sprite.transform().localToWorld();
        item.rect = sprite.LocalRect();
        item.color = sprite.color();
        item.flipX = sprite.flipX;
        item.flipY = sprite.flipY;
        item.mode = sprite.drawMode;
        item.border = sprite.sliceBorder;
        item.pixelsPerUnit = sprite.pixelsPerUnit;
        item.depth = sprite.transform().position().z;
        Add(std::move(item));
    }

    void AddTrail(const TrailRenderer& trail) {
        std::vector<TrailVertex>& vertices = list_.trailVertices;
        // Kept as an index because the pushes below may move the vector's storage.
        int first = static_cast<int>(vertices.size());
        for (const TrailRenderer::Point& p : trail.points())
            vertices.push_back({p.position, trail.WidthAt(p.age), trail.ColorAt(p.age)});
        // While emitting, the ribbon runs on to the object itself.
        if (trail.emitting && trail.time > 0) {
            Vec3 head = trail.transform().position();
            // A last point already at the head would only add a zero-length piece.
            if (trail.points().empty() || trail.points().back().position != head)
                vertices.push_back({head, trail.WidthAt(0), trail.ColorAt(0)});
        }
        int count = static_cast<int>(vertices.size()) - first;
        // One point makes no strip. Going back to the old size removes it, so the shared array
        // keeps no vertices without an item.
        if (count < 2) {
            vertices.resize(static_cast<size_t>(first));
            return;
        }
        DrawItem item = Start(DrawKind::Trail, trail);
        item.sprite = trail.sprite;
        item.color = trail.startColor;
        item.firstTrailVertex = first;
        item.trailVertexCount = count;
        std::vector<Vec2> flat;
        // The box surrounds the points themselves and leaves out the strip's width. The vertices
        // are already in world units, so the item's transform is not set.
        for (int i = first; i < first + count; ++i)
            flat.push_back(vertices[static_cast<size_t>(i)].position.xy());
        item.rect = BoundsOf(flat.data(), count);
        // Depth comes from the newest vertex, so the whole trail sorts at the z of its leading
        // end.
        item.depth = vertices.back().position.z;
        Add(std::move(item));
    }

    void AddParticles(const ParticleSystem& system) {
        if (system.particles().empty()) return;
        // Local particles follow the system's transform when drawn; world-space ones hold world
        // positions already and take the default transform.
        Affine space =
            system.simulationSpace == SimulationSpace::Local ? system.transform().localToWorld() : Affine{};
        for (const Particle& p : system.particles()) {
            float size = system.SizeOf(p);
            Color color = system.ColorOf(p);
            if (size <= 0 || color.a <= 0) continue;
            DrawItem item = Start(DrawKind::Particle, system);
            item.sprite = system.sprite;
            item.transform = space * Affine::Compose(p.position, p.rotation, Vec3::One());
            // Centred on the particle, so rotation turns it about its middle: size 2 gives {-1,
            // -1, 2, 2}.
            item.rect = {-size / 2, -size / 2, size, size};
            item.color = color;
            item.depth = item.transform.tz;
            Add(std::move(item));
        }
    }

    SortingLayers& layers_;
    DrawList& list_;
    int& sequence_;
};

}  // namespace

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // Higher z goes first: an item at depth 5 is drawn before one at depth 1, which then covers
    // it.
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
}

bool OverlayDrawsBefore(const DrawItem& a, const DrawItem& b) {
    // Layer and depth play no part on the overlay.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.sequence < b.sequence;
}

void AppendWorldRenderers(World& world, DrawList& list, int& sequence) {
    Collector collector(world, list, sequence);
    // Roots first, in creation order; Visit walks each tree.
    std::vector<GameObject*> roots;
    for (auto& object : world.objects())
        if (!object->transform().parent()) roots.push_back(object.get());
    for (GameObject* root : roots) collector.Visit(*root);
}

DrawList CollectDrawList(World& world) {
    DrawList list;
    int sequence = 0;
    // Layout first: it places objects that world renderers may sit on. At equal sorting the world
    // renderers go first, so a canvas at the sprites' layer and order draws over them.
    LayoutUi(world);
    AppendWorldRenderers(world, list, sequence);
    AppendUiDrawItems(world, list, sequence);
    std::sort(list.world.begin(), list.world.end(), DrawsBefore);
    std::sort(list.overlay.begin(), list.overlay.end(), OverlayDrawsBefore);
    return list;
}

}  // namespace engine
