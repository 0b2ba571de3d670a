/*
 * Compiles a pattern once with PCRE2 and uses it for searching, collecting matches and replacing.
 * Match does a single search, and Matches repeats it from the end of each hit. Replace leaves the
 * work to PCRE2's own substitution. A pattern that did not compile leaves `code` null, which makes
 * Match find nothing and Replace return the text unchanged.
 */
#include "engine/platform/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/core/Debug.h"

namespace kesh {

// Owns the compiled pattern. The type is complete only here, so the delete in the Regex destructor
// must stay in this file.
struct Regex::Code {
    pcre2_code* compiled = nullptr;
    ~Code() { pcre2_code_free(compiled); }
};

Regex::Regex(std::string_view pattern, bool ignoreCase) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    uint32_t options = PCRE2_UTF | PCRE2_UCP | (ignoreCase ? PCRE2_CASELESS : 0);
    pcre2_code* c = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error,
                                  &offset, nullptr);
    if (!c) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        Debug::LogError("invalid regular expression at " + std::to_string(offset) + ": " +
                        reinterpret_cast<const char*>(message));
        return;
    }
    code = new Code{c};
}

Regex::~Regex() { delete code; }
Regex::Regex(Regex&& o) noexcept : code(o.code) { o.code = nullptr; }
Regex& Regex::operator=(Regex&& o) noexcept {
    // Swapping hands the old pattern to `o`, whose destructor frees it.
    std::swap(code, o.code);
    return *this;
}

std::optional<RegexMatch> Regex::Match(std::string_view text, size_t start) const {
    // A start equal to the size is allowed, so an empty match at the end can be found.
    if (!code || start > text.size()) return std::nullopt;
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code->compiled, nullptr);
    int rc = pcre2_match(code->compiled, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, 0, data,
                         nullptr);
    std::optional<RegexMatch> out;
    // No match and a failed search are both negative, and both give an empty result.
    if (rc > 0) {
        PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
        uint32_t count = pcre2_get_ovector_count(data);
        RegexMatch m;
        m.position = ov[0];
        for (uint32_t i = 0; i < count; ++i) {
            bool set = ov[2 * i] != PCRE2_UNSET;
            m.groups.push_back(set ? std::string(text.substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i])) : std::string());
        }
        m.value = m.groups[0];
        out = std::move(m);
    }
    pcre2_match_data_free(data);
    return out;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> out;
    size_t start = 0;
    while (auto m = Match(text, start)) {
        size_t end = m->position + m->value.size();
        out.push_back(std::move(*m));
        // For a* on "baac" the hits are "" at 0, "aa" at 1, "" at 3 and "" at 4; without the step
        // the first would repeat forever.
        if (end == out.back().position) {
            // An empty match: step over one whole UTF-8 character.
            if (end >= text.size()) break;
            ++end;
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        }
        start = end;
    }
    return out;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    if (!code) return std::string(text);
    std::string out(text.size() * 2 + 64, '\0');
    // The first try may only learn the size: on overflow PCRE2 puts the needed length, closing
    // zero included, in `size`, and the second try uses it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        PCRE2_SIZE size = out.size();
        int rc = pcre2_substitute(code->compiled, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0,
                                  PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH |
                                      PCRE2_SUBSTITUTE_UNSET_EMPTY,
                                  nullptr, nullptr, reinterpret_cast<PCRE2_SPTR>(replacement.data()),
                                  replacement.size(), reinterpret_cast<PCRE2_UCHAR*>(out.data()), &size);
        if (rc >= 0) {
            // On success `size` leaves out the closing zero.
            out.resize(size);
            return out;
        }
        if (rc != PCRE2_ERROR_NOMEMORY) break;
        out.resize(size);  // the length it needs
    }
    Debug::LogError("regular expression replace failed");
    return std::string(text);
}

}  // namespace kesh
