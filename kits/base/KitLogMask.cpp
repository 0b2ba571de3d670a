#include "kits/base/KitLogMask.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kesh {

namespace {
constexpr std::string_view Stars = "******";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The end of the JSON string starting at `open` (its opening quote): one past the closing quote,
// or the end of the text when it is cut short.
size_t StringEnd(std::string_view text, size_t open) {
    for (size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') ++i;
        else if (text[i] == '"') return i + 1;
    }
    return text.size();
}

// The end of the JSON value starting at `at`: a string, a bracketed value (brackets counted, so
// any depth is passed without recursion) or a bare word up to the next separator.
size_t ValueEnd(std::string_view text, size_t at) {
    char first = text[at];
    if (first == '"') return StringEnd(text, at);
    if (first == '{' || first == '[') {
        size_t depth = 0;
        for (size_t i = at; i < text.size(); ++i) {
            char c = text[i];
            if (c == '"') {
                i = StringEnd(text, i) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0) return i + 1;
            }
        }
        return text.size();
    }
    size_t i = at;
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !IsSpace(text[i])) ++i;
    return i;
}

bool IsParamChar(char c) { return c != '=' && c != '&' && c != '?' && c != '#' && c != '"' && !IsSpace(c); }
}  // namespace

bool KitLogMask::IsPersonalName(std::string_view name) {
    static constexpr std::array<std::string_view, 12> words = {"password", "token", "phone",  "mobile", "sms",   "code",
                                                               "captcha",  "name",  "idcard", "email",  "account", "nickname"};
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return lower.find(w) != lower.npos; });
}

std::string KitLogMask::MaskSecrets(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '"') {
            // A string: a member's name when a colon follows it.
            size_t end = StringEnd(text, i);
            out.append(text.substr(i, end - i));
            size_t colon = end;
            while (colon < text.size() && IsSpace(text[colon])) ++colon;
            if (colon >= text.size() || text[colon] != ':' || end - i < 2) {
                i = end;
                continue;
            }
            size_t value = colon + 1;
            while (value < text.size() && IsSpace(text[value])) ++value;
            if (!IsPersonalName(text.substr(i + 1, end - i - 2)) || value >= text.size()) {
                i = end;
                continue;
            }
            out.append(text.substr(end, value - end));
            out.append("\"").append(Stars).append("\"");
            i = ValueEnd(text, value);
        } else if (c == '=' && i > 0) {
            // A query or form parameter: its name runs back to the last separator.
            size_t start = out.size();
            while (start > 0 && IsParamChar(out[start - 1])) --start;
            size_t end = i + 1;
            while (end < text.size() && text[end] != '&' && text[end] != '#' && !IsSpace(text[end])) ++end;
            out.push_back('=');
            if (start < out.size() - 1 && IsPersonalName(std::string_view(out).substr(start, out.size() - 1 - start))) {
                out.append(Stars);
                i = end;
            } else {
                ++i;
            }
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

std::string KitLogMask::Bounded(std::string_view text, size_t limit) {
    // Masked whole first, so a value cut by the limit is never half shown.
    std::string masked = MaskSecrets(text);
    if (masked.size() <= limit) return masked;
    size_t cut = limit;
    // Not inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(masked[cut]) & 0xC0) == 0x80) --cut;
    return masked.substr(0, cut) + "…(" + std::to_string(masked.size()) + " characters in all)";
}

}  // namespace kesh
