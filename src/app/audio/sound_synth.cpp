/*
 * Builds each sound from a recipe, a function that mixes tones and noise into a one-second buffer
 * of doubles. SynthesizeSound looks the recipe up by name, runs it, converts the buffer to 16-bit
 * samples and trims the quiet end. Voices add to what is already in the buffer, so they may
 * overlap in any order, and loudness is brought under the limit only at conversion. PitchShift
 * works separately, on finished samples.
 */
#include "app/audio/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace app {
namespace {

constexpr double kTau = 6.283185307179586;

// A clip under construction: float samples that voices are mixed into.
class Clip {
  public:
    // The length is fixed here: one second gives 44100 samples, and the part of a voice that runs
    // past the end is dropped.
    explicit Clip(double seconds) : data_(static_cast<size_t>(seconds * kSynthSampleRate), 0.0) {}

    // A tone from `start` for `length` seconds, its frequency gliding from f0 to f1, shaped by an
    // attack and an exponential decay. `harmonics` adds overtones at falling strength.
    void Tone(double start, double length, double f0, double f1, double gain, double decay, int harmonics = 1,
              double attack = 0.004) {
        size_t from = Index(start), count = Index(length);
        double phase = 0;
        for (size_t i = 0; i < count && from + i < data_.size(); ++i) {
            double t = static_cast<double>(i) / kSynthSampleRate;
            // The glide is linear in hertz: from 420 to 900 over 0.22 s, the tone is at 660 after
            // 0.11 s.
            double f = f0 + (f1 - f0) * (t / length);
            // Phase is summed sample by sample because the frequency changes; computing it as
            // frequency times time would bend the glide away from f0 to f1.
            phase += kTau * f / kSynthSampleRate;
            double wave = 0, norm = 0;
            for (int h = 1; h <= harmonics; ++h) {
                wave += std::sin(phase * h) / h;
                norm += 1.0 / h;
            }
            // Dividing by norm keeps the summed overtones within -1 to 1 before gain. Three
            // harmonics have strengths 1, 1/2 and 1/3, so norm is about 1.83.
            data_[from + i] += gain * Envelope(t, length, attack, decay) * wave / norm;
        }
    }

    // Filtered noise for whooshes and engine rumble; `brightness` 0..1 opens the filter.
    void Noise(double start, double length, double gain, double decay, double brightness, unsigned seed) {
        // The generator is seeded by the recipe, so a sound gets the same noise each time it is
        // made.
        std::mt19937 bits(seed);
        std::uniform_real_distribution<double> white(-1, 1);
        size_t from = Index(start), count = Index(length);
        double low = 0;
        for (size_t i = 0; i < count && from + i < data_.size(); ++i) {
            double t = static_cast<double>(i) / kSynthSampleRate;
            // A one-pole low-pass: each sample moves `low` by the fraction `brightness` towards
            // the new random value. At 1 the noise passes unfiltered; at 0.08 it moves only 8% of
            // the way, which leaves mostly low rumble.
            low += (white(bits) - low) * brightness;
            data_[from + i] += gain * Envelope(t, length, 0.01, decay) * low;
        }
    }

    std::vector<std::int16_t> ToPcm() const {
        double peak = 1e-9;
        for (double v : data_) peak = std::max(peak, std::abs(v));
        // Scaling only ever lowers the level. A peak of 1.2 gives a scale of 0.75 for the whole
        // clip, keeping the balance between voices, while a clip peaking at 0.5 stays as quiet as
        // it was mixed.
        double scale = peak > 0.9 ? 0.9 / peak : 1.0;  // never clip
        std::vector<std::int16_t> pcm(data_.size());
        for (size_t i = 0; i < data_.size(); ++i)
            pcm[i] = static_cast<std::int16_t>(std::lround(data_[i] * scale * 32767));
        return pcm;
    }

  private:
    static size_t Index(double seconds) {
        // Negative times become 0, since converting a negative double to size_t is undefined.
        return static_cast<size_t>(std::max(0.0, seconds) * kSynthSampleRate);
    }
    static double Envelope(double t, double length, double attack, double decay) {
        double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        double release = std::min(1.0, (length - t) / 0.01);  // no click at the end
        // `decay` is a time constant in seconds, not the length of the fade: with 0.02 the level
        // falls to about 37% after 20 ms. The release factor then brings the last 10 ms down to
        // zero however slow the decay is.
        return rise * std::exp(-t / decay) * std::max(0.0, release);
    }
    std::vector<double> data_;
};

// Equal temperament around 440 Hz: 12 gives 880 and -12 gives 220.
double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Times in the recipes are seconds from the start of the clip. The table is built on the first
// call, and C++ makes that initialisation happen once even if threads race to it.
const std::vector<std::pair<std::string, std::function<void(Clip&)>>>& Recipes() {
    static const std::vector<std::pair<std::string, std::function<void(Clip&)>>> recipes = {
        {"sfx_button", [](Clip& c) { c.Tone(0, 0.07, 1100, 760, 0.6, 0.02, 2); }},
        {"ButtonPress",
         [](Clip& c) {
             c.Tone(0, 0.05, Note(3), Note(3), 0.5, 0.02, 2);
             c.Tone(0.035, 0.07, Note(10), Note(10), 0.45, 0.03, 2);
         }},
        {"sfx_merge",
         [](Clip& c) {
             c.Tone(0, 0.22, 420, 900, 0.5, 0.12, 3);
             c.Tone(0.16, 0.35, Note(15), Note(15), 0.45, 0.12, 4);
             c.Tone(0.22, 0.35, Note(22), Note(22), 0.3, 0.1, 2);
         }},
        {"sfx_purchase",
         [](Clip& c) {
             c.Tone(0, 0.12, Note(14), Note(14), 0.5, 0.05, 3);
             c.Tone(0.08, 0.4, Note(19), Note(19), 0.55, 0.12, 3);
             c.Noise(0.08, 0.1, 0.15, 0.02, 0.9, 7);
         }},
        {"sfx_race_start",
         [](Clip& c) {
             c.Tone(0, 0.75, 70, 240, 0.55, 0.6, 6, 0.03);
             c.Noise(0, 0.75, 0.25, 0.5, 0.08, 11);
         }},
        {"sfx_finish",
         [](Clip& c) {
             c.Tone(0, 0.45, Note(22), Note(22), 0.5, 0.15, 3);
             c.Tone(0.05, 0.45, Note(29), Note(29), 0.3, 0.12, 2);
         }},
        {"sfx_speed_up",
         [](Clip& c) {
             c.Tone(0, 0.3, 380, 1500, 0.5, 0.25, 3);
             c.Noise(0, 0.3, 0.2, 0.15, 0.5, 13);
         }},
        {"sfx_open_gift",
         [](Clip& c) {
             c.Noise(0, 0.06, 0.5, 0.02, 0.7, 17);
             for (int i = 0; i < 4; ++i) {
                 // The last step is one semitone short of the pattern, so the notes are 15, 19, 23
                 // and 26.
                 double f = Note(15 + 4 * i - (i == 3 ? 1 : 0));
                 c.Tone(0.04 + i * 0.065, 0.25, f, f, 0.4, 0.08, 2);
             }
         }},
        {"sfx_unlock",
         [](Clip& c) {
             const int steps[] = {3, 7, 10, 15};
             // Each note starts 0.11 s after the previous one and lasts 0.05 s less; the last runs
             // from 0.33 s to 0.73 s.
             for (int i = 0; i < 4; ++i)
                 c.Tone(i * 0.11, 0.55 - i * 0.05, Note(steps[i]), Note(steps[i]), 0.4, 0.2, 4);
         }},
        {"sfx_cancel",
         [](Clip& c) {
             c.Tone(0, 0.11, Note(-5), Note(-5), 0.5, 0.06, 5);
             c.Tone(0.1, 0.16, Note(-9), Note(-10), 0.5, 0.08, 5);
         }},
        {"sfx_hyper",
         [](Clip& c) {
             c.Noise(0, 0.9, 0.45, 0.4, 0.25, 19);
             c.Tone(0, 0.9, 200, 1200, 0.35, 0.5, 3, 0.1);
             c.Tone(0.45, 0.45, Note(15), Note(27), 0.25, 0.3, 2);
         }},
        {"sfx_idle_earnings", [](Clip& c) { c.Tone(0, 0.12, Note(26), Note(26), 0.5, 0.04, 3); }},
    };
    return recipes;
}

}  // namespace

const std::vector<std::string>& SynthSoundNames() {
    // Names are taken from the recipe table, so a new recipe is listed without a second edit.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (auto& [name, recipe] : Recipes()) all.push_back(name);
        return all;
    }();
    return names;
}

SynthClip SynthesizeSound(const std::string& name) {
    for (auto& [known, recipe] : Recipes()) {
        if (known != name) continue;
        // One second holds the longest recipe, which ends at 0.9 s; a longer one needs a larger
        // value here or it is cut off.
        Clip clip(1.0);
        recipe(clip);
        std::vector<std::int16_t> pcm = clip.ToPcm();
        // Trim the silent tail so short sounds stay short.
        size_t end = pcm.size();
        while (end > 0 && std::abs(pcm[end - 1]) < 8) --end;
        // The scan stops at the last sample of magnitude 8 or more, so quiet gaps inside the sound
        // are kept.
        pcm.resize(end);
        return {name, std::move(pcm)};
    }
    return {name, {}};
}

std::vector<std::int16_t> PitchShift(const std::vector<std::int16_t>& samples, float semitones) {
    if (samples.empty() || semitones == 0) return samples;
    double ratio = std::pow(2.0, semitones / 12.0);
    // At +12 semitones the ratio is 2 and 1000 samples become 500; at -12 it is 0.5 and they
    // become 2000.
    size_t count = static_cast<size_t>(static_cast<double>(samples.size()) / ratio);
    std::vector<std::int16_t> shifted(count);
    for (size_t i = 0; i < count; ++i) {
        double at = static_cast<double>(i) * ratio;
        size_t left = static_cast<size_t>(at);
        // When slowing down, the last positions fall beyond the final sample: with 1000 samples at
        // ratio 0.5, index 1999 reads at 999.5, so the right neighbour is held at 999.
        size_t right = std::min(left + 1, samples.size() - 1);
        double frac = at - static_cast<double>(left);
        shifted[i] =
            static_cast<std::int16_t>(std::lround(samples[left] * (1 - frac) + samples[right] * frac));
    }
    return shifted;
}

}  // namespace app
