#pragma once
// VectorParser: vectors from comma-separated text ("1,2.5,-3"); too few pieces give the zero
// vector, each piece is read by RegexHelper::FloatGet.

#include <string_view>

#include "engine/core/Math.h"

namespace kesh {

class VectorParser {
public:
    static Vector2 Vetor2Parse(std::string_view text);
    static Vector3 Vetor3Parse(std::string_view text);
    static Vector4 Vetor4Parse(std::string_view text);
};

}  // namespace kesh
