/*
 * Turns a kind into its name and reads a gender from the capital letters in an id; the search is
 * case-sensitive and takes a letter at any position.
 */
#include "game/world/status/SaveType.h"

namespace kesh {

std::string SaveTypeName(SaveType type) { return EnumToString(type); }

Gender GenderOfId(const std::string& id, bool girlFirst, Gender fallback) {
    bool boy = id.find('B') != std::string::npos;
    bool girl = id.find('G') != std::string::npos;
    if (boy && girl) return girlFirst ? Gender::girl : Gender::boy;
    if (girl) return Gender::girl;
    if (boy) return Gender::boy;
    return fallback;
}

}  // namespace kesh
