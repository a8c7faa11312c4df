#pragma once
// The data files the game ships with (assets/), read by name: the resource "ChallengeData" is
// assets/ChallengeData.json. The folder is CARMERGE_ASSETS when that is set, else the source tree's.
#include <filesystem>
#include <string>
#include <string_view>

namespace game {

std::filesystem::path ResourcesFolder();

struct ResourceText {
    std::string text;
    std::string error;  // why the resource could not be read; empty on success

    explicit operator bool() const { return error.empty(); }
};
ResourceText LoadResourceText(std::string_view name);

}  // namespace game
