// Text forms of the float points.

#include "framework/core/util/KeshPoint2.h"

#include <cstdio>

namespace kesh {

namespace {

// The general format with at most 7 significant digits: 0.5 gives "0.5", 2 gives "2".
std::string General(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

}  // namespace

std::string KeshPoint2::ToString() const { return General(x) + "," + General(y); }

std::string KeshPoint3::ToString() const { return General(x) + "," + General(y) + "," + General(z); }

}  // namespace kesh
