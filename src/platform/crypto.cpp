/*
 * Wraps OpenSSL's key derivation, AES-256-CBC and Base64 for byte blocks held in strings.
 * Encryption and decryption share CheckKeyAndIv and RunCipher and differ in how they fail: a key
 * or IV of the wrong size throws in both, but text that does not decrypt comes back as an error in
 * DecryptResult. The IV is not stored with the encrypted text, so the caller has to supply the
 * same one again.
 */
#include "platform/crypto.h"

#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

// Lets RunCipher return early at any step without leaking the context.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// OpenSSL gets bare pointers and reads fixed lengths from them, so a shorter key or IV would be
// read past its end.
void CheckKeyAndIv(std::string_view key, std::string_view iv) {
    if (key.size() != kAes256KeyBytes || iv.size() != kAesBlockBytes) {
        throw std::invalid_argument("AES-256-CBC needs a 32-byte key and a 16-byte IV");
    }
}

// Runs the cipher in one direction over the whole input; false when OpenSSL refuses (bad padding).
bool RunCipher(std::string_view key, std::string_view iv, std::string_view input, bool encrypt,
               std::string& output) {
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) return false;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv),
                          encrypt ? 1 : 0) != 1) {
        return false;
    }
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32. One extra
    // block is therefore enough room.
    output.resize(input.size() + kAesBlockBytes);
    int written = 0;
    int finalWritten = 0;
    // The final call writes behind the bytes of the update. Encrypting, it emits the padded last
    // block; decrypting, it checks the padding and drops it.
    if (EVP_CipherUpdate(context.get(), Bytes(output), &written, Bytes(input),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), Bytes(output) + written, &finalWritten) != 1) {
        return false;
    }
    output.resize(static_cast<size_t>(written + finalWritten));
    return true;
}

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

// The same password, salt and iteration count give the same bytes again, so a key can be derived
// anew instead of stored.
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t length) {
    std::string derived(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                          Bytes(derived)) != 1) {
        throw std::invalid_argument("PBKDF2 refused its parameters");
    }
    return derived;
}

std::string Aes256CbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    CheckKeyAndIv(key, iv);
    // OpenSSL counts in int, and the output can be one block longer than the text.
    if (plain.size() > static_cast<size_t>(INT32_MAX) - kAesBlockBytes)
        throw std::invalid_argument("text too long");
    std::string cipher;
    if (!RunCipher(key, iv, plain, true, cipher))
        throw std::invalid_argument("AES-256-CBC encryption failed");
    return cipher;
}

DecryptResult Aes256CbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    CheckKeyAndIv(key, iv);
    // Padding makes even an empty text one full block, so empty input cannot be a valid result of
    // encryption.
    if (cipher.empty() || cipher.size() % kAesBlockBytes != 0 ||
        cipher.size() > static_cast<size_t>(INT32_MAX)) {
        return {{},
                "the encrypted length " + std::to_string(cipher.size()) + " is not a whole number of blocks"};
    }
    DecryptResult result;
    // Only the padding is checked here, not whether the content makes sense.
    if (!RunCipher(key, iv, cipher, false, result.bytes)) {
        return {{}, "the text does not decrypt with the game's key (the padding does not check out)"};
    }
    return result;
}

std::string Base64Encode(std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX) / 4 * 3)
        throw std::invalid_argument("too long for Base64");
    // EVP_EncodeBlock writes a NUL after the text.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    // The returned length leaves out the NUL. For 5 bytes the buffer is 4 * 2 + 1 = 9 and the text
    // is cut to 8.
    const int length = EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // EVP_DecodeBlock is lax (it skips whitespace, takes '=' in the middle): check the form first.
    if (text.size() % 4 != 0 || text.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    size_t padding = 0;
    // A non-empty text has at least 4 characters here, so looking two from the end stays in range.
    // "TQ==" has padding 2, "TWE=" has 1.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // An '=' before the counted padding is refused, so "====" fails at its first character.
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Letter(text[i])) return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size())) < 0) return std::nullopt;
    // EVP_DecodeBlock turns every 4 characters into 3 bytes, padding included: "TQ==" yields 3, of
    // which 1 is real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace platform
