#pragma once
// Plays the synthesised sounds through SDL_mixer. Without an audio device the game runs silent and
// says so once in the log. The sounds are made on a worker thread while the game starts; a sound
// played before they are ready waits for them.
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound.h"

struct Mix_Chunk;

namespace app {

class SdlAudioBackend : public engine::AudioBackend {
  public:
    // Opens the audio device; `ok()` tells whether it worked.
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool ok() const { return open_; }
    void Play(const engine::SoundRequest& request) override;

  private:
    struct Chunk;
    using Clips = std::map<std::string, std::vector<short>>;
    Mix_Chunk* ChunkFor(const std::string& name, float semitones);
    const Clips& clips();

    bool open_ = false;
    std::future<Clips> synthesis_;
    Clips clips_;
    // One chunk per sound and pitch step actually played; pitch is quantised to a hundredth of a
    // semitone so the cache stays small.
    std::map<std::pair<std::string, int>, std::unique_ptr<Chunk>> chunks_;
};

}  // namespace app
