#pragma once
// GG24Drag: a loose two-cell link piece. For its first 0.4 s it takes no drag; then, with the left
// button (or the first finger) while the game is controllable, it is dragged within `minPos` and
// `maxPos`, turning upright as it goes; picked up from the board it frees its cells at once.
// Dropped, the manager places it on two free cells or it slides back to its start place.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventHandlers.h"
#include "game/minigames/board/gg24/GG24Obj.h"

namespace kesh::gg24 {

class GG24Mgr;

class GG24Drag : public GG24Obj, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    KESH_OBJECT(GG24Drag, GG24Obj)
public:
    Ptr<GG24Mgr> mgr;
    Ptr<RectTransform> minPos;
    Ptr<RectTransform> maxPos;
    // Shown while the piece lies on the board.
    Ptr<GameObject> maskBg;
    // Its two ends.
    std::vector<Ptr<RectTransform>> points;
    // 0 or 1: cells of that class only; any other value: any cell.
    int posType = 2;

    void OnStart() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void Init();
    void UpdateBg() override;
    void Back();
    // End i's position in the piece's parent space.
    Vector2 rPos(size_t i) const;
    void PosAdd(Vector2 delta);

    bool Busy() const { return busy_; }
    bool Dragging() const { return dragging_; }
    Vector2 OriginPos() const { return originPos_; }

private:
    bool Accepts(const PointerEventData& data) const;
    RectTransform* Rect() const { return dynamic_cast<RectTransform*>(const_cast<GG24Drag*>(this)->transform()); }
    bool PointerLocal(const PointerEventData& data, Vector2& local) const;

    Vector2 offset_;
    Vector2 originPos_;
    float originEuler_ = 0;
    bool recheck_ = false;
    bool busy_ = true;
    bool dragging_ = false;
};

}  // namespace kesh::gg24
