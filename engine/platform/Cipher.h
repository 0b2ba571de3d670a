#pragma once
// Base64 and the DES cipher in CBC mode with PKCS7 padding (over nettle).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kesh {

using Bytes = std::vector<uint8_t>;

class Base64 {
public:
    static std::string Encode(std::string_view data);
    static std::string Encode(const Bytes& data);
    // Null when `text` is not Base64 (white space is not allowed).
    static std::optional<Bytes> Decode(std::string_view text);
};

class DesCipher {
public:
    static constexpr size_t KeySize = 8;
    // Key and IV are 8 bytes each; anything else gives null (and an error log).
    static std::optional<Bytes> EncryptCbc(std::string_view plain, std::string_view key, std::string_view iv);
    // Null when the length is not a whole number of blocks or the padding is wrong.
    static std::optional<Bytes> DecryptCbc(const Bytes& cipher, std::string_view key, std::string_view iv);

    // UTF-8 text enciphered and written as Base64; the empty text on failure.
    static std::string EncryptToBase64(std::string_view text, std::string_view key, std::string_view iv);
    // Base64 text deciphered back to text; the empty text when it is not Base64 or does not decipher.
    static std::string DecryptFromBase64(std::string_view base64, std::string_view key, std::string_view iv);
};

}  // namespace kesh
