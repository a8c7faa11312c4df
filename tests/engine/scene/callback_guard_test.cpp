// Game code that throws: only that one call ends, one error line names its object, and the frame
// goes on for every other component with the world's state intact.
#include "engine/scene/callback_guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/input/pointer_driver.h"
#include "engine/input/pointer_input.h"
#include "engine/loop/headless_loop.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/routine/routine.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

// One message for all cases, so each expected line ends in "boom". Being noreturn, it can also
// stand as the whole body of a lambda that should return a bool.
[[noreturn]] void Boom() {
    throw std::runtime_error("boom");
}

// Hears everything and counts it: the neighbour that must not notice a thing.
class Bystander : public Component {
  public:
    // Counts by callback name. Reading a name that was never heard gives 0, so the tests can look
    // up any callback without checking first.
    std::map<std::string, int> heard;
    void Awake() override { ++heard["Awake"]; }
    void OnEnable() override { ++heard["OnEnable"]; }
    void Start() override { ++heard["Start"]; }
    void Update() override { ++heard["Update"]; }
    void LateUpdate() override { ++heard["LateUpdate"]; }
    void OnApplicationFocus(bool) override { ++heard["OnApplicationFocus"]; }
    void OnApplicationPause(bool) override { ++heard["OnApplicationPause"]; }
    void OnApplicationQuit() override { ++heard["OnApplicationQuit"]; }
    void OnPointerDown(const PointerEvent&) override { ++heard["OnPointerDown"]; }
    void OnPointerDrag(const PointerEvent&) override { ++heard["OnPointerDrag"]; }
    void OnPointerUp(const PointerEvent&) override { ++heard["OnPointerUp"]; }
    void OnTriggerEnter2D(Collider2D&) override { ++heard["OnTriggerEnter2D"]; }
    void OnTriggerStay2D(Collider2D&) override { ++heard["OnTriggerStay2D"]; }
    void OnTriggerExit2D(Collider2D&) override { ++heard["OnTriggerExit2D"]; }
};

// Throws once from the one callback it is named for.
class Thrower : public Component {
  public:
    // The name must be spelled exactly as the overrides below pass it to Maybe. One that matches
    // none of them gives a component that never throws.
    explicit Thrower(std::string callback) : callback_(std::move(callback)) {}
    void Awake() override { Maybe("Awake"); }
    void OnEnable() override { Maybe("OnEnable"); }
    void Start() override { Maybe("Start"); }
    void Update() override { Maybe("Update"); }
    void LateUpdate() override { Maybe("LateUpdate"); }
    void OnDisable() override { Maybe("OnDisable"); }
    void OnDestroy() override { Maybe("OnDestroy"); }
    void OnApplicationFocus(bool) override { Maybe("OnApplicationFocus"); }
    void OnApplicationPause(bool) override { Maybe("OnApplicationPause"); }
    void OnApplicationQuit() override { Maybe("OnApplicationQuit"); }
    void OnPointerDown(const PointerEvent&) override { Maybe("OnPointerDown"); }
    void OnPointerDrag(const PointerEvent&) override { Maybe("OnPointerDrag"); }
    void OnPointerUp(const PointerEvent&) override { Maybe("OnPointerUp"); }
    void OnTriggerEnter2D(Collider2D&) override { Maybe("OnTriggerEnter2D"); }
    void OnTriggerStay2D(Collider2D&) override { Maybe("OnTriggerStay2D"); }
    void OnTriggerExit2D(Collider2D&) override { Maybe("OnTriggerExit2D"); }

  private:
    void Maybe(const char* callback) {
        if (callback_ == callback && !thrown_) {
            // Set before the throw, since nothing after Boom runs. Without it a throwing Update
            // would fail again on each frame and break the check for a single error line.
            thrown_ = true;
            Boom();
        }
    }
    std::string callback_;
    bool thrown_ = false;
};

// The wait puts the throw into a resume by the frame loop, outside the StartCoroutine call that
// began the routine.
Routine ThrowsAfterAFrame() {
    co_await NextFrame();
    Boom();
}

Routine WaitsOnAThrowingCondition() {
    // Here the condition throws, not the routine's body. The log words that differently: "Routine
    // condition of" in place of "Routine of".
    co_await Until([]() -> bool { Boom(); });
}

// A thrower between neighbours: one object before it, a component after it on its own object,
// one object after it. Everything stays across scene loads, so the cases that load one keep their
// witnesses.
class GuardScene {
  public:
    // Components wake as they are added, so a thrower named for Awake or OnEnable has already
    // thrown when this constructor ends. Adding the sibling and the last object afterwards shows
    // that the world still works.
    explicit GuardScene(const std::string& throwIn) {
        GameObject* camera = world.CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        before = world.CreateObject("Before")->AddComponent<Bystander>();
        object = world.CreateObject("Thrower");
        object->AddComponent<BoxCollider2D>(Vec2{1, 1})->isTrigger = true;
        // Added ahead of the sibling on the same object, so calls that go through the components
        // in order reach the thrower first and the sibling only if the error was contained.
        thrower = object->AddComponent<Thrower>(throwIn);
        sibling = object->AddComponent<Bystander>();
        after = world.CreateObject("After")->AddComponent<Bystander>();
        // Covers just the objects that exist at this point. Whatever a case creates later has to
        // be marked on its own, as Visitor and TapThrowingButton do.
        for (auto& o : world.objects()) world.DontDestroyOnLoad(o.get());
    }

    // A collider that meets the thrower's trigger while it sits on it.
    GameObject* Visitor() {
        // Left at the default position, the same as the thrower's, so the two 1 by 1 boxes overlap
        // from the start.
        GameObject* visitor = world.CreateObject("Visitor");
        visitor->AddComponent<BoxCollider2D>(Vec2{1, 1});
        world.DontDestroyOnLoad(visitor);
        return visitor;
    }

    // A button whose click throws, and a second listener that must still hear the click.
    void TapThrowingButton() {
        GameObject* canvas = CreateCanvas(world, "Canvas");
        world.DontDestroyOnLoad(canvas);
        GameObject* buy = CreateUiObject(world, "Buy", &canvas->transform(), {200, 100});
        buy->AddComponent<Image>();
        auto* button = buy->AddComponent<Button>();
        // The throwing listener is added first on purpose: the count made by the second shows that
        // the click went on past the error.
        button->onClick.AddListener([] { Boom(); });
        button->onClick.AddListener([this] { ++clicksHeard; });
        loop.Frames(1);
        // The point must lie on the button. Press and release use the same spot, with a frame
        // after each, so that together they make one click.
        Vec2 centre{270, 480};
        driver.PressAt(centre);
        loop.Frames(1);
        driver.ReleaseAt(centre);
        loop.Frames(1);
        EXPECT_EQ(clicksHeard, 1);
    }

    // Declared before the world, so it is already capturing when the constructor adds the thrower
    // and is still there while the world is torn down. The loop and the driver refer to the world
    // and so come after it.
    testing_support::LogCapture log;
    World world;
    HeadlessLoop loop{world};
    PointerDriver driver{world, loop};
    Bystander* before = nullptr;
    GameObject* object = nullptr;
    Thrower* thrower = nullptr;
    Bystander* sibling = nullptr;
    Bystander* after = nullptr;
    // Keeps the subscription of the SceneLoaded case beyond the end of its provoke function, for
    // as long as the scene lasts.
    Connection sceneLoaded;
    int clicksHeard = 0;
};

struct GuardCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // The callback the thrower throws from (when the case uses one).
    const char* throwIn;
    // Makes the throwing call happen; frames may pass.
    std::function<void(GuardScene&)> provoke;
    // Must turn up exactly once in the log. It names the kind of call and the object or scene it
    // belonged to.
    const char* expectedLine;
    // True when the call goes to every component of the object: the one after the thrower
    // still hears it.
    bool siblingHearsIt;
};

// GoogleTest finds this by its name and argument type when it prints a parameter. Without it a
// case would show up as raw bytes.
void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.name;
}

class CallbackGuardTest : public ::testing::TestWithParam<GuardCase> {
  protected:
    // Built anew for each case and before the test body, so for Awake and OnEnable the error is
    // already logged when provoke runs. Their two frames only show that the rest carries on.
    GuardScene scene{GetParam().throwIn};
};

const GuardCase kCases[] = {
    {"Awake", "Awake", [](GuardScene& t) { t.loop.Frames(2); },
     "Awake of 'Thrower' stopped by an error: boom", true},
    {"OnEnable", "OnEnable", [](GuardScene& t) { t.loop.Frames(2); },
     "OnEnable of 'Thrower' stopped by an error: boom", true},
    {"Start", "Start", [](GuardScene& t) { t.loop.Frames(2); },
     "Start of 'Thrower' stopped by an error: boom", true},
    {"Update", "Update", [](GuardScene& t) { t.loop.Frames(2); },
     "Update of 'Thrower' stopped by an error: boom", true},
    {"LateUpdate", "LateUpdate", [](GuardScene& t) { t.loop.Frames(2); },
     "LateUpdate of 'Thrower' stopped by an error: boom", true},
    {"OnDisable", "OnDisable",
     [](GuardScene& t) {
         t.loop.Frames(1);
         // Disables the thrower alone. Its sibling gets no OnDisable, hence the false at the end
         // of this case.
         t.thrower->SetEnabled(false);
         t.loop.Frames(1);
     },
     "OnDisable of 'Thrower' stopped by an error: boom", false},
    {"OnDestroy", "OnDestroy",
     [](GuardScene& t) {
         t.loop.Frames(1);
         // Destroys the component and not its object, so the sibling lives on and must still be
         // updated on each frame. The removal waits for a frame to run.
         t.world.Destroy(t.thrower);
         t.loop.Frames(2);
     },
     "OnDestroy of 'Thrower' stopped by an error: boom", false},
    {"OnApplicationFocus", "OnApplicationFocus",
     [](GuardScene& t) {
         t.loop.Frames(1);
         t.world.SendApplicationFocus(false);
         t.loop.Frames(1);
     },
     "OnApplicationFocus of 'Thrower' stopped by an error: boom", true},
    {"OnApplicationPause", "OnApplicationPause",
     [](GuardScene& t) {
         t.loop.Frames(1);
         t.world.SendApplicationPause(true);
         t.loop.Frames(1);
     },
     "OnApplicationPause of 'Thrower' stopped by an error: boom", true},
    {"OnApplicationQuit", "OnApplicationQuit",
     [](GuardScene& t) {
         t.loop.Frames(1);
         // No frame follows the quit, so the final checks compare against the one frame run before
         // it.
         t.world.SendApplicationQuit();
     },
     "OnApplicationQuit of 'Thrower' stopped by an error: boom", true},
    {"OnPointerDown", "OnPointerDown", [](GuardScene& t) { t.driver.Tap(*t.object); },
     "OnPointerDown of 'Thrower' stopped by an error: boom", true},
    {"OnPointerDrag", "OnPointerDrag",
     [](GuardScene& t) {
         // Two drag steps give two OnPointerDrag calls. The first throws and the second passes
         // quietly, which keeps the log at one error.
         t.driver.Drag(*t.object, Vec3{0.2f, 0, 0}, 2);
     },
     "OnPointerDrag of 'Thrower' stopped by an error: boom", true},
    {"OnPointerUp", "OnPointerUp", [](GuardScene& t) { t.driver.Tap(*t.object); },
     "OnPointerUp of 'Thrower' stopped by an error: boom", true},
    {"OnTriggerEnter2D", "OnTriggerEnter2D",
     [](GuardScene& t) {
         t.Visitor();
         t.loop.Frames(2);
     },
     "OnTriggerEnter2D of 'Thrower' stopped by an error: boom", true},
    {"OnTriggerStay2D", "OnTriggerStay2D",
     [](GuardScene& t) {
         t.Visitor();
         t.loop.Frames(2);
     },
     "OnTriggerStay2D of 'Thrower' stopped by an error: boom", true},
    {"OnTriggerExit2D", "OnTriggerExit2D",
     [](GuardScene& t) {
         GameObject* visitor = t.Visitor();
         // The overlap has to be noticed in one frame before it can end. Moving the visitor 5
         // units away then parts the boxes and brings the exit call.
         t.loop.Frames(1);
         visitor->transform().SetPosition({5, 0, 0});
         t.loop.Frames(2);
     },
     "OnTriggerExit2D of 'Thrower' stopped by an error: boom", true},
    {"DelayedCall", "",
     [](GuardScene& t) {
         // A delay of 0.01 s is shorter than a frame of 1/60 s, so the call falls due well within
         // the three frames. The name given here appears in the log line.
         t.thrower->Invoke("SpawnCrate", 0.01f, [] { Boom(); });
         t.loop.Frames(3);
     },
     "Delayed call 'SpawnCrate' of 'Thrower' stopped by an error: boom", false},
    {"TweenCallback", "",
     [](GuardScene& t) {
         // The tween is shorter than one frame and so completes early in the run. The error is put
         // down to the object being moved.
         DOMove(t.object->transform(), {1, 0, 0}, 0.01f).OnComplete([] { Boom(); });
         t.loop.Frames(3);
     },
     "Tween callback of 'Thrower' stopped by an error: boom", false},
    {"TweenSetter", "",
     [](GuardScene& t) {
         // The tween would last a full second, and three frames cover only a twentieth of that. If
         // it is inactive by then, the throwing setter ended it and not the passing of time.
         TweenHandle tween = DOTo<float>(
             t.world.Service<TweenManager>(), t.object, [] { return 0.0f; }, [](float) { Boom(); }, 1, 1);
         t.loop.Frames(3);
         EXPECT_FALSE(tween.IsActive()) << "a tween whose setter throws ends";
     },
     "Tween of 'Thrower' stopped by an error: boom", false},
    {"Routine", "",
     [](GuardScene& t) {
         t.thrower->StartCoroutine(ThrowsAfterAFrame());
         t.loop.Frames(3);
         EXPECT_EQ(t.world.routines().CountFor(t.thrower), 0);
     },
     "Routine of 'Thrower' stopped by an error: boom", false},
    {"RoutineCondition", "",
     [](GuardScene& t) {
         t.thrower->StartCoroutine(WaitsOnAThrowingCondition());
         t.loop.Frames(3);
         EXPECT_EQ(t.world.routines().CountFor(t.thrower), 0);
     },
     "Routine condition of 'Thrower' stopped by an error: boom", false},
    {"SceneLoaded", "",
     [](GuardScene& t) {
         t.world.AddScene("Main", nullptr);
         // The thrower is passed as the subscriber, which is how the log line can name its object
         // although a plain lambda threw.
         t.sceneLoaded = t.world.sceneLoaded().Subscribe([](const Scene&) { Boom(); }, t.thrower);
         t.loop.Frames(1);
         t.world.LoadScene("Main");
         t.loop.Frames(2);
     },
     "Scene-loaded notice of 'Thrower' stopped by an error: boom", false},
    {"SceneBuilder", "",
     [](GuardScene& t) {
         t.world.AddScene("Broken", [](World&) { Boom(); });
         t.loop.Frames(1);
         t.world.LoadScene("Broken");
         t.loop.Frames(2);
         // The scene counts as loaded even though its builder did not finish.
         EXPECT_EQ(t.world.activeScene().name(), "Broken");
     },
     "Building the scene 'Broken' stopped by an error: boom", false},
    {"ButtonClick", "", [](GuardScene& t) { t.TapThrowingButton(); },
     "UI event of 'Buy' stopped by an error: boom", false},
};

// Each case provokes its error in its own way, then the same checks follow for all: one line in
// the log, a world at rest, and neighbours that missed nothing.
TEST_P(CallbackGuardTest, EndsOnlyThatCallAndLogsOneLineNamingTheObject) {
    const GuardCase& c = GetParam();
    GuardScene& s = scene;
    c.provoke(s);

    EXPECT_EQ(s.log.Count(c.expectedLine), 1);
    // Counts errors of any wording, so a second report of the same throw in other words fails here
    // even though the line above passes.
    EXPECT_EQ(s.log.CountAt(LogLevel::Error), 1);
    // An error that escaped in the middle of a frame would leave the world in that frame's phase.
    EXPECT_EQ(s.world.phase(), FramePhase::Idle);
    // Every other component went through every frame.
    const auto frames = static_cast<int>(s.world.time().frameCount);
    // All three were there before the first frame, so their counts must equal the frame counter:
    // after a case that runs two frames, each has heard two Updates and two LateUpdates.
    for (Bystander* b : {s.before, s.sibling, s.after}) {
        EXPECT_EQ(b->heard["Update"], frames);
        EXPECT_EQ(b->heard["LateUpdate"], frames);
    }
    if (c.siblingHearsIt) {
        // At least one and not exactly one, because calls such as Update repeat on each frame.
        EXPECT_GE(s.sibling->heard[c.throwIn], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfCall, CallbackGuardTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A press whose down handler throws is still held: the drag and the release reach the object.
TEST(CallbackGuardPointerTest, APressSurvivesAThrowingHandler) {
    GuardScene s("OnPointerDown");
    s.driver.Drag(*s.object, Vec3{0.2f, 0, 0}, 2);
    EXPECT_EQ(s.sibling->heard["OnPointerDown"], 1);
    // The thrower fails only on the press, so both steps of the drag and the release must still
    // arrive.
    EXPECT_EQ(s.sibling->heard["OnPointerDrag"], 2);
    EXPECT_EQ(s.sibling->heard["OnPointerUp"], 1);
    EXPECT_FALSE(s.world.Service<PointerInput>().held());
}

// Components made inside a construction batch wake when it closes, even when one of them throws.
TEST(CallbackGuardBatchTest, AThrowingAwakeStillClosesTheBatch) {
    testing_support::LogCapture log;
    World world;
    Bystander* late = nullptr;
    {
        // While the batch is open, added components do not wake. The end of this block closes it
        // and wakes the thrower first, then the bystander behind it.
        World::ConstructionBatch batch(world);
        GameObject* crate = world.CreateObject("Crate");
        crate->AddComponent<Thrower>("Awake");
        late = crate->AddComponent<Bystander>();
    }
    EXPECT_EQ(late->heard["Awake"], 1);
    GameObject* next = world.CreateObject("Next");
    // Outside a batch Awake runs inside AddComponent, so the count is 1 straight away. With a
    // batch still open it would be 0.
    EXPECT_EQ(next->AddComponent<Bystander>()->heard["Awake"], 1) << "no batch is left open";
    EXPECT_EQ(log.Count("Awake of 'Crate' stopped by an error: boom"), 1);
}

TEST(CallbackGuardSignalTest, TheOtherListenersStillHearTheNotice) {
    testing_support::LogCapture log;
    Signal<int> signal("Lap notice");
    int heard = 0;
    // Subscribed first, so the error comes before the second listener's turn. No owner is given,
    // and the log line has only the signal's name.
    Connection first = signal.Subscribe([](int) { Boom(); });
    Connection second = signal.Subscribe([&](int lap) { heard += lap; });
    signal.Emit(3);
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(log.Count("Lap notice stopped by an error: boom"), 1);
}

TEST(CallbackGuardReportTest, AnErrorThatIsNoStandardExceptionIsStillReported) {
    testing_support::LogCapture log;
    // An int has no what() to quote, so the report says "unknown error". With no object passed,
    // the "of '...'" part is left out too. The result tells whether the call ran to its end.
    EXPECT_FALSE(GuardedCall("Update", nullptr, [] { throw 42; }));
    EXPECT_TRUE(GuardedCall("Update", nullptr, [] {}));
    EXPECT_EQ(log.Count("Update stopped by an error: unknown error"), 1);
}

}  // namespace
