/*
 * Answers the pencils' pick, move and drop events using the cell rules and the lights. A pick
 * frees the pencil's cells but lets the rules remember them, and moves only redraw the lights. A
 * drop sends the pencil to the tray, back to where it was picked up, or onto new cells. The rules
 * know which cells are taken while the pieces hold their position and inTray, so each outcome has
 * to leave the two in agreement.
 */
#include "game/minigames/placement/pencil/PencilGame.h"

#include "engine/core/Debug.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh::pencil {

mgview::GridView* PencilGame::Grid() const { return grid ? grid.get() : GetComponent<mgview::GridView>(); }

void PencilGame::InitGame() {
    mgview::GridView* view = Grid();
    // ToTray indexes trayPlaces by the pencil's number, so the two lists must be equally long.
    if (!view || trayPlaces.size() != pieces.size()) {
        Debug::LogError("PencilGame: needs a board and one tray place per pencil");
        return;
    }
    rules_ = PencilRules(view->cols, view->rows, forbidden);
    lit_.assign(static_cast<size_t>(view->cols * view->rows), false);
    for (size_t i = 0; i < pieces.size(); ++i) {
        PencilPiece* piece = pieces[i].get();
        if (!piece) continue;
        piece->busy = Delegate<bool()>(this, "busy", [this] { return solved_; });
        piece->onPicked.Add(Delegate<void(PencilPiece*)>(this, &PencilGame::OnPicked));
        piece->onMoved.Add(Delegate<void(PencilPiece*)>(this, &PencilGame::OnMoved));
        piece->onDropped.Add(Delegate<void(PencilPiece*)>(this, &PencilGame::OnDropped));
        ToTray(*piece);
    }
    Light(nullptr);
    if (gridLine) gridLine->SetActive(false);
}

int PencilGame::IndexOf(const PencilPiece* piece) const {
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].get() == piece) return static_cast<int>(i);
    return -1;
}

// Returns one entry per point, in the order of the points. A missing point still gets an empty
// entry, so a drop can tell that part of the pencil has no cell.
std::vector<std::optional<kit::ColRow>> PencilGame::CellsUnder(const PencilPiece& piece) const {
    std::vector<std::optional<kit::ColRow>> cells;
    mgview::GridView* view = Grid();
    for (const auto& point : piece.points) {
        if (!point || !view) {
            cells.push_back(std::nullopt);
            continue;
        }
        Vector3 screen = piece.ExchangeToScreenPosition(point->position());
        cells.push_back(view->ColRowAt({screen.x, screen.y}));
    }
    return cells;
}

bool PencilGame::IsLit(kit::ColRow cell) const {
    return rules_.OnBoard(cell) && lit_[static_cast<size_t>(cell.row * rules_.Cols() + cell.col)];
}

void PencilGame::Light(const PencilPiece* piece) {
    // Cleared and lit afresh each time, so cells the pencil has left go dark without being
    // tracked. On a board of 4 columns, column 1 of row 2 is light 9.
    std::fill(lit_.begin(), lit_.end(), false);
    if (piece)
        for (const auto& cell : CellsUnder(*piece))
            if (cell && rules_.OnBoard(*cell)) lit_[static_cast<size_t>(cell->row * rules_.Cols() + cell->col)] = true;
    for (size_t i = 0; i < lights.size() && i < lit_.size(); ++i)
        if (Graphic* light = lights[i].get()) light->color = lit_[i] ? litColor : darkColor;
}

void PencilGame::ToTray(PencilPiece& piece) {
    int index = IndexOf(&piece);
    // Remove also forgets the remembered cells, so a failed drop later cannot restore the pencil
    // to a spot it held before going to the tray.
    rules_.Remove(index);
    piece.inTray = true;
    if (Transform* place = trayPlaces[static_cast<size_t>(index)].get()) piece.transform()->SetPosition(place->position());
}

void PencilGame::OnPicked(PencilPiece* piece) {
    // Frees the pencil's own cells, so it can be dropped on a spot overlapping its old one.
    rules_.Lift(IndexOf(piece));
    piece->transform()->SetAsLastSibling();
    if (gridLine) gridLine->SetActive(true);
    Light(piece);
}

void PencilGame::OnMoved(PencilPiece* piece) { Light(piece); }

void PencilGame::OnDropped(PencilPiece* piece) {
    // The grid line and lights go off ahead of the returns below, so they do not stay on however
    // the drop ends.
    if (gridLine) gridLine->SetActive(false);
    Light(nullptr);
    int index = IndexOf(piece);
    if (index < 0 || solved_) return;
    float x = transform()->InverseTransformPoint(piece->transform()->position()).x;
    bool fromTray = piece->inTray;
    // The border depends on where the pencil came from. With trayBorder 100 and boardBorder 200, a
    // drop at x = 150 sends a tray pencil back but lets a board pencil try its cells.
    if (fromTray ? x >= trayBorder : x > boardBorder) {
        ToTray(*piece);
        return;
    }
    std::vector<kit::ColRow> cells;
    for (const auto& cell : CellsUnder(*piece)) {
        if (!cell || !rules_.Admits(*cell)) {
            // One bad point refuses the whole pencil. The emptied list leads into the same branch
            // as a pencil without points.
            cells.clear();
            break;
        }
        cells.push_back(*cell);
    }
    if (cells.empty() || !rules_.Place(index, cells)) {
        if (fromTray) {
            ToTray(*piece);
        } else {
            piece->transform()->SetPosition(piece->PickedAt());
            // Restore fails when another pencil holds an old cell or none are remembered; ToTray
            // then replaces the position just set.
            if (!rules_.Restore(index)) ToTray(*piece);
        }
        return;
    }
    // The last point onto the centre of its cell.
    Vector3 centre = Grid()->PositionOf(cells.back());
    // The whole pencil shifts by the gap between its last point and the centre: a point at (103,
    // 98) and a centre at (100, 100) move it by (-3, 2). Its z is kept.
    Vector3 last = piece->points.back()->position();
    Vector3 at = piece->transform()->position();
    piece->transform()->SetPosition({at.x + centre.x - last.x, at.y + centre.y - last.y, at.z});
    piece->inTray = false;
    if (!downAudioId.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(downAudioId);
    if (rules_.IsPacked()) {
        // Set before CheckUnlock, so busy already answers true while that call runs.
        solved_ = true;
        CheckUnlock();
    }
}

}  // namespace kesh::pencil

KESH_TYPE(kesh::pencil::PencilGame) {
    KESH_FIELDS(kesh::pencil::PencilGame, grid, forbidden, pieces, trayPlaces, trayBorder, boardBorder, gridLine, lights, litColor,
                darkColor, downAudioId);
}
