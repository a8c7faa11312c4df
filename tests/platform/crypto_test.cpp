// The primitives the save files are made with, against published test vectors.
#include "platform/crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares key derivation, AES-256-CBC and Base64 with fixed expected outputs, and checks that
// malformed input is turned down. The two hex helpers translate between the printed vectors and
// the raw byte strings that the functions take and return.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    // Reads two digits at a time, "603d" giving the bytes 0x60 and 0x3d; an odd last digit would
    // be dropped.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    // Unsigned on purpose: a signed char of 0x80 or more would be negative and index outside the
    // digit table. 0xc6 gives 'c', then '6'.
    for (unsigned char c : bytes) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

struct Pbkdf2Case {
    std::string password;
    std::string salt;
    int iterations;
    // Its length also sets how many bytes are derived: 40 digits ask for 20 bytes.
    const char* derivedHex;
};

TEST(CryptoTest, Pbkdf2HmacSha1MatchesTheRfc6070Vectors) {
    // The 25-byte result exceeds SHA-1's 20-byte output and so needs a second block. Explicit
    // lengths 9 and 5 keep the zero bytes inside the last password and salt.
    const Pbkdf2Case cases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        const size_t length = std::string_view(c.derivedHex).size() / 2;
        EXPECT_EQ(ToHex(platform::Pbkdf2HmacSha1(c.password, c.salt, c.iterations, length)), c.derivedHex)
            << c.password << " / " << c.iterations;
    }
}

TEST(CryptoTest, Aes256CbcMatchesTheNistVectorAndPadsAWholeBlock) {
    // NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt), first block.
    const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::string cipher = platform::Aes256CbcEncrypt(key, iv, plain);
    ASSERT_EQ(cipher.size(), 32u) << "a whole block of padding follows a text of whole blocks";
    // The published vector covers the first 16 bytes; the second block holds the padding.
    EXPECT_EQ(ToHex(cipher.substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    const auto decrypted = platform::Aes256CbcDecrypt(key, iv, cipher);
    ASSERT_TRUE(decrypted) << decrypted.error;
    EXPECT_EQ(decrypted.bytes, plain);
}

TEST(CryptoTest, DecryptionRefusesWhatDoesNotDecrypt) {
    const std::string key(32, 'k');
    const std::string iv(16, 'i');
    // Nine bytes pad to one block of 16, so the 15 and 17 bytes tried below are not whole blocks.
    const std::string cipher = platform::Aes256CbcEncrypt(key, iv, "some text");
    EXPECT_FALSE(platform::Aes256CbcDecrypt(key, iv, ""));
    EXPECT_FALSE(platform::Aes256CbcDecrypt(key, iv, cipher.substr(0, 15)));
    EXPECT_FALSE(platform::Aes256CbcDecrypt(key, iv, cipher + "x"));
    // The key, IV and text are fixed, so this outcome is the same on every run.
    EXPECT_FALSE(platform::Aes256CbcDecrypt(std::string(32, 'K'), iv, cipher)) << "another key";
    // A key of the wrong length is the caller's mistake and throws, while data that does not
    // decrypt comes back as a failed result.
    EXPECT_THROW(platform::Aes256CbcEncrypt("short", iv, "text"), std::invalid_argument);
}

TEST(CryptoTest, Base64MatchesTheRfc4648Vectors) {
    // The last row needs digit 63 of the alphabet, '/': the bits of ff fe fd split into 63, 63, 59
    // and 61.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(platform::Base64Encode(bytes), text);
        EXPECT_EQ(platform::Base64Decode(text), std::string(bytes)) << text;
    }
}

TEST(CryptoTest, Base64DecodingAcceptsOnlyTheCanonicalForm) {
    // Covers missing, surplus and misplaced padding, whitespace, a character of the URL alphabet,
    // and text after the padding.
    for (const char* text :
         {"Zg=", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm 9v", "Zm9-", "Z", "Zg=a", "Zm9v Zg=="}) {
        EXPECT_FALSE(platform::Base64Decode(text)) << '"' << text << '"';
    }
}

}  // namespace
