#pragma once
// Text encodings: UTF-8, UTF-16 little- and big-endian (with or without a byte-order mark),
// and the Chinese code pages "GBK" and "gb2312" through iconv.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kesh {

enum class TextEncodingKind { UTF8, UTF16LE, UTF16BE, GBK, GB2312 };

class TextEncoding {
public:
    // By name as the platform writes it ("utf-8", "UTF-16LE", "unicode", "BigEndianUnicode", "GBK", "gb2312").
    static std::optional<TextEncodingKind> FromName(std::string_view name);

    // Bytes of `encoding` to UTF-8; a leading byte-order mark of the encoding is dropped. Null on invalid input.
    static std::optional<std::string> Decode(const std::vector<uint8_t>& bytes, TextEncodingKind encoding);
    // UTF-8 to bytes of `encoding`, with its byte-order mark when `withMark` (UTF-8 and UTF-16 only).
    static std::optional<std::vector<uint8_t>> Encode(std::string_view utf8, TextEncodingKind encoding,
                                                      bool withMark = false);
    // Decodes by the byte-order mark when there is one, else as `fallback`.
    static std::optional<std::string> DecodeDetect(const std::vector<uint8_t>& bytes,
                                                   TextEncodingKind fallback = TextEncodingKind::UTF8);
};

}  // namespace kesh
