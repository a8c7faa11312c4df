/*
 * Checks sounds that are made in code: a known name gives 16-bit samples of bounded length and
 * loudness, an unknown one gives an empty clip, and PitchShift changes pitch by semitones at the
 * cost of length.
 */
#include "app/audio/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

TEST(SoundSynth, EveryNamedSoundIsAudibleShortAndUnclipped) {
    for (const char* name :
         {"sfx_button", "sfx_merge", "sfx_purchase", "sfx_race_start", "sfx_finish", "sfx_speed_up",
          "sfx_open_gift", "sfx_unlock", "sfx_cancel", "sfx_hyper", "sfx_idle_earnings", "ButtonPress"}) {
        app::SynthClip clip = app::SynthesizeSound(name);
        ASSERT_FALSE(clip.samples.empty()) << name;
        EXPECT_LE(clip.samples.size(), static_cast<size_t>(app::kSynthSampleRate))
            << name << " lasts under a second";
        // Kept as an int because the magnitude of the lowest 16-bit sample, 32768, does not fit in
        // 16 bits.
        int peak = 0;
        for (auto s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 8000) << name;
        EXPECT_LT(peak, 32000) << name << " leaves headroom";
    }
}

TEST(SoundSynth, SoundsAreDistinct) {
    // A set keeps equal sample lists once, so two names with the same sound make it smaller than
    // the list of names.
    std::set<std::vector<std::int16_t>> seen;
    for (const std::string& name : app::SynthSoundNames()) seen.insert(app::SynthesizeSound(name).samples);
    EXPECT_EQ(seen.size(), app::SynthSoundNames().size());
}

TEST(SoundSynth, UnknownNameGivesNothing) {
    EXPECT_TRUE(app::SynthesizeSound("sfx_nope").samples.empty());
}

TEST(SoundSynth, AnOctaveUpHalvesTheLength) {
    std::vector<std::int16_t> ramp(1000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i);
    EXPECT_EQ(app::PitchShift(ramp, 12).size(), 500u);
    EXPECT_EQ(app::PitchShift(ramp, -12).size(), 2000u);
    EXPECT_EQ(app::PitchShift(ramp, 0), ramp);
    // At double speed every second sample is read, so output 100 is input 200.
    EXPECT_EQ(app::PitchShift(ramp, 12)[100], 200);
}

}  // namespace
