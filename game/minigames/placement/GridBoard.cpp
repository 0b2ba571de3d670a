/*
 * Links a board in the scene to its placement model, which Model builds from the fields on first
 * use and then reuses. Walls and pieces are kept here as well, so Rebuild can fill a fresh model,
 * give the live pieces new ids and then reset their positions.
 */
#include "game/minigames/placement/GridBoard.h"

#include "game/minigames/placement/GridPiece.h"

namespace kesh::gridkit {

kit::PlacementBoard& GridBoard::Model() {
    if (!built_) {
        std::vector<kit::CellKind> kinds;
        kinds.reserve(typeList.size());
        for (int t : typeList) kinds.push_back(t == 1 ? kit::CellKind::Black : kit::CellKind::White);
        model_ = kit::PlacementBoard(hCount, vCount, kinds);
        for (kit::ColRow c : walls_) model_.SetWall(c);
        // Set before the loop, so a call back into Model during Rejoin gets this model instead of
        // starting another build.
        built_ = true;
        for (auto& piece : pieces_) {
            if (piece) piece->Rejoin(model_.AddPiece(piece->Footprint()));
        }
    }
    return model_;
}

void GridBoard::Rebuild() {
    built_ = false;
    std::vector<Ptr<GridPiece>> live;
    for (auto& piece : pieces_) {
        if (piece) live.push_back(piece);
    }
    pieces_ = std::move(live);
    Model();
    for (auto& piece : pieces_) {
        if (piece) piece->ResetPos();
    }
}

void GridBoard::AddWalls(const std::vector<kit::ColRow>& cells) {
    walls_.insert(walls_.end(), cells.begin(), cells.end());
    if (built_)
        for (kit::ColRow c : cells) model_.SetWall(c);
}

kit::ColRow GridBoard::CellAt(Vector3 worldPoint) const {
    Vector3 local = transform()->InverseTransformPoint(worldPoint);
    return kit::CellOfLocalPoint(local.x, local.y, size.x, size.y, space.x, space.y);
}

Vector3 GridBoard::PositionOf(kit::ColRow cell) const {
    // The centre of the cell, which CellAt maps back: with size 100 and space 10, column 2 lies at
    // 270, and floor(270 / 110) is 2.
    float x = static_cast<float>(cell.col) * (size.x + space.x) + size.x / 2;
    float y = -(static_cast<float>(cell.row) * (size.y + space.y) + size.y / 2);
    return transform()->TransformPoint(Vector3(x, y, 0));
}

GridPiece* GridBoard::PieceAt(kit::ColRow cell) {
    int id = Model().Holder(cell);
    for (auto& piece : pieces_) {
        if (piece && piece->Id() == id) return piece.get();
    }
    return nullptr;
}

int GridBoard::Join(GridPiece* piece) {
    // The model must be built before the piece enters the list; otherwise the build would add the
    // piece too, and it would be in the model twice.
    kit::PlacementBoard& model = Model();
    pieces_.push_back(Ptr<GridPiece>(piece));
    return model.AddPiece(piece->Footprint());
}

void GridBoard::Leave(int id) {
    if (built_ && id >= 0) model_.Remove(id);
}

void GridBoard::OnDestroyed() {
    // Pieces outlive a board only by their dead link; nothing here refers to them after this.
    pieces_.clear();
}

}  // namespace kesh::gridkit

KESH_TYPE(kesh::gridkit::GridBoard) {
    KESH_FIELDS(kesh::gridkit::GridBoard, hCount, vCount, size, space, typeList, useDirLock, markAnchor);
}
