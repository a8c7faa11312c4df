// gzip streams: what goes in comes out, and every kind of damaged stream is refused.
#include "platform/compression.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::GzipCompress;
using platform::GzipDecompress;

// Packs texts and unpacks them with the length the caller announces, then damages one good stream
// in several ways and expects a failed result for each.
TEST(CompressionTest, TextComesBackAsItWent) {
    std::string large;
    for (int i = 0; large.size() < 300'000; ++i) large += "{\"spotId\":" + std::to_string(i) + "}\n";
    // The explicit length 3 keeps the leading zero byte, which would otherwise end the string at
    // once.
    for (const std::string& text : {std::string(), std::string("abc"), std::string("\0\x01\xff", 3), large}) {
        const std::string gzip = GzipCompress(text);
        // A gzip member has a 10-byte header and an 8-byte trailer, so even the empty text takes
        // at least 18 bytes.
        ASSERT_GE(gzip.size(), 18u);
        EXPECT_EQ(gzip.substr(0, 3), "\x1f\x8b\x08") << "a gzip member with deflate";
        const auto unpacked = GzipDecompress(gzip, text.size());
        ASSERT_TRUE(unpacked) << unpacked.error;
        EXPECT_EQ(unpacked.bytes, text);
    }
}

TEST(CompressionTest, DamagedOrMislabelledStreamsAreRefused) {
    const std::string text = "a save text, long enough to be worth packing, a save text";
    const std::string gzip = GzipCompress(text);
    std::string flipped = gzip;
    // The trailer is a 4-byte checksum followed by a 4-byte length. The sixth byte from the end
    // lies in the checksum, so the packed data and the length stay intact.
    flipped[flipped.size() - 6] ^= 0x40;  // the checksum no longer fits
    const struct {
        const char* what;
        std::string stream;
        // The unpacked size the caller claims; it must match exactly.
        size_t length;
    } cases[] = {
        {"cut short", gzip.substr(0, gzip.size() - 5), text.size()},
        {"followed by other bytes", gzip + "tail", text.size()},
        {"announced shorter", gzip, text.size() - 1},
        {"announced longer", gzip, text.size() + 1},
        {"announced far longer", gzip, 1u << 30},
        {"a damaged checksum", flipped, text.size()},
        {"not gzip at all", "plain text, not packed", 22},
        {"empty", "", 0},
    };
    for (const auto& c : cases) EXPECT_FALSE(GzipDecompress(c.stream, c.length)) << c.what;
}

}  // namespace
