/*
 * Finds and inserts year buttons in the strip's list; the centred one is tracked by identity, so
 * insertions do not lose it.
 */
#include "game/world/levels/LevelScrollData.h"

#include <algorithm>

namespace kesh {

int LevelScrollData::CurIndex() const {
    std::shared_ptr<Button> cur = curBtn.lock();
    // Without this check an expired pointer would match a null entry in the list.
    if (!cur) return -1;
    auto it = std::find(bLst.begin(), bLst.end(), cur);
    return it == bLst.end() ? -1 : static_cast<int>(it - bLst.begin());
}

bool LevelScrollData::HasYear(int year) const {
    return std::any_of(bLst.begin(), bLst.end(), [year](const auto& b) { return b && b->levelData.year == year; });
}

int LevelScrollData::Insert(int index, const LevelVO& level) {
    int at = std::clamp(index, 0, static_cast<int>(bLst.size()));
    bLst.insert(bLst.begin() + at, std::make_shared<Button>(Button{level, {}}));
    return at;
}

}  // namespace kesh
