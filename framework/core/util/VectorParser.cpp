// VectorParser: comma-separated components.

#include "framework/core/util/VectorParser.h"

#include <vector>

#include "framework/core/util/RegexHelper.h"

namespace kesh {

namespace {

// The first `count` pieces read as numbers, or nothing when there are fewer.
std::vector<float> Components(std::string_view text, size_t count) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // The text after the last comma is added below the loop, so there is one piece more than there
    // are commas: "1,,3" gives three, the middle one empty.
    for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    pieces.push_back(text.substr(start));
    // The empty result tells the callers to return their default vector. Surplus pieces are
    // ignored: "1,2,3" read for two components gives 1 and 2.
    if (pieces.size() < count) return {};
    std::vector<float> values;
    for (size_t k = 0; k < count; ++k) values.push_back(RegexHelper::FloatGet(pieces[k]));
    return values;
}

}  // namespace

Vector2 VectorParser::Vetor2Parse(std::string_view text) {
    auto v = Components(text, 2);
    // A non-empty result has exactly the requested number of values, so the fixed indices are in
    // range.
    return v.empty() ? Vector2{} : Vector2{v[0], v[1]};
}

Vector3 VectorParser::Vetor3Parse(std::string_view text) {
    auto v = Components(text, 3);
    return v.empty() ? Vector3{} : Vector3{v[0], v[1], v[2]};
}

Vector4 VectorParser::Vetor4Parse(std::string_view text) {
    auto v = Components(text, 4);
    return v.empty() ? Vector4{} : Vector4{v[0], v[1], v[2], v[3]};
}

}  // namespace kesh
