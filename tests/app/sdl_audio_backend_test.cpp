/*
 * Runs the sound backend on SDL's dummy driver and on a driver that does not exist. The variable
 * is set before each backend is built, since SDL picks its driver when audio starts.
 */
#include "app/audio/sdl_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/log_capture.h"

namespace {

TEST(SdlAudioBackend, PlaysOnTheDummyDeviceAndNamesUnknownSounds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing_support::LogCapture log;
    app::SdlAudioBackend backend;
    ASSERT_TRUE(backend.ok());
    backend.Play({"sfx_merge", -0.5f, 0.75f});
    backend.Play({"sfx_merge", -0.5f, 0.75f});
    backend.Play({"sfx_nothing", 0, 1});
    EXPECT_TRUE(log.Contains("Unknown sound: sfx_nothing"));
}

TEST(SdlAudioBackend, WithoutADeviceTheGamePlaysSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing_support::LogCapture log;
    {
        app::SdlAudioBackend backend;
        EXPECT_FALSE(backend.ok());
        backend.Play({"sfx_merge", 0, 1});
    }
    EXPECT_TRUE(log.Mentions("the game plays silent"));
    // The environment belongs to the whole process, so tests that run later get the dummy driver
    // back.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
