/*
 * Checks drags that pull a physics body instead of placing it. A drag start puts an anchor object
 * under the finger, a relative joint on the anchor pulls the body, and the end of the drag removes
 * the anchor or keeps it for the next one. Further tests cover the report that a body has come to
 * rest, the item variant with its own offset and gravity, and the variant that reports drops
 * outside a rectangle. Some call Update directly, so that no physics step changes the speed they
 * have just set.
 */
#include "framework/media/drag/DragRigid.h"

#include <string>
#include <vector>

#include "engine/physics/Joint2D.h"
#include "tests/framework/media/drag/DragFixture.h"

namespace {

using namespace kesh;
using Names = std::vector<std::string>;

// World units to pixels: Px(3, 1) is (1260, 640), which the drag turns back into (3, 1).
Vector2 Px(float x, float y) { return {960 + 100 * x, 540 + 100 * y}; }

// A weightless body at (1, 1) with the drag under test on it.
class DragRigidTest : public test::DragTest {
protected:
    template <class D>
    D* Make() {
        GameObject* box = GameObject::Create("Box");
        box->transform()->SetPosition({1, 1, 0});
        // The body is added before the drag component; the tests then use drag->rigid without
        // setting it.
        auto* body = box->AddComponent<Rigidbody2D>();
        body->gravityScale = 0;
        auto* drag = box->AddComponent<D>();
        drag->onMoveStop.AddListener({this, "stop", [this](Vector3, GameObject* who) { journal.push_back("stop " + who->name); }});
        return drag;
    }
    Names journal;
};

TEST_F(DragRigidTest, TheAnchorFollowsTheFingerAndPullsTheBodyThroughARelativeJoint) {
    auto* drag = Make<DragRigid>();
    // Starts as kinematic to show that the drag makes the body dynamic, since a joint cannot pull
    // a kinematic one.
    drag->rigid->bodyType = RigidbodyType2D::Kinematic;
    Begin(drag->gameObject(), 1, Px(3, 1));
    ASSERT_TRUE(drag->go);
    EXPECT_EQ(drag->go->transform()->position(), (Vector3{3, 1, 0}));
    EXPECT_EQ(drag->go->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Static);
    auto* joint = drag->go->GetComponent<RelativeJoint2D>();
    EXPECT_EQ(joint->connectedBody.get(), drag->rigid.get());
    EXPECT_EQ(joint->maxForce, 500);
    // With no torque the joint moves the body but does not turn it.
    EXPECT_EQ(joint->maxTorque, 0);
    EXPECT_FALSE(joint->autoConfigureOffset);
    EXPECT_EQ(drag->rigid->bodyType, RigidbodyType2D::Dynamic);
    Move(drag->gameObject(), 1, Px(4, 2));
    EXPECT_EQ(drag->go->transform()->position(), (Vector3{4, 2, 0}));
    StepSeconds(1.f);
    EXPECT_GT(drag->transform()->position().x, 1.5f);  // pulled towards the anchor
    // A second handle to the anchor, which reads as empty once the object is destroyed, whatever
    // drag->go holds by then.
    Ptr<GameObject> anchor = drag->go;
    drag->isEndStatic = true;
    End(drag->gameObject(), 1, Px(4, 2));
    Step(1);
    EXPECT_FALSE(anchor);
    EXPECT_FALSE(drag->isDrag);
    EXPECT_EQ(drag->rigid->bodyType, RigidbodyType2D::Static);
    EXPECT_TRUE(drag->rigid->constraints & RigidbodyConstraints2D::FreezeRotation);
}

TEST_F(DragRigidTest, AStayingAnchorIsReusedByTheNextDrag) {
    auto* drag = Make<DragRigid>();
    drag->isGoStay = true;
    Begin(drag->gameObject(), 1, Px(2, 2));
    End(drag->gameObject(), 1, Px(2, 2));
    Ptr<GameObject> anchor = drag->go;
    Step(1);
    ASSERT_TRUE(anchor);
    // Another pointer id, so the reuse does not hang on the same finger coming back.
    Begin(drag->gameObject(), 2, Px(0, 0));
    EXPECT_EQ(drag->go.get(), anchor.get());
    EXPECT_EQ(anchor->transform()->position(), (Vector3{0, 0, 0}));
}

TEST_F(DragRigidTest, AStopIsReportedOnceBelowTheThresholdAndNeverExactlyAtIt) {
    auto* drag = Make<DragRigid>();
    Step(1);  // never moved since creation, but isMove starts set: the first look reports
    EXPECT_EQ(journal, (Names{"stop Box"}));
    // The cases share one body and build on each other. 0.2 marks it as moving, 0.05 leaves that
    // mark in place, and so 0 can report a stop.
    struct Case {
        float speed;
        bool stop;
    } cases[] = {{0.01f, false},  // already stopped
                 {0.2f, false},   // moving again
                 {0.05f, false},  // exactly at the threshold: nothing changes
                 {0.0f, true}};
    for (const Case& c : cases) {
        journal.clear();
        drag->rigid->SetVelocity({c.speed, 0});
        drag->Update();
        EXPECT_EQ(journal, c.stop ? Names{"stop Box"} : Names{}) << c.speed;
    }
    drag->isDrag = true;  // no reports while dragging
    drag->rigid->SetVelocity({1, 0});
    drag->Update();
    drag->rigid->SetVelocity({0, 0});
    drag->Update();
    // The one entry is left from the last case; the move and stop made while isDrag was set added
    // none.
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(DragRigidTest, TheItemDragFloatsWithAnOffsetAndGetsItsGravityBack) {
    auto* item = Make<DragRigidItem>();
    Begin(item->gameObject(), 1, Px(3, 2));
    auto* joint = item->go->GetComponent<RelativeJoint2D>();
    // The body is at (1, 1) and the anchor at (3, 2), so the offset is (1 - 3, 1 - 2). It keeps
    // the body where it was grabbed instead of drawing it onto the finger.
    EXPECT_EQ(joint->linearOffset, (Vector2{-2, -1}));  // own position minus the anchor's
    EXPECT_EQ(joint->maxForce, 1000);
    EXPECT_FLOAT_EQ(joint->correctionScale, 0.1f);
    EXPECT_EQ(item->rigid->gravityScale, 0);
    End(item->gameObject(), 1, Px(3, 2));
    // This is not the 0 that Make gave the body: the end of the drag sets a scale of its own.
    EXPECT_EQ(item->rigid->gravityScale, 5);
}

TEST_F(DragRigidTest, TheScopeReportsDropsOutsideItsRectangle) {
    auto* item = Make<DragRigidItemWithScope>();
    int outs = 0;
    item->onOutScope.AddListener({this, "out", [&outs] { ++outs; }});
    EXPECT_FALSE(item->CheckOutScope({100, 100, 0}));  // no scope centre
    GameObject* centre = GameObject::Create("Centre");
    centre->transform()->SetPosition({0, 0, 0});
    item->scopeCenter = centre->transform();
    // Both are distances from the centre to an edge, so the rectangle is 4 by 2. Its border counts
    // as inside: (2, 1) is in and (2.1, 0) is out.
    item->width = 2;
    item->height = 1;
    struct Case {
        Vector3 p;
        bool out;
    } cases[] = {{{0, 0, 0}, false},    {{2, 1, 0}, false},   {{2.1f, 0, 0}, true},
                 {{-2.1f, 0, 0}, true}, {{0, 1.1f, 0}, true}, {{0, -1.1f, 0}, true}};
    for (const Case& c : cases) EXPECT_EQ(item->CheckOutScope(c.p), c.out) << c.p.x << "," << c.p.y;
    Begin(item->gameObject(), 1, Px(1, 1));
    End(item->gameObject(), 1, Px(1, 1));  // the body is at (1, 1): inside
    // Moved by hand past the edge at x = 2, so only this second drop is counted.
    item->transform()->SetPosition({5, 0, 0});
    Begin(item->gameObject(), 1, Px(5, 0));
    End(item->gameObject(), 1, Px(5, 0));
    EXPECT_EQ(outs, 1);
}

}  // namespace
