#pragma once
// Darts: the swiped dart. Dragged, it follows the pointer; a leftward drag eases its end point
// left by the swipe's speed (measured each physics step), a rightward one puts it back. Once the
// dart's world x reaches `devide`'s it is thrown and flies along the curve, `timeDelta` physics
// steps in all, turned along the curve's tangent. The curve's control points are local positions
// in the dart's parent; they follow the dart up and down.

#include <vector>

#include "game/minigames/skill/gb2/Gb2Rules.h"
#include "game/screens/DragItems.h"

namespace kesh::gb2 {

class Darts : public DragItem {
    KESH_OBJECT(Darts, DragItem)
public:
    bool isOnDrag = false;
    // The board; its local x is the throw distance.
    Ptr<Transform> targetPos;
    float _t = 0;
    Vector3 _lastPos;
    bool isFire = false;
    Ptr<Transform> devide;
    float timeDelta = 30;
    Vector2 timeDeltaClamp{10, 60};
    Ptr<Transform> left;
    Ptr<Transform> right;
    Ptr<Transform> star;
    Vector3 oriTarget;
    Vector3 newTargetPos;
    std::vector<Vector3> controlPoints;

    bool Landed() const { return isFire && _t > 1; }
    Gb2Curve Curve() const;

    void Awake() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void FixedUpdate() override;

private:
    void SetBezierY();
    void SetTargetX(bool newTarget);
    void Fire();
    void PlaceStar();
    void SetP3(Vector3 v);
};

}  // namespace kesh::gb2
