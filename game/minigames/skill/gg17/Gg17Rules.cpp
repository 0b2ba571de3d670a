/*
 * Stateless arithmetic and text comparison for the knobs.
 */
#include "game/minigames/skill/gg17/Gg17Rules.h"

#include <algorithm>
#include <charconv>

namespace kesh::gg17 {

// With limit 12, 11 gives 12 and 12 gives 1.
int Gg17Rules::Next(int value, int limit) { return value + 1 > limit ? 1 : value + 1; }

bool Gg17Rules::Solved(const std::vector<Gg17Knob>& knobs) {
    return !knobs.empty() &&
           std::all_of(knobs.begin(), knobs.end(), [](const Gg17Knob& k) { return std::to_string(k.value) == k.answer; });
}

int Gg17Rules::AnswerValue(const std::string& answer) {
    int value = 0;
    const char* begin = answer.data();
    const char* end = begin + answer.size();
    while (begin != end && *begin == ' ') ++begin;
    if (begin != end && *begin == '+') ++begin;
    // Parsing stops at the first character that is no digit, so "07" and "7a" both show 7, though
    // Solved accepts neither. A number too large for int gives 0.
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() ? value : 0;
}

}  // namespace kesh::gg17
