/*
 * Converts text between UTF-8 and the supported encodings with iconv, all or nothing. FromName
 * maps a name to a kind, while IconvName and Mark map a kind to iconv's name and its byte-order
 * mark. Decode and Encode both go through Convert with UTF-8 on one side and handle the mark
 * themselves. DecodeDetect picks the kind by the mark and then calls Decode.
 */
#include "engine/platform/TextEncoding.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace kesh {

namespace {
const char* IconvName(TextEncodingKind e) {
    switch (e) {
    case TextEncodingKind::UTF8: return "UTF-8";
    // With the byte order in the name iconv does not write a mark, so Encode adds it.
    case TextEncodingKind::UTF16LE: return "UTF-16LE";
    case TextEncodingKind::UTF16BE: return "UTF-16BE";
    case TextEncodingKind::GBK: return "GBK";
    case TextEncodingKind::GB2312: return "GB2312";
    }
    return "UTF-8";
}

std::vector<uint8_t> Mark(TextEncodingKind e) {
    switch (e) {
    case TextEncodingKind::UTF8: return {0xEF, 0xBB, 0xBF};
    case TextEncodingKind::UTF16LE: return {0xFF, 0xFE};
    case TextEncodingKind::UTF16BE: return {0xFE, 0xFF};
    default: return {};
    }
}

bool StartsWith(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& prefix) {
    // An empty prefix counts as absent, so the kinds without a mark do not match.
    return !prefix.empty() && bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::optional<std::string> Convert(const char* to, const char* from, const char* data, size_t size) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    char buffer[4096];
    char* in = const_cast<char*>(data);
    size_t left = size;
    bool ok = true;
    while (left > 0) {
        char* dst = buffer;
        size_t room = sizeof buffer;
        size_t r = iconv(cd, &in, &left, &dst, &room);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        // E2BIG only says that the buffer is full; `in` and `left` have moved on, so the next
        // round continues there. Any other error, such as a character cut off at the end, drops
        // the whole text.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return out;
}
}  // namespace

std::optional<TextEncodingKind> TextEncoding::FromName(std::string_view name) {
    std::string n;
    for (char c : name)
        if (c != '-' && c != '_') n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n == "utf8") return TextEncodingKind::UTF8;
    // "UTF-16LE" and "utf_16le" both arrive here as "utf16le"; plain "utf16" is taken as
    // little-endian.
    if (n == "utf16" || n == "utf16le" || n == "unicode") return TextEncodingKind::UTF16LE;
    if (n == "utf16be" || n == "bigendianunicode" || n == "unicodefffe") return TextEncodingKind::UTF16BE;
    if (n == "gbk" || n == "cp936") return TextEncodingKind::GBK;
    if (n == "gb2312") return TextEncodingKind::GB2312;
    return std::nullopt;
}

std::optional<std::string> TextEncoding::Decode(const std::vector<uint8_t>& bytes, TextEncodingKind encoding) {
    // The bytes FF FE 41 00 read as UTF16LE skip 2 and give "A".
    size_t skip = StartsWith(bytes, Mark(encoding)) ? Mark(encoding).size() : 0;
    return Convert("UTF-8", IconvName(encoding), reinterpret_cast<const char*>(bytes.data()) + skip, bytes.size() - skip);
}

std::optional<std::vector<uint8_t>> TextEncoding::Encode(std::string_view utf8, TextEncodingKind encoding,
                                                         bool withMark) {
    auto converted = Convert(IconvName(encoding), "UTF-8", utf8.data(), utf8.size());
    if (!converted) return std::nullopt;
    std::vector<uint8_t> out = withMark ? Mark(encoding) : std::vector<uint8_t>{};
    out.insert(out.end(), converted->begin(), converted->end());
    return out;
}

std::optional<std::string> TextEncoding::DecodeDetect(const std::vector<uint8_t>& bytes, TextEncodingKind fallback) {
    // No mark is the start of another, so the order does not matter. A mark that is found decides,
    // even if decoding then fails.
    for (auto e : {TextEncodingKind::UTF8, TextEncodingKind::UTF16LE, TextEncodingKind::UTF16BE})
        if (StartsWith(bytes, Mark(e))) return Decode(bytes, e);
    return Decode(bytes, fallback);
}

}  // namespace kesh
