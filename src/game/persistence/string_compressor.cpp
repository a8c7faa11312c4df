/*
 * Packs a text into one Base64 string and unpacks it again. Unpacking undoes the packing steps in
 * reverse and checks each result before the next step uses it, so a damaged block ends in a
 * SaveFileError.
 */
#include "game/persistence/string_compressor.h"

#include <cstdint>
#include <limits>

#include "game/persistence/save_file_error.h"
#include "platform/compression.h"
#include "platform/crypto.h"

namespace game {

std::string StringCompressor::CompressString(std::string_view text) {
    // The length is read back as a signed 32-bit number, so a longer text would come back as
    // negative.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw SaveFileError("the text is too long to pack");
    }
    const auto length = static_cast<std::uint32_t>(text.size());
    std::string block;
    // Lowest byte first: a text of 300 bytes (0x12C) starts with 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<char>((length >> shift) & 0xFF));
    block += platform::GzipCompress(text);
    return platform::Base64Encode(block);
}

std::string StringCompressor::DecompressString(std::string_view compressedText) {
    const auto block = platform::Base64Decode(compressedText);
    if (!block) throw SaveFileError("the packed text is not Base64");
    if (block->size() < 4) throw SaveFileError("the packed text has no length");
    std::uint32_t length = 0;
    // Starts at the highest byte; the unsigned cast keeps bytes above 0x7F from being
    // sign-extended.
    for (int i = 3; i >= 0; --i) length = (length << 8) | static_cast<unsigned char>((*block)[i]);
    const auto announced = static_cast<std::int32_t>(length);
    if (announced < 0) throw SaveFileError("the packed text announces a negative length");
    // Checked before unpacking, because the announced length is passed on to the decompressor.
    if (static_cast<std::size_t>(announced) > kMaxTextBytes) {
        throw SaveFileError("the packed text announces " + std::to_string(announced) +
                            " bytes, more than a save can be");
    }
    auto unpacked =
        platform::GzipDecompress(std::string_view(*block).substr(4), static_cast<std::size_t>(announced));
    if (!unpacked) throw SaveFileError("the packed text cannot be unpacked: " + unpacked.error);
    return std::move(unpacked.bytes);
}

}  // namespace game
