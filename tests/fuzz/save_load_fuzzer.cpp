// libFuzzer target for the load path of the save files: decode, decrypt, parse and check a record,
// then put it back into a real area scene as the game does when it starts. The first byte picks
// where the input enters the chain, so the parser is reached through the real decryption and not
// only by luck:
//   0  the input is a save file's text (Base64, encrypted)
//   1  the input is clear JSON, encrypted here and then loaded as a save file's text
//   2  the input is clear JSON taken as is (a first-launch plain save)
//   3  the input is the area log's packed text (Base64 of length and gzip), and also that packed
//      text encrypted and loaded as the log file's text
// Whatever the input, loading either gives a record or a SaveFileError; any other exception, a crash
// or a record that does not read back as itself is a fault. A record that reads is checked against
// the scene and, when it fits, restored into a freshly built scene, played for a quarter of a second
// (the racers rejoin the track) and captured again; the capture must read back too.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/loop/headless_loop.h"
#include "engine/scene/world.h"
#include "game/infra/device.h"
#include "game/persistence/data_controller.h"
#include "game/persistence/encryption_helper.h"
#include "game/persistence/game_data.h"
#include "game/persistence/save_data_utility.h"
#include "game/persistence/save_file_error.h"
#include "game/persistence/string_compressor.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "scenes/area_scene.h"

namespace {

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

std::filesystem::path FreshFolder() {
    const auto folder =
        std::filesystem::temp_directory_path() / ("carmerge-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// The first area as the game builds it, in a world kept for the whole run; each restore gets the
// scene built afresh.
struct Scene {
    Scene()
        : folder(FreshFolder()),
          preferences(folder),
          clock(platform::DateTime(2026, 1, 2, 3, 4, 5)),
          device(game::DeviceServices{&preferences, &clock, folder}) {
        engine::Log::SetStderrEnabled(false);
        scenes::AddAreaScene(world, scenes::DefaultArea());
    }
    ~Scene() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    platform::Preferences preferences;
    platform::ManualClock clock;
    game::Device::Scope device;
    engine::World world;
    engine::HeadlessLoop loop{world};
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

std::string ReadBack(const game::GameData& record) {
    const std::string written = game::ToJsonText(record);
    game::GameData again;
    game::FromJsonText(written, again);
    if (game::ToJsonText(again) != written) Fault("a record does not read back as itself");
    return written;
}

void Restore(game::GameData& record) {
    Scene& scene = TheScene();
    scene.world.LoadScene(0);
    try {
        record.CheckFitsScene();
    } catch (const game::SaveFileError&) {
        return;  // kept aside by the store, and the game starts fresh
    }
    game::DataController& store = *game::DataController::Instance;
    store.doneLoading = false;
    record.LoadAllData(store);
    store.doneLoading = true;
    scene.loop.Seconds(0.25);
    game::GameData captured = record;
    captured.SetAllData();
    ReadBack(captured);
}

void LoadRecord(std::string_view json) {
    game::GameData read;
    game::FromJsonText(json, read);
    ReadBack(read);
    Restore(read);
}

template <class Step>
void Expect(Step step) {
    try {
        step();
    } catch (const game::SaveFileError&) {
        // a damaged file, refused as it should be
    } catch (const std::exception& error) {
        std::fprintf(stderr, "unexpected exception: %s\n", error.what());
        Fault("an exception other than SaveFileError");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            Expect([&] { LoadRecord(game::EncryptionHelper::Decrypt(input)); });
            break;
        case 1:
            Expect(
                [&] { LoadRecord(game::EncryptionHelper::Decrypt(game::EncryptionHelper::Encrypt(input))); });
            break;
        case 2:
            Expect([&] { LoadRecord(input); });
            break;
        default:
            Expect([&] { game::StringCompressor::DecompressString(input); });
            Expect([&] { game::SaveDataUtility::Unpack(game::EncryptionHelper::Encrypt(input)); });
            break;
    }
    return 0;
}
