/*
 * Turns named play requests into backend calls, at once or after a delay. Delayed requests wait in
 * one list that the render stage checks, so a delayed sound starts on a frame, not between frames.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SemitonesToRatio(float semitones) {
    // Twelve semitones make one octave: -12 gives 0.5, 0 gives 1 and 7 gives about 1.498.
    return std::pow(2.0f, semitones / 12.0f);
}

int RecordingAudioBackend::Count(const std::string& name) const {
    return static_cast<int>(
        std::count_if(played.begin(), played.end(), [&](const Played& p) { return p.request.name == name; }));
}

Sound::Sound(World& world) : world_(world) {
    stageConnection_ = world.stage(Stage::Render).Subscribe([this] { PlayDue(); });
}

void Sound::Play(const std::string& name, float pitchSemitones, float volume, float delaySeconds) {
    if (muted_ || !backend_) return;
    SoundRequest request{name, pitchSemitones, std::clamp(volume, 0.0f, 1.0f)};
    if (delaySeconds > 0) {
        delayed_.push_back({std::move(request), world_.time().unscaledTime + delaySeconds});
        return;
    }
    backend_->Play(request);
}

void Sound::PlayDue() {
    if (delayed_.empty()) return;
    double now = world_.time().unscaledTime + kTimeTolerance;
    // Due entries leave the queue before the mute check, so unmuting later does not replay them.
    // They play in the order they were queued.
    std::vector<Delayed> due;
    std::erase_if(delayed_, [&](Delayed& d) {
        if (d.due > now) return false;
        due.push_back(std::move(d));
        return true;
    });
    // Muting while a sound waits silences it too.
    if (muted_ || !backend_) return;
    for (auto& d : due) backend_->Play(d.request);
}

}  // namespace engine
