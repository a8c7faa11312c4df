#pragma once
// The game's sounds, made at start-up from a few oscillators and envelopes so that no audio files
// ship with it. Each named sound is a short mono clip of 16-bit samples.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

constexpr int kSynthSampleRate = 44100;

struct SynthClip {
    std::string name;
    std::vector<std::int16_t> samples;  // mono, kSynthSampleRate
};

// Every sound the game plays by name.
const std::vector<std::string>& SynthSoundNames();
// The clip of one name; empty samples for a name the game does not know.
SynthClip SynthesizeSound(const std::string& name);
// The clip played faster or slower: +12 semitones is an octave up and half as long.
std::vector<std::int16_t> PitchShift(const std::vector<std::int16_t>& samples, float semitones);

}  // namespace app
