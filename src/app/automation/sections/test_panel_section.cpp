// The test panel (with --test-panel, or F9 in a development build): `testPanel` in `state` says
// whether the scene has one (test mode) and what it shows; `test:open` and `test:close` open and
// close it, `test:NAME` presses its buttons (background, track, multiplier, coins, idle, level,
// unlock, reset) and `test:NAME-input` is the field in front of a button, for `type`.
#include <memory>

#include "app/automation/protocol_section.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "game/debug/brisko_test.h"

namespace app {
namespace {

using Test = game::BriskoTest;

struct Piece {
    const char* target;
    const char* object;  // under the panel
};
constexpr Piece kPieces[] = {
    {"test:close", "TestClose"},        {"test:background", "TestBackground"},
    {"test:track", "TestTrack"},        {"test:multiplier", "TestMultiplier"},
    {"test:coins", "TestCoins"},        {"test:idle", "TestIdle"},
    {"test:level", "TestLevelUp"},      {"test:unlock", "TestUnlockAll"},
    {"test:reset", "TestReset"},        {"test:background-input", "BackgroundInput"},
    {"test:track-input", "TrackInput"}, {"test:multiplier-input", "MultiplierInput"},
    {"test:coins-input", "CoinsInput"}, {"test:idle-input", "IdleInput"},
};

std::string Field(const engine::Ref<engine::InputField>& input) {
    return input ? input->text() : std::string();
}

class TestPanelSection : public ProtocolSection {
  public:
    void AddState(StateWriter& state) const override {
        Test* test = Test::Instance;
        state.Object("testPanel", [test](StateWriter& s) {
            s.Set("present", test != nullptr);
            if (!test) return;
            s.Set("open", test->panel && test->panel->activeInHierarchy());
            s.Set("carPriceMultiplier", static_cast<double>(test->carPriceMultiplier));
            s.Set("background", Field(test->bgColorHexInput));
            s.Set("track", Field(test->trackColorHexInput));
        });
    }

    std::vector<std::string> Targets() const override {
        std::vector<std::string> targets{"test:open"};
        for (const Piece& piece : kPieces) targets.emplace_back(piece.target);
        return targets;
    }

    Resolved Resolve(const TargetRequest& request) const override {
        Test* test = Test::Instance;
        if (!test) return Resolved::Refused("there is no test panel (start with --test-panel)");
        if (request.claim == "test:open") return Resolved::To(test->openPanelBtn.get());
        for (const Piece& piece : kPieces) {
            if (request.claim != piece.target) continue;
            engine::Transform* found = test->panel ? test->panel->transform().Find(piece.object) : nullptr;
            return Resolved::To(found ? &found->gameObject() : nullptr);
        }
        return {};
    }
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeTestPanelSection(const SectionContext&) {
    return std::make_unique<TestPanelSection>();
}

}  // namespace app
