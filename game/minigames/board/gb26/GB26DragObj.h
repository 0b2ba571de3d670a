#pragma once
// GB26DragObj: a loose mirror of the beam board. It takes the cell it starts on (none when it
// starts off the board); a press shows its tip for 2 s; dragged with the left button (or the
// first finger) it leaves its cell at once and the beam is drawn without it; dropped, it snaps to
// the centre of the cell under it (clamped to the board) when that cell is free, else slides back
// to where it was pressed (0.3 s) and retakes its old cell.

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/media/widgets/KeshUIInput.h"
#include "game/minigames/board/gb26/Gb26Rules.h"

namespace kesh::gb26 {

class GB26Data;
class GB26Mgr;

class GB26DragObj : public KeshUIInput {
    KESH_OBJECT(GB26DragObj, KeshUIInput)
public:
    Ptr<GB26Data> dataMgr;
    Ptr<GB26Mgr> mgr;
    int id = 0;
    ColorType colorType = ColorType::None;
    // The slant: +1 or -1.
    int dir = 1;
    Ptr<RectTransform> minPos;
    Ptr<RectTransform> maxPos;
    std::string au_put;
    // The tip shown on a press: child 1 unless set.
    Ptr<GameObject> tipBg;

    void OnStart() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void CloseTip();
    void Back();

    std::optional<RowCol> GridCoord() const { return gridCoord_; }
    bool Busy() const { return busy_; }
    bool Dragging() const { return dragging_; }
    bool TipShowing() const { return tipShowing_; }

private:
    bool Controlable(const PointerEventData& data) const;
    RectTransform* Rect() { return dynamic_cast<RectTransform*>(transform()); }
    // The pointer in the mirror's parent space.
    bool PointerLocal(const PointerEventData& data, Vector2& local);
    void PlayPut() const;

    std::optional<RowCol> gridCoord_;
    Vector2 offset_;
    Vector2 prePos_;
    bool tipShowing_ = false;
    bool busy_ = false;
    bool dragging_ = false;
};

}  // namespace kesh::gb26
