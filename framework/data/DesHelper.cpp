/*
 * Turns text into the Base64 form of its DES cipher bytes and back. Encrypt ciphers first and
 * encodes last; Decrypt undoes the two steps in reverse order.
 */
#include "framework/data/DesHelper.h"

#include "engine/core/Debug.h"
#include "engine/platform/Cipher.h"

namespace tavrin::Encryption {

std::string DesHelper::Encrypt(const std::string& text, const std::string& key, const std::string& iv, CipherMode, PaddingMode) {
    auto bytes = kesh::DesCipher::EncryptCbc(text, key, iv);
    if (!bytes) {
        kesh::Debug::LogError("DES: the key and the initialisation vector must be 8 bytes each");
        return {};
    }
    return kesh::Base64::Encode(*bytes);
}

std::string DesHelper::Decrypt(const std::string& base64, const std::string& key, const std::string& iv, CipherMode, PaddingMode,
                               bool* ok) {
    // Cleared first so that both early returns leave it false; only a finished decipher sets it,
    // even when the plain text is empty.
    if (ok) *ok = false;
    auto raw = kesh::Base64::Decode(base64);
    if (!raw) return {};
    auto plain = kesh::DesCipher::DecryptCbc(*raw, key, iv);
    if (!plain) return {};
    if (ok) *ok = true;
    return std::string(plain->begin(), plain->end());
}

}  // namespace tavrin::Encryption
