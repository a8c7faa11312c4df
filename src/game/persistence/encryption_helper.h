#pragma once
// The encryption of every save text: UTF-16LE text, AES-256-CBC with PKCS#7 padding under a key and IV
// stretched from the build's password and salt by PBKDF2-HMAC-SHA1 (1000 rounds), then Base64.
#include <string>
#include <string_view>

namespace game {

class EncryptionHelper {
  public:
    struct Key {
        std::string key;  // 32 bytes
        std::string iv;   // 16 bytes

        static Key Derive(std::string_view password, std::string_view salt);
    };

    // With this build's password and salt.
    static std::string Encrypt(std::string_view clearText);
    // Throws SaveFileError for a text that is not Base64 or does not decrypt with the key.
    static std::string Decrypt(std::string_view cipherText);

    static std::string Encrypt(std::string_view clearText, const Key& key);
    static std::string Decrypt(std::string_view cipherText, const Key& key);

    static constexpr int kIterations = 1000;
};

}  // namespace game
