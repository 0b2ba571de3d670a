/*
 * Keeps the tile and slot views in step with Xs2Rules, which alone decides what a drop means.
 * OnAwake seats each tile view at the place the rules dealt it and wires its delegates; each later
 * drop goes through OnTileDropped, which turns both views into indices and lets the rules move and
 * judge. List positions are the shared key: tiles[i] is tile i and places[p] is place p in the
 * rules, so reordering either list changes the puzzle.
 */
#include "game/minigames/placement/xs2/TilesGame.h"

#include <string>

#include "engine/core/Debug.h"

namespace kesh::xs2 {

void TilesGame::OnAwake() {
    BaseObject::OnAwake();
    rules_ = Xs2Rules::Dealt(static_cast<uint32_t>(seed));
    if (tiles.size() != Xs2Rules::Tiles || places.size() != Xs2Rules::Places) {
        Debug::LogError("TilesGame: needs " + std::to_string(Xs2Rules::Tiles) + " tiles and " + std::to_string(Xs2Rules::Places) +
                        " places");
        return;
    }
    for (int t = 0; t < Xs2Rules::Tiles; ++t) {
        mgview::PieceDrag* tile = tiles[static_cast<size_t>(t)].get();
        mgview::SlotView* place = places[static_cast<size_t>(rules_.PlaceOf(t))].get();
        if (!tile || !place) continue;
        place->Place(*tile);
        tile->slots = places;
        // Busy is asked through the delegate at call time, so the tile sees the current solved and
        // flashing state, not the one at awake.
        tile->busy = Delegate<bool()>(this, "busy", [this] { return Busy(); });
        tile->onDropped.Add(Delegate<void(mgview::PieceDrag*, mgview::SlotView*)>(this, &TilesGame::OnTileDropped));
    }
}

bool TilesGame::Busy() const { return solved_ || (flash && flash->IsFlashing()); }

int TilesGame::IndexOf(const mgview::PieceDrag* tile) const {
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i].get() == tile) return static_cast<int>(i);
    return Xs2Rules::None;
}

int TilesGame::IndexOf(const mgview::SlotView* slot) const {
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i].get() == slot) return static_cast<int>(i);
    return Xs2Rules::None;
}

void TilesGame::OnTileDropped(mgview::PieceDrag* tile, mgview::SlotView* slot) {
    if (!slot || solved_) return;
    // A taken place, the tile's own place or an unknown view (index None) makes Move return false,
    // so nothing is judged. A board with a gap is not judged either.
    if (!rules_.Move(IndexOf(tile), IndexOf(slot)) || !rules_.BoardFull()) return;
    if (!rules_.IsSolved()) {
        if (flash) flash->Flash(false);
        return;
    }
    // Set before the statuses go out, so that whatever CallToAdd sets off already finds the game
    // busy and any further drop ignored.
    solved_ = true;
    SetStatusForm* form = statusForm ? statusForm.get() : GetComponent<SetStatusForm>();
    if (form) form->CallToAdd();
    if (flash) flash->Flash(true);
}

}  // namespace kesh::xs2

KESH_TYPE(kesh::xs2::TilesGame) { KESH_FIELDS(kesh::xs2::TilesGame, seed, tiles, places, flash, statusForm); }
