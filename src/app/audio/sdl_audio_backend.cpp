/*
 * Opens the SDL audio device and plays named sounds through SDL_mixer. The constructor starts a
 * worker that synthesises the clips as mono samples. Play asks ChunkFor for a stereo chunk at the
 * requested pitch, which is built on first use and then kept in chunks_. The first lookup that
 * misses this cache collects the worker's result and blocks until it is ready. If the device fails
 * to open, open_ stays false and both Play and the destructor return at once.
 */
#include "app/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "app/audio/sound_synth.h"
#include "engine/core/log.h"

namespace app {

struct SdlAudioBackend::Chunk {
    std::vector<std::int16_t> stereo;  // interleaved left/right, as the device was opened
    Mix_Chunk chunk{};
};

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("No audio device (") + SDL_GetError() + "): the game plays silent");
        return;
    }
    if (Mix_OpenAudio(kSynthSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log::Warning(std::string("No audio device (") + Mix_GetError() + "): the game plays silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(24);
    synthesis_ = std::async(std::launch::async, [] {
        Clips clips;
        for (const std::string& name : SynthSoundNames()) {
            SynthClip clip = SynthesizeSound(name);
            clips[name].assign(clip.samples.begin(), clip.samples.end());
        }
        return clips;
    });
    open_ = true;
}

const SdlAudioBackend::Clips& SdlAudioBackend::clips() {
    // get() leaves the future invalid, so the result moves into clips_ once and later calls return
    // the stored map.
    if (synthesis_.valid()) clips_ = synthesis_.get();
    return clips_;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Channels must be halted first, because a playing channel still reads the sample buffers
    // freed here.
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::string& name, float semitones) {
    // The pitch is rounded before both lookup and shifting, so 1.234 semitones becomes step 123
    // and plays at 1.23.
    int step = static_cast<int>(std::lround(semitones * 100));
    auto key = std::make_pair(name, step);
    if (auto found = chunks_.find(key); found != chunks_.end()) return &found->second->chunk;
    const Clips& all = clips();
    auto clip = all.find(name);
    if (clip == all.end()) return nullptr;
    std::vector<std::int16_t> mono(clip->second.begin(), clip->second.end());
    mono = PitchShift(mono, static_cast<float>(step) / 100.0f);
    auto chunk = std::make_unique<Chunk>();
    chunk->stereo.resize(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) chunk->stereo[2 * i] = chunk->stereo[2 * i + 1] = mono[i];
    // Zero tells SDL_mixer that it doesn't own the buffer; the samples belong to the stereo vector
    // beside it.
    chunk->chunk.allocated = 0;
    chunk->chunk.abuf = reinterpret_cast<Uint8*>(chunk->stereo.data());
    chunk->chunk.alen = static_cast<Uint32>(chunk->stereo.size() * sizeof(std::int16_t));
    chunk->chunk.volume = MIX_MAX_VOLUME;
    Mix_Chunk* raw = &chunk->chunk;
    chunks_.emplace(key, std::move(chunk));
    return raw;
}

void SdlAudioBackend::Play(const engine::SoundRequest& request) {
    if (!open_) return;
    Mix_Chunk* chunk = ChunkFor(request.name, request.pitchSemitones);
    if (!chunk) {
        engine::Log::Warning("Unknown sound: " + request.name);
        return;
    }
    int channel = Mix_PlayChannel(-1, chunk, 0);
    // Volume belongs to the channel, known only after playing starts. With no free channel the
    // result is -1, which Mix_Volume would take as all channels.
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(request.volume * MIX_MAX_VOLUME)));
}

}  // namespace app
