// What the renderer is handed: every visible world renderer, in sorting order, whatever the camera.
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

// Sets up sprites, and in one test a trail, then checks the list that CollectDrawList makes from
// the world, without drawing or running a frame. Sprite gives the object and its picture the same
// name, so DrawnSprites can reduce the list to names in drawing order. An item earlier in the list
// is drawn earlier and is covered by later ones. The sorting layers are a service of the world,
// and SetUp fills them before each test.
class DrawListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A layer's index is its place in this list: Background 0, Default 1, Foreground 2, Drag
        // 3. Expected values below rely on these numbers.
        world.Service<SortingLayers>().SetLayers({"Background", "Default", "Foreground", "Drag"});
    }

    SpriteRenderer* Sprite(const std::string& name, const std::string& layer = "Default", int order = 0,
                           Vec3 position = {}, Transform* parent = nullptr) {
        GameObject* object = world.CreateObject(name, parent);
        // The position is local, so with a parent it counts from the parent.
        object->transform().SetLocalPosition(position);
        auto* sprite = object->AddComponent<SpriteRenderer>(name);
        sprite->sortingLayerName = layer;
        sprite->sortingOrder = order;
        return sprite;
    }

    std::vector<std::string> DrawnSprites() {
        std::vector<std::string> names;
        // The loop binds to a member of the returned list, which keeps the whole temporary list
        // alive until the loop ends.
        for (const DrawItem& item : CollectDrawList(world).world) names.push_back(item.sprite);
        return names;
    }

    World world;
};

TEST_F(DrawListTest, LayerComesBeforeOrderAndOrderBeforeCreation) {
    Sprite("car-drag", "Drag", -5);
    Sprite("car", "Foreground", 6);
    Sprite("spot", "Foreground", 4);
    Sprite("wrapping", "Foreground", 7);
    Sprite("ground", "Background", 100);
    Sprite("plain-a", "Default", 0);
    Sprite("plain-b", "Default", 0);
    // The layer outweighs any order: ground comes first despite its 100 and car-drag last despite
    // its -5. plain-a and plain-b tie on both and keep the order they were made in.
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"ground", "plain-a", "plain-b", "spot", "car",
                                                        "wrapping", "car-drag"}));
}

TEST_F(DrawListTest, AmongEqualsTheNearerObjectIsDrawnLaterThenHierarchyOrder) {
    // A car stands at z -0.1 in front of its spot at z 0, whatever was made first.
    Sprite("car", "Foreground", 5, {0, 0, -0.1f});
    Sprite("spot", "Foreground", 5, {0, 0, 0});
    GameObject& parent = Sprite("parent", "Foreground", 9)->gameObject();
    Sprite("after", "Foreground", 9);
    Sprite("child", "Foreground", 9, {}, &parent.transform());  // made last, drawn with its parent
    // The car's order equals the spot's, so depth decides and the nearer car covers it. The last
    // three also share their depth, so the hierarchy decides.
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"spot", "car", "parent", "child", "after"}));
}

TEST_F(DrawListTest, MovingALayerReordersWithoutTouchingSprites) {
    Sprite("a", "Background");
    Sprite("b", "Foreground");
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"a", "b"}));
    // Default is left out here and still ends up in the list, at the front. The sprites hold only
    // a layer name, so the new places take effect at the next collection.
    world.Service<SortingLayers>().SetLayers({"Foreground", "Background"});
    EXPECT_EQ(world.Service<SortingLayers>().names(),
              (std::vector<std::string>{"Default", "Foreground", "Background"}));
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(DrawListTest, UnknownLayerDrawsOnDefaultAndWarnsOnce) {
    testing_support::LogCapture log;
    Sprite("lost", "Nowhere");
    Sprite("background", "Background");
    Sprite("foreground", "Foreground");
    // Between the other two, because Default has index 1.
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"background", "lost", "foreground"}));
    // Collects again: a warning for each collection would raise the count to 2.
    DrawnSprites();
    EXPECT_EQ(log.Count("Sorting layer 'Nowhere' does not exist: drawing on 'Default'"), 1);
}

TEST_F(DrawListTest, OnlyVisibleSpritesAreCollected) {
    Sprite("shown");
    Sprite("inactive")->gameObject().SetActive(false);
    Sprite("disabled")->SetEnabled(false);
    Sprite("transparent")->SetColor(Color::White().WithAlpha(0));
    Sprite("")->gameObject().SetName("free spot");  // a spot with no car shows nothing
    GameObject* hiddenParent = world.CreateObject("hidden parent");
    Sprite("under hidden parent", "Default", 0, {}, &hiddenParent->transform());
    // Switched off after the sprite was added: the sprite's own object is still set active, and
    // only its parent hides it.
    hiddenParent->SetActive(false);
    Sprite("destroyed");
    // No frame follows, so the sprite must leave the list at once and not when the object is
    // freed.
    world.Destroy(world.Find("destroyed"));
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, ItemsCarryWorldPlacementIndependentOfTheCamera) {
    GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();

    SpriteRenderer* car = Sprite("car", "Foreground", 3, {40, -7, 0});  // far outside the view
    car->size = {2, 1};
    car->flipX = true;
    car->SetColor({1, 0, 0, 0.5f});
    car->transform().SetLocalScale({0.5f, 0.5f, 1});
    car->transform().SetLocalRotationZ(90);

    // A lambda, so the same checks run before and after the camera changes. A failing ASSERT_EQ
    // leaves only the lambda, which keeps list.world[0] from being read on an empty list.
    auto check = [&](const DrawList& list) {
        ASSERT_EQ(list.world.size(), 1u);
        const DrawItem& item = list.world[0];
        EXPECT_EQ(item.kind, DrawKind::Sprite);
        EXPECT_EQ(item.source, car);
        EXPECT_EQ(item.color, (Color{1, 0, 0, 0.5f}));
        EXPECT_TRUE(item.flipX);
        // Given in the sprite's own space, before scale and rotation: a size of 2 by 1 around a
        // centred pivot starts at (-1, -0.5). Flipping does not alter it.
        EXPECT_EQ(item.rect, (Rect{-1, -0.5f, 2, 1}));
        Rect bounds = item.Bounds();  // turned a quarter and halved: 0.5 wide, 1 high, around (40, -7)
        EXPECT_NEAR(bounds.x, 39.75f, 1e-5);
        EXPECT_NEAR(bounds.y, -7.5f, 1e-5);
        EXPECT_NEAR(bounds.width, 0.5f, 1e-5);
        EXPECT_NEAR(bounds.height, 1.0f, 1e-5);
    };
    check(CollectDrawList(world));
    cameraObject->transform().SetPosition({100, 100, -10});
    // Moves the camera and narrows its view; neither may change the list, as nothing is culled at
    // this stage.
    cameraObject->GetComponent<Camera>()->orthographicSize = 1;
    check(CollectDrawList(world));
}

TEST_F(DrawListTest, PivotPlacesThePictureOnThePosition) {
    SpriteRenderer* sign = Sprite("sign", "Default", 0, {1, 1, 0});
    sign->size = {2, 4};
    sign->pivot = {0.5f, 0};  // standing on its foot
    DrawList list = CollectDrawList(world);
    ASSERT_EQ(list.world.size(), 1u);
    // The pivot is a fraction of the size: x starts at 1 - 0.5 * 2 = 0 and y at 1 - 0 * 4 = 1.
    EXPECT_EQ(list.world[0].Bounds(), (Rect{0, 1, 2, 4}));
}

TEST_F(DrawListTest, TrailIsAStripFromOldestPointToTheObject) {
    GameObject* car = world.CreateObject("car");
    auto* trail = car->AddComponent<TrailRenderer>();
    trail->time = 1;
    trail->startWidth = 0.4f;
    trail->endWidth = 0;
    trail->sortingLayerName = "Foreground";
    // Advance is called by hand, so the ages of the points are exact and do not depend on frame
    // length.
    trail->Advance(0);  // recorded at x = 0
    car->transform().SetPosition({1, 0, 0});
    trail->Advance(0.5f);                         // x = 0 is half a second old, x = 1 new
    car->transform().SetPosition({1.05f, 0, 0});  // too close to record, but the ribbon reaches it

    DrawList list = CollectDrawList(world);
    ASSERT_EQ(list.world.size(), 1u);
    const DrawItem& item = list.world[0];
    EXPECT_EQ(item.kind, DrawKind::Trail);
    EXPECT_EQ(item.sortingLayer, world.Service<SortingLayers>().IndexOf("Foreground"));
    // Two recorded points plus the object's present position, which is added when the list is
    // collected.
    ASSERT_EQ(item.trailVertexCount, 3);
    // Trail vertices sit in an array of the list itself; an item holds only its first index and a
    // count.
    const TrailVertex* v = &list.trailVertices[static_cast<size_t>(item.firstTrailVertex)];
    EXPECT_EQ(v[0].position, (Vec3{0, 0, 0}));
    // Half a second old with a time of 1, so halfway from 0.4 to 0.
    EXPECT_FLOAT_EQ(v[0].width, 0.2f);
    EXPECT_EQ(v[1].position, (Vec3{1, 0, 0}));
    EXPECT_FLOAT_EQ(v[1].width, 0.4f);
    EXPECT_EQ(v[2].position, (Vec3{1.05f, 0, 0}));
}

TEST_F(DrawListTest, SortingLayersKeepTheirPlaceWhenAddedAgain) {
    SortingLayers& layers = world.Service<SortingLayers>();
    // Adding a known name returns its existing index and does not move it; a new name goes to the
    // end, after Drag at 3.
    EXPECT_EQ(layers.Add("Foreground"), 2);
    EXPECT_EQ(layers.Add("Popup"), 4);
    EXPECT_EQ(layers.IndexOf("Popup"), 4);
    EXPECT_EQ(layers.IndexOf("Missing"), -1);
}

}  // namespace
