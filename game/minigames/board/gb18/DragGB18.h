#pragma once
// DragGB18: the token of the trail. Dragged with the left button (or the first finger) while
// the game is controllable, it slides along the tiles' path lines at most 4 units an event, kept
// between `minPos` and `maxPos`; let go out past the right end, it asks the board to judge.

#include <string>

#include "engine/core/Transform.h"
#include "framework/media/widgets/KeshUIInput.h"

namespace kesh::gb18 {

class GB18Data;

class DragGB18 : public KeshUIInput {
    KESH_OBJECT(DragGB18, KeshUIInput)
public:
    Ptr<GB18Data> dataMgr;
    Ptr<RectTransform> minPos;
    Ptr<RectTransform> maxPos;
    std::string au_move;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    bool Dragging() const { return dragging_; }

private:
    static bool Accepts(const PointerEventData& data);
    RectTransform* Rect() { return dynamic_cast<RectTransform*>(transform()); }

    bool dragging_ = false;
};

}  // namespace kesh::gb18
