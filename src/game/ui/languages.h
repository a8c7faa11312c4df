#pragma once
// The languages the game is played in: the language id (the index), the name and the code handed
// to the translation service, and the name each is listed under, in its own words.
#include <array>
#include <string_view>

namespace game {

struct Language {
    std::string_view name;
    std::string_view code;
    std::string_view ownName;
};

inline constexpr std::array<Language, 10> kLanguages{{
    {"English", "en", "English"},
    {"Chinese Simplified", "zh-CH", "简体中文"},
    {"Chinese Traditional", "zh-TW", "繁體中文"},
    {"French", "fr", "Français"},
    {"German", "de", "Deutsch"},
    {"Italian", "it", "Italiano"},
    {"Japanese", "ja", "日本語"},
    {"Portuguese (Portugal)", "pt-PT", "Português (Portugal)"},
    {"Russian", "ru", "Русский"},
    {"Spanish", "es", "Español"},
}};

}  // namespace game
