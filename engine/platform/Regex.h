#pragma once
// Regex: Perl-style regular expressions over PCRE2 (UTF-8): search, match groups, replace.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kesh {

struct RegexMatch {
    size_t position = 0;  // byte offset of the whole match
    std::string value;
    // Group 0 is the whole match; a group that did not take part is empty.
    std::vector<std::string> groups;
};

class Regex {
public:
    // An invalid pattern logs an error; such a regex matches nothing.
    explicit Regex(std::string_view pattern, bool ignoreCase = false);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    bool IsValid() const { return code != nullptr; }
    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    // The first match at or after byte `start`.
    std::optional<RegexMatch> Match(std::string_view text, size_t start = 0) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;
    // Every match replaced; "$1" or "${name}" in `replacement` insert groups.
    std::string Replace(std::string_view text, std::string_view replacement) const;

    static bool IsMatch(std::string_view text, std::string_view pattern) { return Regex(pattern).IsMatch(text); }
    static std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement) {
        return Regex(pattern).Replace(text, replacement);
    }

private:
    struct Code;
    Code* code = nullptr;
};

}  // namespace kesh
