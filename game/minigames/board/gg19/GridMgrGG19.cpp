/*
 * Keeps the table of which tile stands in which cell and decides when the board is solved. OnAwake
 * fills the table, SwapGrid changes it, and Begin reads it to rebuild the road and test the
 * targets. A swap doesn't search by itself, so Begin has to follow it. The table and each tile's
 * gridCoord say the same thing and must change together.
 */
#include "game/minigames/board/gg19/GridMgrGG19.h"

#include <algorithm>

#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/gg19/GridGG19.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gg19 {

void GridMgrGG19::OnAwake() {
    BaseObject::OnAwake();
    // Negative sizes count as 0, which leaves an empty table.
    grids_.assign(static_cast<size_t>(std::max(hCount, 0) * std::max(vCount, 0)), nullptr);
    for (int i = 0; i < hCount; ++i)
        for (int j = 0; j < vCount; ++j) {
            const size_t k = static_cast<size_t>(vCount * i + j);
            GridGG19* tile = k < gridGG19.size() ? gridGG19[k].get() : nullptr;
            if (tile) tile->gridCoord = {i, j};
            grids_[k] = tile;
        }
}

GridGG19* GridMgrGG19::Get(RowCol cell) const {
    if (!IsGridValid(cell)) return nullptr;
    const size_t k = static_cast<size_t>(vCount * cell.row + cell.col);
    return k < grids_.size() ? grids_[k].get() : nullptr;
}

void GridMgrGG19::Set(RowCol cell, GridGG19* tile) {
    if (!IsGridValid(cell)) return;
    const size_t k = static_cast<size_t>(vCount * cell.row + cell.col);
    if (k < grids_.size()) grids_[k] = tile;
}

void GridMgrGG19::SwapGrid(RowCol a, RowCol b) {
    GridGG19* from = Get(a);
    if (!from) return;
    GridGG19* to = Get(b);
    if (!to || !to->ColorBlock()) {
        // A refused drop puts the tile back at its stored resting place; table and cells stay as
        // they were.
        from->SetPos(from->Pos());
        return;
    }
    // Saved first, because SetPos overwrites the position that Pos returns. Dropped on its own
    // cell, a tile is both `from` and `to`, and ends where it began.
    const Vector2 fromPos = from->Pos();
    from->SetPos(to->Pos());
    from->gridCoord = b;
    to->SetPos(fromPos);
    to->gridCoord = a;
    Set(b, from);
    Set(a, to);
}

void GridMgrGG19::Begin() {
    std::vector<Gg19Doors> doors;
    for (int i = 0; i < hCount; ++i)
        for (int j = 0; j < vCount; ++j) {
            GridGG19* tile = Get({i, j});
            // An empty cell still adds an entry, with no doors, so that index vCount * row +
            // column stays right for the search.
            doors.push_back(tile ? tile->Doors() : Gg19Doors{});
        }
    road_ = Gg19Road(hCount, vCount, doors);
    if (!clickAudioId.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(clickAudioId);
    // The road is refreshed even after solving, but solved_ lets Unlock be called only once.
    if (solved_ || !IsGameClear()) return;
    solved_ = true;
    if (auto* game = GetComponent<BaseMiniGame>()) game->Unlock();
}

bool GridMgrGG19::IsGameClear() const {
    std::vector<Gg19Target> wanted;
    for (const TargetInfoGG19& t : targets) {
        // A target without a tile keeps the board unsolved, whereas an empty target list passes at
        // once.
        if (!t.grid) return false;
        wanted.push_back({{t.x, t.y}, t.grid->gridCoord});
    }
    return Gg19Clear(road_, wanted);
}

}  // namespace kesh::gg19

KESH_TYPE(kesh::gg19::TargetInfoGG19) { KESH_FIELDS(kesh::gg19::TargetInfoGG19, grid, x, y); }

KESH_TYPE(kesh::gg19::GridMgrGG19) {
    KESH_FIELDS(kesh::gg19::GridMgrGG19, hCount, vCount, gridGG19, targets, clickAudioId);
    t.Method("Begin", &kesh::gg19::GridMgrGG19::Begin);
}
