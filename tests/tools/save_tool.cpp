// A command-line driver of the save files for the crash, full-disk and interoperability scripts:
//   save_tool soak DIR FIRST        saves the states FIRST, FIRST+1, … into DIR until it is killed
//   save_tool save DIR N            saves state N once; exit 0 when saved, 1 when not
//   save_tool check DIR             prints the number of the state found, "none" when there is no
//                                   save; exit 0 for a whole saved state, 2 for none, 1 otherwise
//   save_tool encrypt PASSWORD SALT_HEX   stdin encrypted as the save files are, with that key
//   save_tool compress              stdin packed as the area log is
// Log lines go to stderr.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "game/persistence/encryption_helper.h"
#include "game/persistence/game_data.h"
#include "game/persistence/game_data_file.h"
#include "game/persistence/json_date_time.h"
#include "game/persistence/string_compressor.h"
#include "platform/preferences.h"

namespace {

// Saved state number `n`: every field follows from n, so a reader can tell a whole state from a mix.
game::GameData State(int n) {
    game::GameData data;
    data.carsPurchased = n;
    data.currentCurrencyVal = n * 1.5;
    data.currentCurrencyExp = n % 5 * 3;
    data.currentLevel = 1 + n % 40;
    data.hypermodeDurationLeft = static_cast<float>(n % 300) / 3;
    data.timeString =
        game::JsonDateTime(platform::DateTime::FromTicks(630'000'000'000'000'000 + n)).ToJsonText();
    for (int spot = 0; spot < 4 + n % 30; ++spot) {
        data.parkingSpotsData.push_back(
            {spot, true, (n + spot) % 3 != 0, {}, {(n * 7 + spot) % 30, spot % 4 == 0, false}});
    }
    data.carsBought.assign(30, n % 11);
    data.discountCars.assign(30, n % 13);
    return data;
}

struct Store {
    explicit Store(const std::string& folder) : preferences(folder), file({folder}, "", preferences) {
        preferences.SetInt(game::GameDataFile::FirstLaunchKey, 0);
    }
    platform::Preferences preferences;
    game::GameDataFile file;
};

std::string Stdin() {
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

int Check(const std::string& folder) {
    Store store(folder);
    const auto loaded = store.file.Load();
    if (!loaded) {
        std::puts("none");
        return 2;
    }
    const int n = loaded->carsPurchased;
    if (game::ToJsonText(*loaded) != game::ToJsonText(State(n))) {
        std::printf("mixed %d\n", n);
        return 1;
    }
    std::printf("%d\n", n);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "soak" && argc == 4) {
        Store store(argv[2]);
        for (int n = std::stoi(argv[3]);; ++n) store.file.Save(State(n));
    }
    if (mode == "save" && argc == 4) return Store(argv[2]).file.Save(State(std::stoi(argv[3]))) ? 0 : 1;
    if (mode == "check" && argc == 3) return Check(argv[2]);
    if (mode == "encrypt" && argc == 4) {
        std::cout << game::EncryptionHelper::Encrypt(
            Stdin(), game::EncryptionHelper::Key::Derive(argv[2], FromHex(argv[3])));
        return 0;
    }
    if (mode == "compress" && argc == 2) {
        std::cout << game::StringCompressor::CompressString(Stdin());
        return 0;
    }
    std::fprintf(
        stderr,
        "usage: save_tool soak DIR FIRST | save DIR N | check DIR | encrypt PASSWORD SALT_HEX | compress\n");
    return 64;
}
