// Floating reward texts: each rises from where it was put; texts put one after another at about
// the same place (the laps of a pack of racers at the finish line) stack a line apart, newest
// lowest, so every one stays readable.
#include "game/ui/floating_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/loop/headless_loop.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

namespace {

using engine::Vec3;

class FloatingTextTest : public ::testing::Test {
  protected:
    engine::World world;
    engine::HeadlessLoop loop{world};

    game::FloatingText* Show(Vec3 at) {
        engine::GameObject* object = world.CreateObject("RewardText");
        object->AddComponent<engine::CanvasGroup>();
        auto* text = object->AddComponent<game::FloatingText>();
        object->transform().SetPosition(at);
        return text;
    }
    static float Y(const game::FloatingText* text) { return text->transform().position().y; }
};

TEST_F(FloatingTextTest, ALoneTextRisesItsHeightAndFades) {
    game::FloatingText* text = Show({1, 2, 0});
    loop.Seconds(text->seconds + 0.1);
    EXPECT_NEAR(Y(text), 2 + text->rise, 1e-4f);
    EXPECT_EQ(text->transform().position().x, 1);
    EXPECT_NEAR(text->gameObject().GetComponent<engine::CanvasGroup>()->alpha(), 0, 1e-4f);
}

TEST_F(FloatingTextTest, TextsShownOneAfterAnotherAtOnePlaceStackALineApart) {
    // Ten laps paid a few frames apart, each where its car crossed the line.
    struct Shown {
        game::FloatingText* text;
        int frame;
    };
    std::vector<Shown> shown;
    float closest = 1e9f;
    for (int frame = 0; frame < 90; ++frame) {
        if (frame % 4 == 0 && shown.size() < 10)
            shown.push_back({Show({0.05f * static_cast<float>(shown.size() % 3), 0, 0}), frame});
        loop.Frames(1);
        std::vector<Shown> rising;
        for (const Shown& s : shown)
            if (s.text->Rising()) rising.push_back(s);
        for (size_t i = 1; i < rising.size(); ++i) {
            EXPECT_GT(Y(rising[i - 1].text), Y(rising[i].text)) << "older above newer, frame " << frame;
            // A text just shown takes its line within a few frames, the older ones sliding up.
            if (frame - rising[i].frame >= 5)
                closest = std::min(closest, Y(rising[i - 1].text) - Y(rising[i].text));
        }
    }
    EXPECT_GE(closest, shown.front().text->lineHeight - 1e-4f) << "no two laps' texts cover each other";
}

TEST_F(FloatingTextTest, TextsApartSideBySideDoNotPushEachOther) {
    game::FloatingText* left = Show({-1, 0, 0});
    loop.Frames(5);
    game::FloatingText* right = Show({1, 0, 0});
    loop.Seconds(left->seconds + 0.1);
    EXPECT_NEAR(Y(left), left->rise, 1e-4f);
    EXPECT_NEAR(Y(right), right->rise, 1e-4f);
}

TEST_F(FloatingTextTest, APooledTextShownAgainRisesFromItsNewPlace) {
    game::FloatingText* text = Show({0, 0, 0});
    loop.Seconds(0.5);
    text->gameObject().SetActive(false);
    text->transform().SetPosition({3, -2, 0});
    text->gameObject().SetActive(true);
    loop.Seconds(text->seconds + 0.1);
    EXPECT_NEAR(text->transform().position().x, 3, 1e-4f);
    EXPECT_NEAR(Y(text), -2 + text->rise, 1e-4f);
}

}  // namespace
