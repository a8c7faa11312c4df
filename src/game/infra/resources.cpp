#include "game/infra/resources.h"

#include <cstdlib>

#include "platform/file_io.h"

namespace game {
namespace {

// No shipped resource comes near this; a larger file is not one of ours.
constexpr std::size_t kMaxResourceBytes = 4 * 1024 * 1024;

}  // namespace

std::filesystem::path ResourcesFolder() {
    if (const char* env = std::getenv("CARMERGE_ASSETS"); env && *env) return env;
    return CARMERGE_ASSETS_DIR;
}

ResourceText LoadResourceText(std::string_view name) {
    const std::filesystem::path file = ResourcesFolder() / (std::string(name) + ".json");
    platform::FileReadResult read =
        platform::ReadWholeFile(file, platform::FileSystem::Posix(), kMaxResourceBytes);
    if (!read.exists) return {{}, "there is no " + file.string()};
    if (!read.error.empty()) return {{}, read.error};
    return {std::move(read.contents), {}};
}

}  // namespace game
