/*
 * Turns save text into encrypted, printable text and back. Encrypt converts UTF-8 to UTF-16LE,
 * applies AES-256 in CBC mode and encodes the bytes as Base64; Decrypt repairs the text and undoes
 * those steps in reverse. The overloads without a key use the build's own.
 */
#include "game/persistence/encryption_helper.h"

#include "game/persistence/build_save_key.h"
#include "game/persistence/save_file_error.h"
#include "platform/crypto.h"
#include "platform/text_encoding.h"

namespace game {
namespace {

const EncryptionHelper::Key& BuildKey() {
    // Derivation repeats its hash kIterations times, so it is done once and the result kept.
    static const EncryptionHelper::Key key = [] {
        const SaveKeySettings settings = BuildSaveKeySettings();
        return EncryptionHelper::Key::Derive(settings.password, settings.salt);
    }();
    return key;
}

}  // namespace

EncryptionHelper::Key EncryptionHelper::Key::Derive(std::string_view password, std::string_view salt) {
    const std::string stream = platform::Pbkdf2HmacSha1(password, salt, kIterations,
                                                        platform::kAes256KeyBytes + platform::kAesBlockBytes);
    // One 48-byte stream is cut in two: the first 32 bytes are the AES key, the other 16 the
    // initialisation vector. Changing the split, salt or iteration count makes existing saves
    // unreadable.
    return {stream.substr(0, platform::kAes256KeyBytes), stream.substr(platform::kAes256KeyBytes)};
}

std::string EncryptionHelper::Encrypt(std::string_view clearText) {
    return Encrypt(clearText, BuildKey());
}

std::string EncryptionHelper::Decrypt(std::string_view cipherText) {
    return Decrypt(cipherText, BuildKey());
}

std::string EncryptionHelper::Encrypt(std::string_view clearText, const Key& key) {
    return platform::Base64Encode(
        platform::Aes256CbcEncrypt(key.key, key.iv, platform::Utf8ToUtf16Le(clearText)));
}

std::string EncryptionHelper::Decrypt(std::string_view cipherText, const Key& key) {
    std::string repaired;
    repaired.reserve(cipherText.size());
    for (char c : cipherText) {
        // A step that turned plus signs into spaces is undone; line breaks an editor added are dropped.
        if (c == ' ') {
            // The standard Base64 alphabet has a plus sign but no space, so the swap cannot damage
            // good text.
            repaired.push_back('+');
        } else if (c != '\n' && c != '\r' && c != '\t') {
            repaired.push_back(c);
        }
    }
    const auto bytes = platform::Base64Decode(repaired);
    // Bad Base64 and failed decryption both surface as SaveFileError, so callers must be ready to
    // catch it.
    if (!bytes) throw SaveFileError("the text is not Base64");
    const auto clear = platform::Aes256CbcDecrypt(key.key, key.iv, *bytes);
    if (!clear) throw SaveFileError(clear.error);
    return platform::Utf16LeToUtf8(clear.bytes);
}

}  // namespace game
