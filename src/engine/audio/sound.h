#pragma once
// Named sounds. Game code asks the `Sound` service of its world to play "sfx_merge" with a pitch
// shift in semitones, a volume and a delay; a backend (SDL_mixer in the window, a recorder in
// tests, nothing headless) makes the noise.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

struct SoundRequest {
    std::string name;
    float pitchSemitones = 0;
    float volume = 1;  // 0..1
};

// Playback speed factor of a pitch shift: +12 semitones doubles it.
float SemitonesToRatio(float semitones);

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void Play(const SoundRequest& request) = 0;
};

// Keeps what it is asked to play, for tests and tools.
class RecordingAudioBackend : public AudioBackend {
  public:
    struct Played {
        SoundRequest request;
        double realTime;
    };
    explicit RecordingAudioBackend(const World& world) : world_(world) {}
    void Play(const SoundRequest& request) override {
        played.push_back({request, world_.time().unscaledTime});
    }
    int Count(const std::string& name) const;
    std::vector<Played> played;

  private:
    const World& world_;
};

class Sound : public WorldService {
  public:
    explicit Sound(World& world);

    // A delay counts in real time, so a paused game's button sounds still play on time.
    void Play(const std::string& name, float pitchSemitones = 0, float volume = 1, float delaySeconds = 0);
    void SetMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

    // Null silences everything (the headless default).
    void SetBackend(std::shared_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
    AudioBackend* backend() const { return backend_.get(); }

  private:
    void PlayDue();

    World& world_;
    std::shared_ptr<AudioBackend> backend_;
    bool muted_ = false;
    struct Delayed {
        SoundRequest request;
        double due;
    };
    std::vector<Delayed> delayed_;
    Connection stageConnection_;
};

}  // namespace engine
