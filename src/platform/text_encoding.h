#pragma once
// UTF-8, the game's text form, to and from UTF-16 little-endian without a byte-order mark, the form
// the save files encrypt. Broken sequences either way become U+FFFD instead of failing, as the
// save files' reader has always done.
#include <string>
#include <string_view>

namespace platform {

std::string Utf8ToUtf16Le(std::string_view utf8);
std::string Utf16LeToUtf8(std::string_view utf16le);

}  // namespace platform
