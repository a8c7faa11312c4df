#pragma once
// The password and salt every save file of this build is encrypted with. They are build settings
// (CARMERGE_SAVE_PASSWORD, CARMERGE_SAVE_SALT_HEX) compiled into a generated source. Never log them.
#include <string_view>

namespace game {

struct SaveKeySettings {
    std::string_view password;  // 63 printable ASCII characters
    std::string_view salt;      // 13 bytes
};

SaveKeySettings BuildSaveKeySettings();

}  // namespace game
