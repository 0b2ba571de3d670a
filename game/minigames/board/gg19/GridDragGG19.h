#pragma once
// GridDragGG19: a coloured door tile. Besides turning on a click it can be dragged (left button
// or first finger) within `minPos` and `maxPos`; dropped on a coloured tile (its own cell
// included) the two change places, dropped anywhere else it goes back. Off the board the cell
// under it is the nearest edge cell.

#include "game/minigames/board/gg19/GridGG19.h"

namespace kesh::gg19 {

class GG19Data;

class GridDragGG19 : public GridGG19 {
    KESH_OBJECT(GridDragGG19, GridGG19)
public:
    Ptr<GG19Data> dataMgr;
    Ptr<RectTransform> minPos;
    Ptr<RectTransform> maxPos;

    void OnAwake() override;
    void SetPos(Vector2 p) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    bool PointerLocal(const PointerEventData& data, Vector2& local);

    Vector2 offset_;
};

}  // namespace kesh::gg19
