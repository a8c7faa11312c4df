#pragma once
// The ciphers and encodings the save files are made with, all done by OpenSSL. Byte blocks travel as
// std::string.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// PBKDF2 (RFC 2898) with HMAC-SHA1: `length` bytes stretched from a password and a salt.
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t length);

inline constexpr std::size_t kAes256KeyBytes = 32;
inline constexpr std::size_t kAesBlockBytes = 16;

struct DecryptResult {
    std::string bytes;
    std::string error;  // empty on success

    explicit operator bool() const { return error.empty(); }
};

// AES-256 in CBC mode with PKCS#7 padding, the whole text in one pass. A key or IV of the wrong size
// throws std::invalid_argument; so does a failure inside OpenSSL on encryption (only when out of memory).
std::string Aes256CbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
// Fails (with a reason) on a length that is not whole blocks and on padding that does not check out.
DecryptResult Aes256CbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
std::string Base64Encode(std::string_view bytes);
// Only canonical Base64 is accepted: whole quads, the alphabet, '=' only as padding at the end.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace platform
