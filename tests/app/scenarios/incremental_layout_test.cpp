// The UI layout lays out only what changed. Played twice on the shipped first area with the same
// seed and clock, once laying out only what changed and once everything every frame, the game's
// UI must stand exactly the same after every frame's layout.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/automation/automation_session.h"
#include "app/automation/game_commands.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "scenes/area_scene.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// Everything the layout writes, for every rectangle of the world, as text.
std::string LayoutState(engine::World& world) {
    std::ostringstream out;
    out.precision(9);
    for (const auto& object : world.objects()) {
        auto* rt = object->GetComponent<engine::RectTransform>();
        if (!rt) continue;
        engine::Vec3 p = object->transform().localPosition(), s = object->transform().localScale();
        engine::Vec2 a = rt->anchoredPosition(), size = rt->sizeDelta();
        out << object->name() << ' ' << rt->anchorMin().x << ',' << rt->anchorMin().y << ' '
            << rt->anchorMax().x << ',' << rt->anchorMax().y << ' ' << rt->pivot().x << ',' << rt->pivot().y
            << ' ' << a.x << ',' << a.y << ' ' << size.x << ',' << size.y << ' ' << p.x << ',' << p.y << ','
            << p.z << ' ' << s.x << ',' << s.y << ' ' << object->transform().localRotationZ();
        for (engine::Graphic* graphic : object->GetComponents<engine::Graphic>()) {
            engine::Color tint = graphic->stateTint();
            out << " tint " << tint.r << ',' << tint.g << ',' << tint.b << ',' << tint.a;
        }
        out << '\n';
    }
    return out.str();
}

// Merges, racers, a sale, a moving level bar, and level-ups that open spots and rows ("level N"
// raises the player to level N, with money to spare, as playing on for a while would).
const char* const kScript[] = {
    "tap buy",
    "tap buy",
    "tap buy",
    "tap buy",
    "seconds 1",
    "drag spot:0 spot:1",
    "seconds 1",
    "drag spot:2 spot:3",
    "seconds 1",
    "drag spot:1 spot:3",
    "seconds 2",
    "level 2",
    "seconds 1",
    "tap buy",
    "tap buy",
    "seconds 1",
    "drag spot:0 start",
    "seconds 3",
    "level 4",
    "seconds 1",
    "tap buy",
    "tap buy",
    "tap buy",
    "seconds 1",
    "drag spot:1 sell",
    "seconds 2",
    "level 7",
    "seconds 1",
    "tap buy",
    "tap buy",
    "tap buy",
    "seconds 1",
    "drag spot:2 spot:4",
    "seconds 2",
    "drag spot:5 start",
    "seconds 4",
};

// The first line where two states differ, both ways.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string left, right;
    while (true) {
        bool more = static_cast<bool>(std::getline(x, left)),
             moreRight = static_cast<bool>(std::getline(y, right));
        if (!more && !moreRight) return "none";
        if (!more || !moreRight || left != right) return "incremental: " + left + "\n      whole: " + right;
    }
}

struct Played {
    std::vector<std::string> frames;  // the layout state after each frame's layout
    std::int64_t laidOut = 0;
};

Played Play(bool everythingEveryFrame) {
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    platform::ManualClock clock{platform::DateTime(2026, 12, 23, 12, 0, 0)};
    platform::Preferences preferences(folder.path());
    game::Device::Scope device(game::DeviceServices{&preferences, &clock, folder.path()});
    engine::Random::Shared().Seed(7);
    Played run;
    engine::World world;
    scenes::RegisterGameScenes(world,
                               scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "main.json").area,
                               {.skipTutorial = true});
    world.LoadScene(0);
    engine::UiSystem& ui = world.Service<engine::UiSystem>();
    ui.SetAlwaysLayOutEverything(everythingEveryFrame);
    // Subscribed after the UI system: it sees each frame's layout done.
    engine::Connection afterLayout =
        world.stage(engine::Stage::Render).Subscribe([&] { run.frames.push_back(LayoutState(world)); });
    {
        app::AutomationSession session(world, clock);
        app::GameCommands commands(session);
        session.Execute("frames 2");
        for (std::string line : kScript) {
            if (line.starts_with("level ")) {
                game::GameController& gc = *game::GameController::Instance;
                gc.SetCurrCurrency(game::Value(1e9));
                for (int level = gc.CurrLevel() + 1; level <= std::stoi(line.substr(6)); ++level)
                    gc.SetCurrLevel(level);
                continue;
            }
            app::CommandResult result = session.Execute(line);
            EXPECT_FALSE(result.error) << line << " -> " << result.text;
        }
    }
    run.laidOut = ui.rectanglesLaidOut();
    return run;
}

TEST(IncrementalLayout, LaysTheUiOutExactlyAsAWholeLayoutEveryFrameDoes) {
    Played whole = Play(true);
    Played changed = Play(false);
    ASSERT_EQ(changed.frames.size(), whole.frames.size());
    ASSERT_GT(whole.frames.size(), 600u);
    for (size_t i = 0; i < whole.frames.size(); ++i)
        ASSERT_TRUE(changed.frames[i] == whole.frames[i])
            << "frame " << i << "\n"
            << FirstDifference(changed.frames[i], whole.frames[i]);
    EXPECT_LT(changed.laidOut * 20, whole.laidOut) << "the incremental layout did most of the work anyway";
}

}  // namespace
