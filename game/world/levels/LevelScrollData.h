#pragma once
// LevelScrollData: the level strip's year buttons as the run knows them, in strip order, and the
// one the strip has centred. The strip fills it when it builds its buttons; the level store's
// year-adding helpers insert an entry where a year joins the strip.

#include <memory>
#include <vector>

#include "framework/tables/Singleton.h"
#include "engine/core/Component.h"
#include "game/world/tables/ChapterCfg.h"

namespace kesh {

class LevelScrollData : public Singleton<LevelScrollData> {
public:
    // One year button: its year record and, once the strip shows it, its button on the strip (a
    // LevelButton of the screens).
    struct Button {
        LevelVO levelData;
        Ptr<Component> view;
    };

    std::vector<std::shared_ptr<Button>> bLst;
    // The centred button; none when it left the list.
    std::weak_ptr<Button> curBtn;

    // Position of the centred button in bLst, -1 when there is none.
    int CurIndex() const;
    // Whether a button of that year is on the strip.
    bool HasYear(int year) const;
    // Inserts a button for `level` at `index` (clamped to the list) and returns its position.
    int Insert(int index, const LevelVO& level);
};

}  // namespace kesh
