#pragma once
// DragGB17: a piece of the board game. 0.4 s after it starts (once the template's layout has
// settled) it takes its place as its start; ResetToScroll frees the cells it holds and puts it
// back there. A drag that begins earlier takes the start from where the piece was picked up.

#include "game/minigames/placement/GridPiece.h"

namespace kesh::gb17 {

class DragGB17 : public gridkit::GridPiece {
    KESH_OBJECT(DragGB17, gridkit::GridPiece)
public:
    void OnStart() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;

    // Records the start (by the timed call "InitPos").
    void InitPos();
    void ResetToScroll();
    bool HasOrigin() const { return hasOrigin_; }

private:
    // The start in the parent's space, so the window's growth does not move it.
    Vector3 originPos_;
    bool hasOrigin_ = false;
};

}  // namespace kesh::gb17
