// RegexHelper: numbers from free text.

#include "framework/core/util/RegexHelper.h"

#include <cstdlib>
#include <string>

#include "engine/platform/Regex.h"

namespace kesh {

float RegexHelper::FloatGet(std::string_view text) {
    // Text before the number is skipped, so "Lv -3.5x" gives -3.5. The pattern has no exponent, so
    // "1e3" gives 1.
    static const Regex number(R"([+-]?\d+[\.]?\d*)");
    auto match = number.Match(text);
    if (!match) return 0;
    const char* begin = match->value.c_str();
    char* end = nullptr;
    float value = std::strtof(begin, &end);
    return end == begin ? 0.f : value;
}

}  // namespace kesh
