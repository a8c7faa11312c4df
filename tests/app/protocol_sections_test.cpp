// The registry of protocol sections on a bare world, with sections made for the test: the order
// of `state`, who answers for which target, and what is refused.
#include "app/automation/protocol_sections.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/value.h"

namespace {

using app::Resolved;
using app::StateWriter;
using app::TargetRequest;
using app::TargetUse;

// A section whose every part is given by the test.
class TestSection : public app::ProtocolSection {
  public:
    // These can be replaced after the section has been handed to the registry, as the calls below
    // look at them afresh each time.
    std::function<void(StateWriter&)> state;
    std::vector<std::string> targets;
    std::function<Resolved(const TargetRequest&)> resolve;
    std::function<engine::GameObject*(std::string_view, std::string_view)> popupButton;

    void AddState(StateWriter& writer) const override {
        // Calling an empty std::function throws, so a part the test did not set has to be skipped
        // here and in the methods below.
        if (state) state(writer);
    }
    std::vector<std::string> Targets() const override { return targets; }
    Resolved Resolve(const TargetRequest& request) const override {
        // An empty Resolved carries neither object nor error; the registry turns it into the
        // answer that the target is not on screen.
        return resolve ? resolve(request) : Resolved{};
    }
    engine::GameObject* PopupButton(std::string_view popup, std::string_view button) const override {
        return popupButton ? popupButton(popup, button) : nullptr;
    }
};

class ProtocolSectionsTest : public ::testing::Test {
  protected:
    engine::World world;
    app::ProtocolSections sections{world};

    // The registry takes ownership of the section. The reference stays good because moving the
    // unique_ptr does not move the section itself, but it must not be used after the registry is
    // gone. This section claims no targets.
    TestSection& Add() {
        auto section = std::make_unique<TestSection>();
        TestSection& added = *section;
        sections.Add(std::move(section));
        return added;
    }
    // Adds a section before its parts are set: only its targets count when it is added.
    TestSection& AddClaiming(std::vector<std::string> targets) {
        // The targets are filled in before the hand-over because the registry checks claims at
        // that moment and throws on a duplicate.
        auto section = std::make_unique<TestSection>();
        section->targets = std::move(targets);
        TestSection& added = *section;
        sections.Add(std::move(section));
        return added;
    }
};

TEST_F(ProtocolSectionsTest, StateHasEachSectionsKeysInTheOrderTheSectionsWereAdded) {
    Add().state = [](StateWriter& s) {
        s.Set("scene", "Main");
        s.Set("balance", game::Value(50));
    };
    Add().state = [](StateWriter& s) {
        s.Object("track", [](StateWriter& t) {
            t.Set("max", 3);
            t.Set("full", false);
        });
        s.List("spots", [](StateWriter& list) {
            list.AppendObject([](StateWriter& spot) { spot.SetNull("car"); });
            list.AppendObject([](StateWriter& spot) { spot.Set("car", std::vector<int>{1, 2}); });
        });
    };
    Add().state = [](StateWriter& s) { s.Set("notices", std::vector<std::string>{"Hello"}); };
    // The text is compared exactly, so the order of the keys counts too. A game::Value is written
    // as an object with m, e and text, while plain numbers, flags and lists keep their usual JSON
    // form.
    EXPECT_EQ(sections.StateJson(),
              R"({"scene":"Main","balance":{"m":50.0,"e":0,"text":"50"},"track":{"max":3,"full":false},)"
              R"("spots":[{"car":null},{"car":[1,2]}],"notices":["Hello"]})");
}

TEST_F(ProtocolSectionsTest, OnlyTheKeysAskedForAreWrittenAndTheRestIsNotWorkedOut) {
    int listsFilled = 0;
    Add().state = [&](StateWriter& s) {
        s.Set("scene", "Main");
        s.Object("track", [](StateWriter& t) { t.Set("max", 3); });
        // The counter rises only if the registry runs this callback, which reveals work done for a
        // key nobody asked for.
        s.List("vibrations", [&](StateWriter&) { ++listsFilled; });
        s.Set("level", 4);
    };
    const std::vector<std::string> keys{"level", "track", "nothing"};
    // The keys are asked for as level, then track, but come out in the order they were written.
    // The unknown key is passed over without an error.
    EXPECT_EQ(sections.StateJson(&keys), R"({"track":{"max":3},"level":4})") << "in the order of state";
    EXPECT_EQ(listsFilled, 0) << "a list left out is not filled";
    // Without a list of keys everything is written. This call does run the list's callback, so it
    // has to come after the check that the count is 0.
    EXPECT_EQ(sections.StateJson(), R"({"scene":"Main","track":{"max":3},"vibrations":[],"level":4})");
}

TEST_F(ProtocolSectionsTest, EachTargetIsAnsweredByTheSectionThatClaimedIt) {
    engine::GameObject* buy = world.CreateObject("BuyButton");
    engine::GameObject* spot = world.CreateObject("Spot");
    std::vector<std::string> asked;
    TestSection& hud = AddClaiming({"buy"});
    hud.resolve = [&](const TargetRequest& r) {
        asked.push_back("hud " + std::string(r.claim));
        return Resolved::To(buy);
    };
    TestSection& grid = AddClaiming({"spot:I"});
    grid.resolve = [&](const TargetRequest& r) {
        // Noting the claim, index and use shows what the registry passes on, not just which object
        // comes back.
        asked.push_back("grid " + std::string(r.claim) + " " + std::to_string(r.index) +
                        (r.use == TargetUse::DropOnto ? " onto" : " press"));
        return Resolved::To(spot);
    };
    EXPECT_EQ(sections.Resolve("buy", TargetUse::Press).object, buy);
    EXPECT_EQ(sections.Resolve("spot:12", TargetUse::DropOnto).object, spot);
    EXPECT_EQ(asked, (std::vector<std::string>{"hud buy", "grid spot:I 12 onto"}));
    EXPECT_EQ(sections.TargetNames(), (std::vector<std::string>{"buy", "spot:I"}));
}

TEST_F(ProtocolSectionsTest, WhatIsNotThereOrNotOnScreenIsRefused) {
    engine::GameObject* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    engine::GameObject* shown = world.CreateObject("Shown");
    TestSection& grid = AddClaiming({"spot:I", "hidden", "gone", "locked"});
    grid.resolve = [&](const TargetRequest& r) {
        // The section hands back an inactive object on purpose: the registry itself must refuse
        // it.
        if (r.claim == "hidden") return Resolved::To(hidden);
        if (r.claim == "locked") return Resolved::Refused("spot 6 is locked");
        return Resolved{};
    };
    struct Case {
        std::string target, error;
    };
    // The spot cases cover letters, a minus sign, no digits and a number too large for a 32-bit
    // int. Names are case-sensitive: hidden is a claimed target, while Hidden is looked up as an
    // object's name and refused because it is inactive. A section's own refusal is passed on word
    // for word.
    const Case cases[] = {
        {"spot:x", "'spot:x' needs a whole number after 'spot:'"},
        {"spot:-1", "'spot:-1' needs a whole number after 'spot:'"},
        {"spot:", "'spot:' needs a whole number after 'spot:'"},
        {"spot:99999999999", "'spot:99999999999' needs a whole number after 'spot:'"},
        {"hidden", "'hidden' is not on screen"},
        {"gone", "'gone' is not on screen"},
        {"locked", "spot 6 is locked"},
        {"Hidden", "'Hidden' is not on screen"},
        {"Nowhere", "'Nowhere' is not on screen"},
    };
    for (const Case& c : cases) {
        Resolved r = sections.Resolve(c.target, TargetUse::DropOnto);
        EXPECT_EQ(r.object, nullptr) << c.target;
        EXPECT_EQ(r.error, c.error) << c.target;
    }
    EXPECT_EQ(sections.Resolve("Shown", TargetUse::Press).object, shown) << "any other text names an object";
}

TEST_F(ProtocolSectionsTest, ATargetClaimedTwiceIsRefusedWhenTheSecondSectionIsAdded) {
    AddClaiming({"buy", "spot:I"});
    EXPECT_THROW(AddClaiming({"spot:I"}), std::logic_error);
    EXPECT_NO_THROW(AddClaiming({"spots"}));
}

TEST_F(ProtocolSectionsTest, APopupsButtonComesFromTheSectionThatOwnsThePopup) {
    engine::GameObject* collect = world.CreateObject("Collect");
    // A null answer means the popup is not this section's, so the registry must go on to the next
    // one instead of stopping here.
    Add().popupButton = [](std::string_view, std::string_view) { return nullptr; };
    Add().popupButton = [&](std::string_view popup, std::string_view button) {
        return popup == "IdleEarningsPopup" && button == "collect" ? collect : nullptr;
    };
    EXPECT_EQ(sections.PopupButton("IdleEarningsPopup", "collect"), collect);
    // An unknown button on a known popup and a popup that no section knows both end in null.
    EXPECT_EQ(sections.PopupButton("IdleEarningsPopup", "video"), nullptr);
    EXPECT_EQ(sections.PopupButton("LevelPopupController", "collect"), nullptr);
}

}  // namespace
