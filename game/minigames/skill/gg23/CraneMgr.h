#pragma once
// CraneMgr: the magnet crane on the screen. The four knobs move the magnet's body while they are
// held (through the physics engine, so the rope, the box and the beams act on their own); the first
// physics step in which the box stands above the line, the crane calls Unlock of the BaseMiniGame
// on its object. A knob takes the left button or the first finger, only while the game is
// controllable; letting go stops its direction at the next step.

#include "engine/input/EventHandlers.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/skill/gg23/Gg23Rules.h"

namespace kesh::gg23 {

class CraneMgr : public BaseObject {
    KESH_OBJECT(CraneMgr, BaseObject)
public:
    Ptr<Rigidbody2D> magnetBody;
    // The box, whose anchored height is judged against the line.
    Ptr<RectTransform> box;
    // Tested against the limits, the lower left and the upper right.
    Ptr<Transform> jointRoot;
    Ptr<Transform> minPos;
    Ptr<Transform> maxPos;

    void FixedUpdate() override;
    void Tag(int i, bool isClicked) { rules_.Tag(i, isClicked); }
    const Gg23Rules& Rules() const { return rules_; }

private:
    Gg23Rules rules_;
};

class Knob : public BaseObject, public IPointerDownHandler, public IPointerUpHandler {
    KESH_OBJECT(Knob, BaseObject)
public:
    Ptr<CraneMgr> mgr;
    int id = 0;
    Vector3 toScale{1.05f, 1.05f, 1.05f};

    void OnAwake() override;
    void OnDisabled() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

private:
    Vector3 originScale_{1, 1, 1};
    int pointer_ = -2;  // the pointer holding the knob, -2 none
};

}  // namespace kesh::gg23
