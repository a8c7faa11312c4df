/*
 * Sound requests go to a recording backend in place of a real one, and a headless loop advances
 * the clock, so the tests read back what was played and when.
 */
#include "engine/audio/sound.h"

#include <gtest/gtest.h>

#include "engine/loop/headless_loop.h"

using namespace engine;

namespace {

class SoundTest : public ::testing::Test {
  protected:
    // Runs after the members below are built, so sound and recorder both exist here.
    SoundTest() { sound.SetBackend(recorder); }
    World world;
    HeadlessLoop loop{world};
    Sound& sound = world.Service<Sound>();
    std::shared_ptr<RecordingAudioBackend> recorder = std::make_shared<RecordingAudioBackend>(world);
};

TEST_F(SoundTest, PlaysByNameWithPitchAndVolume) {
    sound.Play("sfx_merge", -0.5f, 0.8f);
    ASSERT_EQ(recorder->played.size(), 1u);
    EXPECT_EQ(recorder->played[0].request.name, "sfx_merge");
    EXPECT_FLOAT_EQ(recorder->played[0].request.pitchSemitones, -0.5f);
    EXPECT_FLOAT_EQ(recorder->played[0].request.volume, 0.8f);
}

TEST_F(SoundTest, DelayedSoundsPlayOnTimeEvenWhenTheGameIsStopped) {
    world.time().timeScale = 0;
    sound.Play("sfx_open_gift", 0, 1, 1.1f);
    loop.Seconds(1.0);
    EXPECT_EQ(recorder->Count("sfx_open_gift"), 0);
    loop.Seconds(0.2);
    ASSERT_EQ(recorder->Count("sfx_open_gift"), 1);
    // Due at 1.1 s: absent at 1.0, played by 1.2, at most one 60 Hz frame off.
    EXPECT_NEAR(recorder->played[0].realTime, 1.1, 1.0 / 60);
}

TEST_F(SoundTest, MuteSilencesNewAndWaitingSounds) {
    sound.Play("sfx_idle_earnings", 0, 1, 0.1f);
    sound.SetMuted(true);
    // Dropped, not held back: after unmuting the count is 1, not 2.
    sound.Play("sfx_button");
    loop.Seconds(0.5);
    EXPECT_TRUE(recorder->played.empty());
    sound.SetMuted(false);
    sound.Play("sfx_button");
    EXPECT_EQ(recorder->Count("sfx_button"), 1);
}

TEST(SoundPitch, SemitonesMapToPlaybackRatio) {
    EXPECT_FLOAT_EQ(SemitonesToRatio(0), 1);
    EXPECT_FLOAT_EQ(SemitonesToRatio(12), 2);
    EXPECT_FLOAT_EQ(SemitonesToRatio(-12), 0.5f);
    // One semitone is 2^(1/12), so twelve of them double the ratio.
    EXPECT_NEAR(SemitonesToRatio(1), 1.0594631f, 1e-6f);
}

}  // namespace
