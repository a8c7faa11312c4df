/*
 * Builds the two start-up scenes as links of a chain. The splash scene puts its picture over
 * everything and names the preload scene as the next; the preload scene creates the level manager
 * and names the first area in the list. The link is a small loader object that holds the next
 * scene's name.
 */
#include "scenes/start_scenes.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/areas/load_scene_on_start.h"
#include "game/areas/splash_screen_helper.h"
#include "scenes/builder_kit.h"
#include "scenes/level_manager_builder.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;

constexpr int kSplashOrder = 200;  // over the loading screen and everything else
constexpr Color kSplashBackground{0.11f, 0.13f, 0.24f, 1};
constexpr UiPlace kSplashPicture{{0.5f, 0.5f}, {0, 70}, {440, 440}};
// Title and motto hang from the picture's bottom edge, and a negative height puts them below it.
// The picture reaches from 290 down to -150 around the screen's middle, so the title is centred at
// -200 and the motto at -260.
constexpr UiPlace kSplashTitle{{0.5f, 0}, {0, -50}, {480, 80}};
constexpr UiPlace kSplashMotto{{0.5f, 0}, {0, -110}, {480, 40}};

void AddLoader(engine::World& world, const std::string& next) {
    GameObject* loader = MakeObject(world, "LoadSceneOnStart", nullptr);
    loader->AddComponent<game::LoadSceneOnStart>()->SceneToLoad = next;
}

// One platform's splash picture; the game shows the phone's.
GameObject* SplashPicture(engine::World& world, const std::string& name, engine::Transform* parent) {
    GameObject* picture = MakeUi(world, name, parent, kSplashPicture);
    AddImage(*picture, "splash_art")->raycastTarget = false;
    GameObject* title = MakeUi(world, "Title", &picture->transform(), kSplashTitle);
    AddText(*title, "CAR MERGE", 64, engine::TextAnchor::MiddleCenter, kGold)->raycastTarget = false;
    GameObject* motto = MakeUi(world, "Motto", &picture->transform(), kSplashMotto);
    AddLabel(*motto, "Merge. Race. Earn.", 28, engine::TextAnchor::MiddleCenter, Color::White())
        ->raycastTarget = false;
    return picture;
}

}  // namespace

void BuildSplashScene(engine::World& world) {
    engine::World::ConstructionBatch batch(world);
    GameObject* splash = engine::CreateCanvas(world, "Splash");
    auto* canvas = splash->GetComponent<engine::Canvas>();
    canvas->referenceResolution = engine::Vec2{540, 960};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingOrder = kSplashOrder;
    // The group lets background, picture and texts fade as one.
    splash->AddComponent<engine::CanvasGroup>();
    // The game shows through as the splash fades: the splash takes no presses.
    auto* background = AddImage(*splash, "", kSplashBackground);
    background->preserveAspect = false;
    background->raycastTarget = false;
    auto* helper = splash->AddComponent<game::SplashScreenHelper>();
    // The three pictures differ in name only; the helper gets one for each of its platform fields.
    helper->AndroidObject = SplashPicture(world, "AndroidSplash", &splash->transform());
    helper->IOSObjectIPad = SplashPicture(world, "IPadSplash", &splash->transform());
    helper->IOSObjectIPhone = SplashPicture(world, "IPhoneSplash", &splash->transform());
    AddLoader(world, kPreloadSceneName);
}

void BuildPreloadScene(engine::World& world, const std::vector<AreaData>& areas) {
    BuildLevelManager(world, areas);
    // The test guards front(), which is undefined on an empty list. Without areas there is no
    // loader, and the preload scene leads nowhere.
    if (!areas.empty()) AddLoader(world, areas.front().scene);
}

}  // namespace scenes
