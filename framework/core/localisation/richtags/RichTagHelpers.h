/*
 * Gives the tag code its name comparison, its trimming and a localisation lookup that turns a
 * missing text into an empty string. The trims return views into the caller's characters, which
 * must outlive the result.
 */
#pragma once
// Helpers that the files of this folder share.

#include <cctype>
#include <string>
#include <string_view>

#include "framework/core/localisation/LocalizationManager.h"

namespace kesh::richtags {

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter for bytes above 127, as in UTF-8 text, because std::tolower does not accept
    // negative values other than EOF.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

inline std::string_view TrimLeading(std::string_view text, char c) {
    while (!text.empty() && text.front() == c) text.remove_prefix(1);
    return text;
}

inline std::string_view TrimTrailing(std::string_view text, char c) {
    while (!text.empty() && text.back() == c) text.remove_suffix(1);
    return text;
}

inline std::string Localized(const std::string& id) { return LocalizationManager::GetLocalization(id).value_or(std::string()); }

}  // namespace kesh::richtags
