/*
 * Converts numbers to text and back with std::to_chars and std::from_chars, which ignore the
 * locale, so a stored value reads back whatever locale is set.
 */
#include "kits/base/KitSaveStore.h"

#include <array>

namespace kesh {

template <class T>
static bool ParseWhole(std::string_view text, T& out) {
    // from_chars takes no leading plus, so one is dropped: "+5" gives 5, while "+" alone becomes
    // empty and fails.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must reach the end of the text: "12ab" stops at "a", returns false and leaves
    // `out` untouched.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool KitParseNumber(std::string_view text, int& out) { return ParseWhole(text, out); }
bool KitParseNumber(std::string_view text, float& out) { return ParseWhole(text, out); }

template <class T>
static std::string ToText(T value) {
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::string KitNumberText(int value) { return ToText(value); }
std::string KitNumberText(float value) { return ToText(value); }

}  // namespace kesh
