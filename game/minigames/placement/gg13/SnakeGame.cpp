/*
 * Connects the dragged pieces to the rules model: InitGame adds each list entry to the rules and
 * binds the events, and pointer events then run from press through moves to release. The rules
 * hold the owner cells, while the transforms may lie between cells during a drag. OnMoved first
 * lets the rules catch up with where the piece stands and then moves the piece, and OnReleased
 * snaps it to its owner cell before asking for a catch.
 */
#include "game/minigames/placement/gg13/SnakeGame.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/kit/PlacementBoard.h"

namespace kesh::gg13 {

namespace {

void Gg13Play(const std::string& id) {
    if (id.empty()) return;
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(id);
}

}  // namespace

mgview::GridView* SnakeGame::Grid() const { return grid ? grid.get() : GetComponent<mgview::GridView>(); }

void SnakeGame::InitGame() {
    mgview::GridView* view = Grid();
    if (!view || !view->Area()) {
        Debug::LogError("SnakeGame: needs a board");
        return;
    }
    rules_ = Gg13Rules(view->cols, view->rows, typeList);
    for (const auto& piece : snakeList) {
        std::vector<kit::ColRow> offsets;
        if (piece)
            for (Vector2 f : piece->posList) offsets.push_back({static_cast<int>(std::lround(f.x)), static_cast<int>(std::lround(f.y))});
        // A null entry still adds a piece, so that an index in `snakeList` is also the id in the
        // rules. It is never registered and so takes no cells.
        rules_.AddPiece(std::move(offsets), piece && piece->isSnake);
        if (!piece) continue;
        piece->busy = Delegate<bool()>(this, "busy", [this] { return solved_; });
        piece->onPressed.Add(Delegate<void(Snake*, Vector2)>(this, &SnakeGame::OnPressed));
        piece->onMoved.Add(Delegate<void(Snake*, Vector2)>(this, &SnakeGame::OnMoved));
        piece->onReleased.Add(Delegate<void(Snake*)>(this, &SnakeGame::OnReleased));
    }
    // Registered in list order once every piece is known.
    for (const auto& piece : snakeList)
        if (piece) Register(*piece);
}

int SnakeGame::IndexOf(const Snake* piece) const {
    for (size_t i = 0; i < snakeList.size(); ++i)
        if (snakeList[i].get() == piece) return static_cast<int>(i);
    return -1;
}

Vector2 SnakeGame::Local(Vector3 world) const { return Grid()->LocalPointOf(world); }

kit::ColRow SnakeGame::CellOf(Vector2 local) const { return Grid()->ColRowOfLocal(local); }

Vector2 SnakeGame::CentreOf(kit::ColRow cell) const { return Grid()->LocalPositionOf(cell); }

void SnakeGame::PutReference(Snake& piece, Vector2 local) {
    Vector3 to = Grid()->Area()->TransformPoint(Vector3(local.x, local.y, 0));
    // Only x and y follow the board; the piece keeps its own world z.
    piece.transform()->SetPosition({to.x, to.y, piece.transform()->position().z});
}

void SnakeGame::Register(Snake& piece) {
    int index = IndexOf(&piece);
    // The rules may refuse the cell, and the piece then keeps the owner it had, or none.
    if (index >= 0) rules_.Register(index, CellOf(ReferenceOf(piece)));
}

void SnakeGame::OnPressed(Snake* piece, Vector2 finger) {
    if (!Grid() || !Grid()->Area()) return;
    Register(*piece);
    // Remembered so that the release can tell whether the piece changed cells during this drag.
    preOwner_ = rules_.OwnerOf(IndexOf(piece));
    // The gap between finger and reference point is kept for the whole drag, so the piece doesn't
    // jump to the finger when it is grabbed off centre.
    grab_ = ReferenceOf(*piece) - Local(piece->GetWorldPos(finger));
    if (Transform* holder = piece->transform()->parent()) holder->SetAsLastSibling();  // drawn on top
}

void SnakeGame::OnMoved(Snake* piece, Vector2 finger) {
    int index = IndexOf(piece);
    std::optional<kit::ColRow> owner = rules_.OwnerOf(index);
    if (!owner) return;
    // The cell under the reference point now: taken when it is a free neighbour.
    if (rules_.MoveTo(index, CellOf(ReferenceOf(*piece)))) owner = rules_.OwnerOf(index);
    // Held back on a blocked side at the owner cell's centre; taken only onto the owner cell or
    // one of its four neighbours.
    Vector2 target = Local(piece->GetWorldPos(finger)) + grab_;
    Vector2 centre = CentreOf(*owner);
    kit::HoldOnFreeSides(kit::SidesOpenTo([&](kit::ColRow step) { return rules_.CanStep(index, step); }), centre.x, centre.y, target.x,
                         target.y);
    // The owner moves at most one cell per event, so a target further away is ignored and the
    // piece stays put. This keeps a fast finger from carrying it over a wall or another piece.
    if (kit::WithinOneStep(CellOf(target), *owner)) PutReference(*piece, target);
}

void SnakeGame::OnReleased(Snake* piece) {
    int index = IndexOf(piece);
    std::optional<kit::ColRow> owner = rules_.OwnerOf(index);
    if (!owner) return;
    PutReference(*piece, CentreOf(*owner));
    if (rules_.CatchAtDragEnd(index)) {
        Caught(*piece);
        return;
    }
    // Reached only when nothing was caught, so a catch plays its own sound and not this one. A
    // drag that ends on its starting cell is silent.
    if (owner != preOwner_) Gg13Play(moveAudioId);
}

void SnakeGame::Caught(Snake& piece) {
    piece.SetEnabled(false);
    Transform* holder = piece.transform()->parent();
    // The slide moves the piece's parent. When that is this game's own transform it is skipped, as
    // the whole game would slide away.
    if (holder && holder != transform()) {
        // The end is relative to where the holder lies: with a slide of 400, a holder at x 100
        // ends at -300.
        auto* tween = tweenlib::DOLocalMoveX(holder, holder->localPosition().x - caughtSlide, caughtSeconds);
        tween->SetTarget(this);
        // The holder may be gone by the time the tween completes, so the callback keeps a Ptr and
        // checks it.
        tween->OnComplete([gone = Ptr<Transform>(holder)] {
            if (gone) gone->gameObject()->SetActive(false);
        });
    }
    if (bag) bag->Flash(true);
    Gg13Play(inBagAudioId);
    if (rules_.IsSolved() && !solved_) {
        solved_ = true;
        Unlock();
    }
}

}  // namespace kesh::gg13

KESH_TYPE(kesh::gg13::SnakeGame) {
    KESH_FIELDS(kesh::gg13::SnakeGame, grid, typeList, snakeList, bag, caughtSlide, caughtSeconds, moveAudioId, inBagAudioId);
}
