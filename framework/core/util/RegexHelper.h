#pragma once
// RegexHelper: the first number written in a text.

#include <string_view>

namespace kesh {

class RegexHelper {
public:
    // The first match of [+-]?\d+[\.]?\d* read as a float; 0 when there is none.
    static float FloatGet(std::string_view text);
};

}  // namespace kesh
