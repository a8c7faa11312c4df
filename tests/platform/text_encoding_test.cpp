// UTF-8 to UTF-16LE and back, broken sequences included.
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Utf16LeToUtf8;
using platform::Utf8ToUtf16Le;

// Each pair is checked in both directions, so one row covers the encoder and the decoder.
TEST(TextEncodingTest, CodePointsOfEveryWidthRoundTrip) {
    // Expected texts that contain zero bytes are built with an explicit length, since construction
    // from a plain literal would stop at the first zero. The last literal is split before the 1
    // because \01 would be read as a single octal escape; its 22 bytes are 11 characters of two
    // bytes each.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"abc", std::string("a\0b\0c\0", 6)},
        {"\xc3\xa9", std::string("\xe9\0", 2)},                    // é
        {"\xe2\x82\xac", "\xac\x20"},                              // €
        {"\xf0\x9f\x98\x80", std::string("\x3d\xd8\x00\xde", 4)},  // U+1F600, a surrogate pair
        {std::string("\0", 1), std::string("\0\0", 2)},            // NUL stays
        {"{\"value\":1}", std::string("{\0\"\0v\0a\0l\0u\0e\0\"\0:\0"
                                      "1\0}\0",
                                      22)},
    };
    for (const auto& [utf8, utf16] : cases) {
        EXPECT_EQ(Utf8ToUtf16Le(utf8), utf16) << utf8;
        EXPECT_EQ(Utf16LeToUtf8(utf16), utf8) << utf8;
    }
}

TEST(TextEncodingTest, BrokenSequencesBecomeTheReplacementCharacter) {
    // U+FFFD, low byte first.
    const std::string replacement16 = "\xfd\xff";
    const std::string replacement8 = "\xef\xbf\xbd";
    EXPECT_EQ(Utf8ToUtf16Le("\xff"), replacement16);
    EXPECT_EQ(Utf8ToUtf16Le("\xc3"), replacement16) << "cut short";
    // One replacement per byte, not per sequence: two bytes here give two, and the three bytes of
    // the encoded surrogate below give three.
    EXPECT_EQ(Utf8ToUtf16Le("\xc0\xaf"), replacement16 + replacement16) << "over-long form";
    EXPECT_EQ(Utf8ToUtf16Le("\xed\xa0\x80"), replacement16 + replacement16 + replacement16)
        << "encoded surrogate";
    EXPECT_EQ(Utf16LeToUtf8(std::string("\x00\xd8", 2)), replacement8) << "lone high surrogate";
    // The literal is split so that the a is not taken as another hex digit of \xdc. Decoding goes
    // on after the lone surrogate, so the a survives.
    EXPECT_EQ(Utf16LeToUtf8(std::string("\x00\xdc"
                                        "a\0",
                                        4)),
              replacement8 + "a")
        << "lone low surrogate";
    EXPECT_EQ(Utf16LeToUtf8(std::string("a\0b", 3)), "a" + replacement8) << "a byte left over";
}

}  // namespace
