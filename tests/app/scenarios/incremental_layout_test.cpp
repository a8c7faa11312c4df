// The UI layout lays out only what changed. Played twice on the shipped first area with the same
// seed and clock, once laying out only what changed and once everything every frame, the game's
// UI must stand exactly the same after every frame's layout.
#include <gtest/gtest.h>

#include <cstring>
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
#include "game/areas/level_popup_controller.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "scenes/area_scene.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// Everything the layout writes, for every rectangle of the world: per rectangle its object's name,
// a 0, and its numbers as raw floats (so comparing two states compares every bit, and writing one
// each frame costs next to nothing); see Describe for the layout of a record.
constexpr size_t kPlaceValues = 16;  // anchors, pivot, position, size, local position, scale, turn

void PutRaw(std::string& out, const float* values, size_t count) {
    size_t at = out.size();
    out.resize(at + count * sizeof(float));
    std::memcpy(out.data() + at, values, count * sizeof(float));
}

std::string LayoutState(engine::World& world) {
    std::string out;
    out.reserve(1 << 16);
    for (const auto& object : world.objects()) {
        auto* rt = object->GetComponent<engine::RectTransform>();
        if (!rt) continue;
        engine::Vec3 p = object->transform().localPosition(), s = object->transform().localScale();
        engine::Vec2 a = rt->anchoredPosition(), size = rt->sizeDelta();
        const float place[kPlaceValues] = {rt->anchorMin().x,
                                           rt->anchorMin().y,
                                           rt->anchorMax().x,
                                           rt->anchorMax().y,
                                           rt->pivot().x,
                                           rt->pivot().y,
                                           a.x,
                                           a.y,
                                           size.x,
                                           size.y,
                                           p.x,
                                           p.y,
                                           p.z,
                                           s.x,
                                           s.y,
                                           object->transform().localRotationZ()};
        out += object->name();
        out += '\0';
        PutRaw(out, place, kPlaceValues);
        std::vector<engine::Graphic*> graphics = object->GetComponents<engine::Graphic>();
        out += static_cast<char>(graphics.size());
        for (engine::Graphic* graphic : graphics) {
            engine::Color tint = graphic->stateTint();
            const float rgba[4] = {tint.r, tint.g, tint.b, tint.a};
            PutRaw(out, rgba, 4);
        }
    }
    return out;
}

// The record at `at` as text (and `at` moved past it).
std::string Describe(const std::string& state, size_t& at) {
    std::ostringstream text;
    text.precision(9);
    size_t nameEnd = state.find('\0', at);
    text << state.substr(at, nameEnd - at);
    at = nameEnd + 1;
    auto next = [&] {
        float value = 0;
        std::memcpy(&value, state.data() + at, sizeof value);
        at += sizeof value;
        return value;
    };
    for (size_t i = 0; i < kPlaceValues; ++i) text << (i % 2 ? ',' : ' ') << next();
    int graphics = state[at++];
    for (int g = 0; g < graphics; ++g) {
        text << " tint";
        for (int c = 0; c < 4; ++c) text << (c ? ',' : ' ') << next();
    }
    return text.str();
}

// The first record where two states differ, both ways.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t x = 0, y = 0;
    while (x < a.size() && y < b.size()) {
        std::string left = Describe(a, x), right = Describe(b, y);
        if (left != right) return "incremental: " + left + "\n      whole: " + right;
    }
    if (x < a.size()) return "incremental has more: " + Describe(a, x);
    if (y < b.size()) return "whole has more: " + Describe(b, y);
    return "none";
}

// Merges that announce new cars, racers, a sale, a moving level bar, level-ups that open spots and
// rows ("level N" raises the player to level N, with money to spare, as playing on for a while
// would), and the shop scrolled and bought from ("cars N" unlocks the car levels up to N).
const char* const kScript[] = {
    "tap buy",
    "tap buy",
    "tap buy",
    "tap buy",
    "seconds 1",
    "drag spot:0 spot:1",
    "seconds 1",
    "tap close",
    "seconds 1",
    "drag spot:2 spot:3",
    "seconds 1",
    "drag spot:1 spot:3",
    "seconds 2",
    "tap close",
    "seconds 1",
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
    "cars 12",
    "tap shop",
    "seconds 1",
    "tap shop-buy:8",
    "seconds 1",
    "tap shop-buy:0",
    "seconds 1",
    "tap close",
    "seconds 1",
};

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
    scenes::AddAreaScene(world, scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "main.json").area,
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
                // The level-up popup closes again, as the player would close it.
                if (game::LevelPopupController::Instance)
                    game::LevelPopupController::Instance->HideLevelPopup();
                continue;
            }
            if (line.starts_with("cars ")) {
                for (int level = 0; level <= std::stoi(line.substr(5)); ++level)
                    game::GameController::Instance->UnlockCar(level, false);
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
