/*
 * Converts bytes to and from Base64 and enciphers them with DES in CBC mode through nettle. The
 * byte-level calls report failure as an empty optional; the two string helpers chain cipher and
 * Base64 and turn failure into an empty string. Key schedule and IV copy are made afresh per call,
 * so calls share no state.
 */
#include "engine/platform/Cipher.h"

#include <algorithm>

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include "engine/core/Debug.h"

namespace kesh {

std::string Base64::Encode(std::string_view data) {
    // Four characters per started group of three bytes, without a terminator: 5 bytes give 8
    // characters.
    std::string out(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    base64_encode_raw(reinterpret_cast<char*>(out.data()), data.size(), reinterpret_cast<const uint8_t*>(data.data()));
    return out;
}

std::string Base64::Encode(const Bytes& data) {
    return Encode(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    // Padded Base64 comes in groups of four, so a length of 5 is refused at once. Empty text
    // passes and decodes to no bytes.
    if (text.size() % 4 != 0) return std::nullopt;
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    // Sized by an upper bound and cut afterwards: "QQ==" reserves 3 bytes but yields 1.
    Bytes out(BASE64_DECODE_LENGTH(text.size()));
    size_t written = out.size();
    if (!base64_decode_update(&ctx, &written, out.data(), text.size(), text.data())) return std::nullopt;
    // Fails when bits are left over, meaning the text stopped inside a group.
    if (!base64_decode_final(&ctx)) return std::nullopt;
    out.resize(written);
    return out;
}

namespace {
// Must pass before Prepare, which copies the whole IV into a block of 8 bytes and reads 8 bytes of
// key.
bool ValidKeyAndIv(std::string_view key, std::string_view iv) {
    if (key.size() == DesCipher::KeySize && iv.size() == DesCipher::KeySize) return true;
    Debug::LogError("DES key and IV must be 8 bytes each");
    return false;
}

void Prepare(des_ctx& ctx, uint8_t ivBlock[DES_BLOCK_SIZE], std::string_view key, std::string_view iv) {
    des_set_key(&ctx, reinterpret_cast<const uint8_t*>(key.data()));  // weak keys still set the key
    // CBC overwrites its IV block as it advances, so it works on a copy.
    std::copy(iv.begin(), iv.end(), ivBlock);
}
}  // namespace

std::optional<Bytes> DesCipher::EncryptCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    if (!ValidKeyAndIv(key, iv)) return std::nullopt;
    // Between 1 and 8 bytes are added: 5 bytes get 3, and 8 bytes get a full extra block, so the
    // last byte tells the padding length in every case.
    size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    Bytes data(plain.begin(), plain.end());
    data.insert(data.end(), pad, static_cast<uint8_t>(pad));
    des_ctx ctx;
    uint8_t ivBlock[DES_BLOCK_SIZE];
    Prepare(ctx, ivBlock, key, iv);
    Bytes out(data.size());
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, ivBlock, data.size(),
                out.data(), data.data());
    return out;
}

std::optional<Bytes> DesCipher::DecryptCbc(const Bytes& cipher, std::string_view key, std::string_view iv) {
    if (!ValidKeyAndIv(key, iv)) return std::nullopt;
    // EncryptCbc yields at least one block, so empty input is no valid ciphertext; the test also
    // keeps out.back() valid below.
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    des_ctx ctx;
    uint8_t ivBlock[DES_BLOCK_SIZE];
    Prepare(ctx, ivBlock, key, iv);
    Bytes out(cipher.size());
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, ivBlock, cipher.size(),
                out.data(), cipher.data());
    // The last byte says how many to drop; a 3 requires the last three bytes all to be 3.
    uint8_t pad = out.back();
    if (pad == 0 || pad > DES_BLOCK_SIZE) return std::nullopt;
    for (size_t i = out.size() - pad; i < out.size(); ++i)
        if (out[i] != pad) return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

std::string DesCipher::EncryptToBase64(std::string_view text, std::string_view key, std::string_view iv) {
    auto cipher = EncryptCbc(text, key, iv);
    // Even empty text enciphers to one block, 12 Base64 characters, so an empty result means
    // failure.
    return cipher ? Base64::Encode(*cipher) : std::string();
}

std::string DesCipher::DecryptFromBase64(std::string_view base64, std::string_view key, std::string_view iv) {
    auto cipher = Base64::Decode(base64);
    if (!cipher) return {};
    auto plain = DecryptCbc(*cipher, key, iv);
    // Enciphered empty text also comes back empty; DecryptCbc tells that apart from failure.
    return plain ? std::string(plain->begin(), plain->end()) : std::string();
}

}  // namespace kesh
