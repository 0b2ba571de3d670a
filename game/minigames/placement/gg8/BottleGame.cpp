/*
 * Connects the bottles' drags to the rules and shows the outcome. InitGame builds the rules, hangs
 * each bottle on its starting place and listens for drops. On a drop the bottle's position becomes
 * a cell, the rules decide, and the bottles spring to where the rules now have them.
 */
#include "game/minigames/placement/gg8/BottleGame.h"

#include "engine/core/Debug.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/tween/components/SpringPosition.h"

namespace kesh::gg8 {

mgview::GridView* BottleGame::Grid() const { return grid ? grid.get() : GetComponent<mgview::GridView>(); }

void BottleGame::InitGame() {
    mgview::GridView* view = Grid();
    int cols = view ? view->cols : 0, rows = view ? view->rows : 0;
    size_t count = static_cast<size_t>(cols * rows);
    // Later code indexes places and bottles with numbers from the rules, so both lists must match
    // the cell count before anything is set up.
    if (!view || places.size() != count || bottles.size() != count) {
        Debug::LogError("BottleGame: needs a grid and one place and one bottle per cell");
        return;
    }
    rules_ = Gg8Rules(cols, rows, order);
    for (size_t b = 0; b < bottles.size(); ++b) {
        Bottle* bottle = bottles[b].get();
        // The order is read backwards here: with {2, 0, 1}, bottle 2 goes to place 0 and bottle 0
        // to place 1.
        Transform* place = places[static_cast<size_t>(rules_.PlaceOf(static_cast<int>(b)))].get();
        if (!bottle || !place) continue;
        bottle->transform()->SetParent(place, false);
        bottle->transform()->SetLocalPosition({0, 0, 0});
        bottle->busy = Delegate<bool()>(this, "busy", [this] { return solved_; });
        bottle->onDropped.Add(Delegate<void(Bottle*)>(this, &BottleGame::OnDropped));
    }
}

int BottleGame::IndexOf(const Bottle* bottle) const {
    for (size_t i = 0; i < bottles.size(); ++i)
        if (bottles[i].get() == bottle) return static_cast<int>(i);
    return -1;
}

void BottleGame::SpringTo(Bottle& bottle, int place) {
    Transform* anchor = places[static_cast<size_t>(place)].get();
    if (!anchor) return;
    // The world position is kept, so the bottle starts from where it was let go and the spring
    // brings it to local zero.
    bottle.transform()->SetParent(anchor, true);
    SpringPosition::Begin(bottle.gameObject(), {0, 0, 0}, springStrength);
}

void BottleGame::OnDropped(Bottle* bottle) {
    int index = IndexOf(bottle);
    mgview::GridView* view = Grid();
    if (index < 0 || !view || solved_) return;
    // The bottle's own position picks the cell, not the pointer, which may hold it off centre.
    Vector3 screen = bottle->ExchangeToScreenPosition(bottle->transform()->position());
    std::optional<int> place;
    if (auto cell = view->ColRowAt({screen.x, screen.y})) place = rules_.PlaceAt(cell->col, cell->row);
    // The old place and the other bottle are read before Drop, which exchanges them; afterwards
    // both lookups would answer for the new layout.
    int from = rules_.PlaceOf(index);
    int other = place ? rules_.BottleAt(*place) : -1;
    if (rules_.Drop(index, place) == Gg8Drop::Swap) {
        if (!switchAudioId.empty())
            if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(switchAudioId);
        if (Bottle* moved = bottles[static_cast<size_t>(other)].get()) SpringTo(*moved, from);
    }
    // Needed for each outcome: after Back or Stay, PlaceOf still gives the old place, so the
    // bottle springs home.
    SpringTo(*bottle, rules_.PlaceOf(index));
    if (rules_.IsSorted()) {
        // Set before CheckUnlock, so the bottles' busy gate is already closed while that call
        // runs.
        solved_ = true;
        CheckUnlock();
    }
}

}  // namespace kesh::gg8

KESH_TYPE(kesh::gg8::BottleGame) {
    KESH_FIELDS(kesh::gg8::BottleGame, grid, places, bottles, order, springStrength, switchAudioId);
}
