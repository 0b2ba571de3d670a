/*
 * Drags a 2D rigid body by joining it to a static anchor object that is moved to the finger's
 * world point, so physics pulls the body instead of the code placing it. Begin builds or reuses
 * the anchor in go and makes the body dynamic, move shifts the anchor, and end destroys it unless
 * isGoStay keeps it. Outside a drag, Update watches the speed and fires onMoveStop when the body
 * comes to rest. The begin, move and end callbacks carry the finger's screen position in pixels,
 * while onMoveStop carries a world position.
 */
#include "framework/media/drag/DragRigid.h"

#include "engine/core/Lifecycle.h"
#include "engine/physics/Joint2D.h"
#include "framework/tween/components/TweenRotation.h"

namespace kesh {

namespace {

// A body at exactly this speed counts as neither moving nor stopped, so isMove keeps its value.
constexpr float StopSpeed = 0.05f;

// The anchor object that follows the finger: made once (body plus joint J), placed at `at`,
// static. Reused while it lives.
template <class J>
J* PlaceAnchor(Ptr<GameObject>& go, Vector3 at) {
    if (!go) {
        go = GameObject::Create("DragAnchor");
        go->AddComponent<Rigidbody2D>();
    }
    // An anchor kept from another call may carry a different joint type; J is then added beside it
    // and the old joint stays.
    J* joint = go->GetComponent<J>();
    if (!joint) joint = go->AddComponent<J>();
    go->transform()->SetPosition(at);
    // Static, so the joint's pull moves the body and not the anchor.
    go->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Static;
    return joint;
}

void SetRotationFrozen(Rigidbody2D* body, bool frozen) {
    if (frozen) {
        body->constraints |= RigidbodyConstraints2D::FreezeRotation;
    } else {
        // Clears just the rotation bit, so position constraints in the same mask survive.
        body->constraints &= ~RigidbodyConstraints2D::FreezeRotation;
        body->freezeRotation = false;
    }
}

// Tracks whether the body moved since it last stopped; true when it just stopped.
bool JustStopped(Rigidbody2D* body, bool& isMove) {
    // isMove remembers that the speed went above the limit, so a rest is reported once: speeds
    // 0.2, 0.03, 0.01 give false, true, false. As isMove starts out true in both classes, a body
    // that never moved also reports one stop.
    float speed = body->velocity().Magnitude();
    if (speed > StopSpeed)
        isMove = true;
    else if (speed < StopSpeed && isMove) {
        isMove = false;
        return true;
    }
    return false;
}

Vector3 Flat(Vector2 v) { return Vector3(v.x, v.y, 0); }

}  // namespace

void DragRigid::OnAwake() {
    KeshDragInput::OnAwake();
    if (!rigid) rigid = GetComponent<Rigidbody2D>();
}

void DragRigid::Update() {
    if (isDrag || !rigid) return;
    if (JustStopped(rigid.get(), isMove)) onMoveStop.Invoke(transform()->position(), gameObject());
}

void DragRigid::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    KeshDragInput::OnDragBeginHandle(fingerPos, startPos);
    isDrag = true;
    auto* joint = PlaceAnchor<RelativeJoint2D>(go, GetWorldPos(fingerPos));
    joint->connectedBody = rigid;
    // With no offset the joint pulls the body's own position onto the finger point, wherever the
    // body was grabbed.
    joint->linearOffset = Vector2(0, 0);
    joint->maxForce = force;
    // Without torque the joint cannot turn the body.
    joint->maxTorque = 0;
    joint->angularOffset = 0;
    joint->autoConfigureOffset = false;
    if (rigid) rigid->bodyType = RigidbodyType2D::Dynamic;
    onDragBegin.Invoke(Flat(fingerPos), gameObject());
}

void DragRigid::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    KeshDragInput::OnDragMoveHandle(fingerPos, delta);
    if (go) go->transform()->SetPosition(GetWorldPos(fingerPos));
    onDragMove.Invoke(Flat(fingerPos), gameObject());
}

void DragRigid::OnDragEndHandle(Vector2 fingerPos) {
    KeshDragInput::OnDragEndHandle(fingerPos);
    // A kept anchor stays joined to the body at the last finger point, and the next drag reuses
    // it.
    if (!isGoStay && go) {
        Destroy(go.get());
        go = nullptr;
    }
    if (rigid) SetRotationFrozen(rigid.get(), false);
    onDragEnd.Invoke(Flat(fingerPos), gameObject());
    // Cleared after the listeners have run, so they still see isDrag set; the static switch below
    // comes later still, so they also get the body before it is frozen.
    isDrag = false;
    if (isEndStatic && rigid) {
        SetRotationFrozen(rigid.get(), true);
        rigid->bodyType = RigidbodyType2D::Static;
    }
}

// The anchor goes into the same go that the drag handlers use, so a later move shifts it and a
// later end destroys it.
void DragRigid::GoCreate(Vector2 finger) {
    auto* hinge = PlaceAnchor<HingeJoint2D>(go, GetWorldPos(finger));
    hinge->connectedBody = rigid;
    Vector3 d = transform()->position() - go->transform()->position();
    hinge->connectedAnchor = useOffset ? Vector2(d.x, d.y) : Vector2(0, 0);
    hinge->useLimits = false;
    hinge->autoConfigureConnectedAnchor = false;
}

void DragRigid::GoDisCreate(Vector2 finger) {
    auto* joint = PlaceAnchor<DistanceJoint2D>(go, GetWorldPos(finger));
    joint->connectedBody = rigid;
    joint->connectedAnchor = Vector2(0, 0);
    joint->autoConfigureConnectedAnchor = false;
    Vector3 a = transform()->position(), b = go->transform()->position();
    // Fixes the distance at its present length, in x and y only: a body at (3, 4) and a finger at
    // (0, 0) give 5.
    joint->distance = Vector2::Distance(Vector2(a.x, a.y), Vector2(b.x, b.y));
    joint->autoConfigureDistance = false;
}

void DragRigidItem::OnAwake() {
    KeshDragInput::OnAwake();
    if (!rigid) rigid = GetComponent<Rigidbody2D>();
}

void DragRigidItem::Update() {
    if (isDrag || !rigid) return;
    if (JustStopped(rigid.get(), isMove)) onMoveStop.Invoke(transform()->position(), gameObject());
}

void DragRigidItem::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    KeshDragInput::OnDragBeginHandle(fingerPos, startPos);
    isDrag = true;
    // A body that is to end static keeps its angle; any other is turned back to zero rotation.
    if (!isEndStatic) TweenRotation::Begin(gameObject(), 1, Quaternion::Euler(Vector3(0, 0, 0)));
    auto* joint = PlaceAnchor<RelativeJoint2D>(go, GetWorldPos(fingerPos));
    joint->connectedBody = rigid;
    joint->maxForce = force;
    // The body's position seen from the anchor: a body at (3, 2) grabbed at (1, 2) gives (2, 0).
    // With useOffset the joint aims for this gap; without it the body is drawn onto the finger.
    Vector3 d = transform()->position() - go->transform()->position();
    joint->linearOffset = useOffset ? Vector2(d.x, d.y) : Vector2(0, 0);
    joint->angularOffset = 0;
    joint->autoConfigureOffset = false;
    joint->correctionScale = 0.1f;
    if (rigid) {
        rigid->bodyType = RigidbodyType2D::Dynamic;
        rigid->gravityScale = 0;
    }
    onDragBegin.Invoke(Flat(fingerPos), gameObject());
}

void DragRigidItem::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    KeshDragInput::OnDragMoveHandle(fingerPos, delta);
    if (go) go->transform()->SetPosition(GetWorldPos(fingerPos));
    onDragMove.Invoke(Flat(fingerPos), gameObject());
}

void DragRigidItem::OnDragEndHandle(Vector2 fingerPos) {
    KeshDragInput::OnDragEndHandle(fingerPos);
    if (!isGoStay && go) {
        Destroy(go.get());
        go = nullptr;
    }
    if (rigid) {
        // Puts back the gravityScale field, not the value the body had before the drag, so a scale
        // set on the body directly is lost here.
        rigid->gravityScale = gravityScale;
        SetRotationFrozen(rigid.get(), false);
    }
    onDragEnd.Invoke(Flat(fingerPos), gameObject());
    isDrag = false;
    if (isEndStatic && rigid) {
        SetRotationFrozen(rigid.get(), true);
        rigid->bodyType = RigidbodyType2D::Static;
    }
}

bool DragRigidItemWithScope::CheckOutScope(Vector3 p) const {
    if (!scopeCenter) return false;
    Vector3 c = scopeCenter->position();
    // The edges count as inside: with the centre at x = 0 and width 2, x = 2 is in scope and 2.1
    // is out.
    return p.x < c.x - width || p.x > c.x + width || p.y < c.y - height || p.y > c.y + height;
}

void DragRigidItemWithScope::OnDragEndHandle(Vector2 fingerPos) {
    // The base runs first, so onDragEnd listeners are called before onOutScope. The test uses the
    // body's position, which may trail behind the finger.
    DragRigidItem::OnDragEndHandle(fingerPos);
    if (rigid && CheckOutScope(rigid->transform()->position())) onOutScope.Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::DragRigid) {
    using T = kesh::DragRigid;
    KESH_FIELDS(T, useOffset, force, gravityScale, rigid, isGoStay, isEndStatic);
}

KESH_TYPE(kesh::DragRigidItem) {
    using T = kesh::DragRigidItem;
    KESH_FIELDS(T, useOffset, force, gravityScale, rigid, isGoStay, isEndStatic);
}

KESH_TYPE(kesh::DragRigidItemWithScope) {
    using T = kesh::DragRigidItemWithScope;
    KESH_FIELDS(T, scopeCenter, width, height, onOutScope);
}
