#pragma once
// DesHelper: DES in cipher-block chaining with PKCS7 padding over UTF-8 text, as Base64.

#include <string>

namespace tavrin::Encryption {

enum class CipherMode { CBC, ECB };
enum class PaddingMode { PKCS7, None };

class DesHelper {
public:
    // Empty text (and an error log) when the key or IV is not 8 bytes.
    static std::string Encrypt(const std::string& text, const std::string& key, const std::string& iv,
                               CipherMode mode = CipherMode::CBC, PaddingMode padding = PaddingMode::PKCS7);
    // Always CBC with PKCS7. Empty text for input that is not Base64 or does not decipher;
    // `ok` (when given) tells the two empty results apart.
    static std::string Decrypt(const std::string& base64, const std::string& key, const std::string& iv,
                               CipherMode mode = CipherMode::CBC, PaddingMode padding = PaddingMode::PKCS7, bool* ok = nullptr);
};

}  // namespace tavrin::Encryption
