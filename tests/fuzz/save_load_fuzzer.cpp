// libFuzzer target for the load path of the save files: decode, decrypt, parse and check a record.
// The first byte picks where the input enters the chain, so the parser is reached through the real
// decryption and not only by luck:
//   0  the input is a save file's text (Base64, encrypted)
//   1  the input is clear JSON, encrypted here and then loaded as a save file's text
//   2  the input is clear JSON taken as is (a first-launch plain save)
//   3  the input is the area log's packed text (Base64 of length and gzip), and also that packed
//      text encrypted and loaded as the log file's text
// Whatever the input, loading either gives a record or a SaveFileError; any other exception, a crash
// or a record that does not read back as itself is a fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/persistence/encryption_helper.h"
#include "game/persistence/game_data.h"
#include "game/persistence/save_data_utility.h"
#include "game/persistence/save_file_error.h"
#include "game/persistence/string_compressor.h"

namespace {

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

void LoadRecord(std::string_view json) {
    game::GameData read;
    game::FromJsonText(json, read);
    const std::string written = game::ToJsonText(read);
    game::GameData again;
    game::FromJsonText(written, again);
    if (game::ToJsonText(again) != written) Fault("a loaded record does not read back as itself");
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
