#pragma once
// DartsController: the held dart. While the pointer is down on it, its end point swings between
// `left` and `right` (`xMoveSpd` range widths a second, turning 0.01 short of each end) and a
// dotted preview of the curve is drawn; dragged, the dart follows the pointer, and the drag's end
// throws it along the curve in one second.

#include <vector>

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/skill/gb2/Gb2Rules.h"

namespace kesh::gb2 {

class DartsController : public BaseObject,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
    KESH_OBJECT(DartsController, BaseObject)
public:
    static constexpr int dots = 10;

    std::vector<Vector3> controlPoints;
    Ptr<Transform> left;
    Ptr<Transform> right;
    Ptr<Transform> star;
    float startY = 0;
    Vector2 offset;
    float _t = 0;
    bool isFired = false;
    // One dot of the preview (an inactive object of the template).
    Ptr<GameObject> line;
    std::vector<Ptr<GameObject>> lines;
    float xMoveSpd = 1;
    float xPos = 0;
    bool isPressed = false;
    int xMoveDir = 1;

    bool Landed() const { return isFired && _t > 1; }
    Gb2Curve Curve() const;

    void OnAwake() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void Update() override;

private:
    void SetBezierY();
    void Redraw();
    void ClearDots();
};

}  // namespace kesh::gb2
