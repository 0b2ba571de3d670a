/*
 * Translates the board's objects into index-based data for the Gg24 rules and applies the answers.
 * Init fills two lists, and a place in them is the index used in snapshots, pieces and colours
 * alike. A drop goes through CheckPoint, which links piece and cells in both directions and then
 * runs CheckLine. CheckLine rebuilds both networks from nothing, so no colour is carried over from
 * an earlier layout.
 */
#include "game/minigames/board/gg24/GG24Mgr.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/gg24/GG24Drag.h"
#include "game/minigames/board/gg24/GridCell.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gg24 {

void GG24Mgr::OnAwake() {
    BaseObject::OnAwake();
    Init();
}

void GG24Mgr::Init() {
    objLst_.clear();
    cellLst_.clear();
    for (GG24Obj* o : gameObject()->GetComponentsInChildren<GG24Obj>(true)) objLst_.push_back(Ptr<GG24Obj>(o));
    for (GridCell* c : gameObject()->GetComponentsInChildren<GridCell>(true)) cellLst_.push_back(Ptr<GridCell>(c));
}

std::vector<Gg24Cell> GG24Mgr::CellSnapshot() const {
    std::vector<Gg24Cell> cells;
    for (const auto& c : cellLst_) {
        Gg24Cell cell;
        if (c) {
            cell.id = c->id;
            cell.type = c->type;
            cell.posType = c->posType;
            cell.idle = c->idle;
            cell.pos = {c->pos().x, c->pos().y};
            for (const auto& line : c->lines)
                for (size_t k = 0; k < objLst_.size(); ++k)
                    if (line && objLst_[k].get() == line.get()) cell.lines.push_back(static_cast<int>(k));
        } else {
            // A cell gone from the board takes nothing.
            cell.type = GG24CellType::Goal;
            cell.idle = false;
        }
        // Pushed for a lost cell too, so that entry k always stands for `cellLst_[k]`.
        cells.push_back(cell);
    }
    return cells;
}

void GG24Mgr::CheckPoint(GG24Drag* piece) {
    if (!piece) return;
    // Both ends are read before the piece moves; the snap below measures from `p0`.
    const Vector2 p0 = piece->rPos(0), p1 = piece->rPos(1);
    auto place = Gg24FindPlace(CellSnapshot(), {p0.x, p0.y}, {p1.x, p1.y}, piece->posType);
    if (!place) {
        piece->Back();
        return;
    }
    GridCell* c0 = cellLst_[static_cast<size_t>(place->first)].get();
    GridCell* c1 = cellLst_[static_cast<size_t>(place->second)].get();
    c0->idle = false;
    c1->idle = false;
    // The fill goes from cell to piece through `lines` and from piece to cell through `cells`, so
    // both sides need the link before CheckLine.
    piece->Add(c0);
    piece->Add(c1);
    c0->Add(piece);
    c1->Add(piece);
    // With end 0 at (90, 45) and the first cell at (100, 50), the whole piece shifts by (10, 5).
    piece->PosAdd(c0->pos() - p0);
    CheckLine();
    if (!au_put.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(au_put);
}

void GG24Mgr::CheckLine() {
    std::vector<Gg24Piece> pieces;
    for (const auto& o : objLst_) {
        Gg24Piece piece;
        if (o)
            for (const auto& cell : o->cells)
                for (size_t k = 0; k < cellLst_.size(); ++k)
                    if (cell && cellLst_[k].get() == cell.get()) piece.cells.push_back(static_cast<int>(k));
        // A lost piece leaves an empty entry, which keeps `networks.colours[k]` in step with
        // `objLst_[k]`.
        pieces.push_back(piece);
    }
    auto indexOf = [this](const GridCell* cell) {
        for (size_t k = 0; k < cellLst_.size(); ++k)
            if (cell && cellLst_[k].get() == cell) return static_cast<int>(k);
        // Gg24Fill skips a network whose origin is -1.
        return -1;
    };
    Gg24Networks networks = Gg24Fill(CellSnapshot(), pieces, indexOf(redOriginCell.get()), indexOf(blueOriginCell.get()));
    for (size_t k = 0; k < objLst_.size(); ++k) {
        GG24Obj* o = objLst_[k].get();
        if (!o) continue;
        const Gg24Colour c = networks.colours[k];
        o->color = c == Gg24Colour::Red ? red : c == Gg24Colour::Blue ? blue : Color{1, 1, 1, 1};
        o->UpdateColor();
    }
    lastRed_ = networks.red;
    lastBlue_ = networks.blue;
    if (solved_ || !Gg24Clear(networks)) return;
    // Unlock keeps no flag of its own, so this one stops later moves from reporting the win again.
    solved_ = true;
    if (auto* game = GetComponent<BaseMiniGame>()) game->Unlock();
}

}  // namespace kesh::gg24

KESH_TYPE(kesh::gg24::GG24Mgr) { KESH_FIELDS(kesh::gg24::GG24Mgr, redOriginCell, blueOriginCell, red, blue, au_put); }
