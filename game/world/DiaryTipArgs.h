#pragma once
// A diary tip waiting to be shown; the value of the DiaryAdd event.

#include <string>

#include "game/world/status/SaveType.h"

namespace kesh {

struct DiaryTipArgs {
    // The full diary id.
    std::string id;
    // "Level" followed by the diary key.
    std::string level;
    std::string tipId;
    Gender gender = Gender::boy;
};

}  // namespace kesh
