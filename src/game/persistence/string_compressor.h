#pragma once
// Text packed for the area log: Base64 of the UTF-8 byte count (4 bytes, little-endian) followed by a
// gzip stream of the text.
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class StringCompressor {
  public:
    static std::string CompressString(std::string_view text);
    // Throws SaveFileError for a block that is not Base64, announces a negative length or one larger
    // than a save can be, or whose gzip stream is damaged or of another length.
    static std::string DecompressString(std::string_view compressedText);

    static constexpr std::size_t kMaxTextBytes = 4 * 1024 * 1024;
};

}  // namespace game
