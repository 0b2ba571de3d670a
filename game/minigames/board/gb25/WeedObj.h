#pragma once
// WeedObj: one weed, dragged from its tray onto the board with the left button or the first
// finger while the game is controllable and neither the board nor the weed is busy. During the
// drag the cells it would cover show marks; dropped, it settles with its anchor on the cell's
// centre, or glides back to the tray when any of its cells is taken, off the board or a hole.

#include <optional>
#include <string>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb25/Gb25Rules.h"

namespace kesh::gb25 {

class GB25Mgr;

class WeedObj : public BaseObject, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    KESH_OBJECT(WeedObj, BaseObject)
public:
    // The weed's reference point (a child): its cell is the weed's anchor cell.
    Ptr<RectTransform> anchor;
    // Optional world-space limits of a dragged weed.
    Ptr<Transform> minPos;
    Ptr<Transform> maxPos;
    // The shape: one step per covered cell from the anchor cell ((0, 0) for the anchor itself).
    std::vector<Vector2> posList{{0, 0}};
    std::string au_put;
    float moveSeconds = 0.3f;
    float initDelay = 0.4f;

    void OnStart() override;
    void Init();
    void Back();

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    bool Busy() const { return _busy; }
    std::vector<RowCol> Shape() const;

private:
    bool Controlable(const PointerEventData& data) const;
    GB25Mgr* Manager() const;
    Vector3 GetWorldPos(Vector2 screenPoint) const;
    // The anchor's cell and centre on the board's plane.
    RowCol AnchorCell() const;
    void CheckCoord();
    void UpdateGrid();
    void MoveTo(Vector3 world);

    Vector3 offset_;
    Vector3 originPos_;
    std::optional<RowCol> gridCoord_;
    bool _busy = true;
    bool _began = false;
};

}  // namespace kesh::gb25
