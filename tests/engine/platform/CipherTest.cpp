/*
 * Checks Base64, DES in CBC mode and text encoding conversion against known bytes, and by
 * converting there and back. Two helpers turn bytes into upper-case hex and hex into raw bytes, so
 * the cipher vector can be written and compared as text. Bad input must come back as an empty
 * optional from Base64 and text decoding, and as an empty string from the cipher calls that work
 * on Base64 text.
 */
#include "engine/platform/Cipher.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/platform/TextEncoding.h"

namespace kesh {
namespace {

std::string Hex(const Bytes& b) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (uint8_t v : b) {
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

// Reads two digits at a time and drops an unpaired last one. std::stoi throws on a pair with no
// hex digit to read, so this suits only well-formed constants like those in the tests.
std::string FromHex(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

TEST(Base64, KnownVectorsAndRejects) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (auto& c : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(c.plain)), c.encoded);
        auto back = Base64::Decode(c.encoded);
        ASSERT_TRUE(back.has_value()) << c.encoded;
        EXPECT_EQ(std::string(back->begin(), back->end()), c.plain);
    }
    // One pad character short, a character outside the alphabet, a space in the middle, and
    // padding with no data.
    for (auto bad : {"Zg=", "Z!==", "Zm9v Yg==", "===="}) EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

TEST(DesCipher, KnownTestVector) {
    // The classic worked example: key 133457799BBCDFF1, block 0123456789ABCDEF -> 85E813540F0AB405.
    // With a zero IV the first CBC block equals that; a whole-block input gets a full padding block.
    std::string key = FromHex("133457799BBCDFF1"), iv(8, '\0');
    auto cipher = DesCipher::EncryptCbc(FromHex("0123456789ABCDEF"), key, iv);
    ASSERT_TRUE(cipher.has_value());
    ASSERT_EQ(cipher->size(), 16u);
    // 16 hex digits are the first 8 bytes, so the padding block isn't compared.
    EXPECT_EQ(Hex(*cipher).substr(0, 16), "85E813540F0AB405");
    auto plain = DesCipher::DecryptCbc(*cipher, key, iv);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(Hex(*plain), "0123456789ABCDEF");
}

TEST(DesCipher, Base64RoundTripOfUtf8Text) {
    const char* texts[] = {"", "a", "12345678", "{\"HasSave\":\"1\"}", "中文存档 ✓"};
    for (auto t : texts) {
        std::string enc = DesCipher::EncryptToBase64(t, "Kesh2024", "iv123456");
        // Holds for the empty text too, because padding turns it into a whole block.
        EXPECT_FALSE(enc.empty());
        EXPECT_EQ(DesCipher::DecryptFromBase64(enc, "Kesh2024", "iv123456"), t);
    }
}

TEST(DesCipher, FailuresGiveTheEmptyText) {
    LogCapture capture;
    std::string enc = DesCipher::EncryptToBase64("secret data", "Kesh2024", "iv123456");
    EXPECT_EQ(DesCipher::DecryptFromBase64("not base64!", "Kesh2024", "iv123456"), "");
    // Valid Base64 for the 4 bytes of "foob", so it passes decoding and fails on length.
    EXPECT_EQ(DesCipher::DecryptFromBase64("Zm9vYg==", "Kesh2024", "iv123456"), "");  // not whole blocks
    EXPECT_EQ(DesCipher::DecryptFromBase64(enc, "Wrong000", "iv123456"), "");         // padding does not check
    EXPECT_EQ(DesCipher::EncryptToBase64("x", "short", "iv123456"), "");
    // Counts just the error for the 5-byte key: the three failed decryptions must not log this
    // text.
    EXPECT_EQ(capture.Count(LogType::Error, "8 bytes"), 1);
}

TEST(TextEncoding, DecodesAndEncodesEachEncoding) {
    const std::string text = "中文 ok";
    struct Case {
        TextEncodingKind encoding;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {TextEncodingKind::GBK, {0xD6, 0xD0, 0xCE, 0xC4, 0x20, 0x6F, 0x6B}},
        {TextEncodingKind::GB2312, {0xD6, 0xD0, 0xCE, 0xC4, 0x20, 0x6F, 0x6B}},
        {TextEncodingKind::UTF16LE, {0x2D, 0x4E, 0x87, 0x65, 0x20, 0x00, 0x6F, 0x00, 0x6B, 0x00}},
        {TextEncodingKind::UTF16BE, {0x4E, 0x2D, 0x65, 0x87, 0x00, 0x20, 0x00, 0x6F, 0x00, 0x6B}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(TextEncoding::Decode(c.bytes, c.encoding), text);
        EXPECT_EQ(TextEncoding::Encode(text, c.encoding), c.bytes);
    }
}

TEST(TextEncoding, ByteOrderMarks) {
    auto le = TextEncoding::Encode("hi", TextEncodingKind::UTF16LE, true);
    EXPECT_EQ(*le, (std::vector<uint8_t>{0xFF, 0xFE, 'h', 0, 'i', 0}));
    EXPECT_EQ(TextEncoding::DecodeDetect(*le), "hi");
    EXPECT_EQ(TextEncoding::DecodeDetect({0xFE, 0xFF, 0, 'h', 0, 'i'}), "hi");
    EXPECT_EQ(TextEncoding::DecodeDetect({0xEF, 0xBB, 0xBF, 'h', 'i'}), "hi");
    // Without a mark, detection falls back to the encoding passed in.
    EXPECT_EQ(TextEncoding::DecodeDetect({0xD6, 0xD0}, TextEncodingKind::GBK), "中");
    // A cut multi-byte sequence is invalid input, not a silent loss.
    EXPECT_FALSE(TextEncoding::Decode({0xE4, 0xB8}, TextEncodingKind::UTF8).has_value());
    // Lower-case and upper-case spellings are both accepted, and an unknown name gives an empty
    // optional.
    EXPECT_EQ(TextEncoding::FromName("gb2312"), TextEncodingKind::GB2312);
    EXPECT_EQ(TextEncoding::FromName("UTF-16BE"), TextEncodingKind::UTF16BE);
    EXPECT_FALSE(TextEncoding::FromName("ebcdic").has_value());
}

}  // namespace
}  // namespace kesh
