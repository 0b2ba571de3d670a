/*
 * Sends finger events to one or more KeshDragInput components and checks which of them may start,
 * continue and end a drag. The components share one static slot, currentDrag, which names the
 * object being dragged, while each keeps its own finger id. All recorders of a test write into one
 * journal with their object's name in front, so the order of hooks across several objects can be
 * compared as one list. The inherited controllable flag plays the game's permission to drag. The
 * last test leaves dragging aside and checks the conversions between screen and world points.
 */
#include "framework/media/drag/KeshDragInput.h"

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "tests/framework/media/drag/DragFixture.h"

namespace drag_test {

// Writes every hook it receives into a journal, e.g. "A begin 10,20 10,20".
class RecordingDrag : public kesh::KeshDragInput {
    KESH_OBJECT(RecordingDrag, kesh::KeshDragInput)
public:
    std::vector<std::string>* journal = nullptr;
    // Counts calls of ControlStateChanged, which lets a test tell a real change from a repeated
    // setting.
    int stateChanges = 0;

    void OnDragBeginHandle(kesh::Vector2 finger, kesh::Vector2 start) override { Write("begin " + Str(finger) + " " + Str(start)); }
    void OnDragMoveHandle(kesh::Vector2 finger, kesh::Vector2 delta) override { Write("move " + Str(finger) + " " + Str(delta)); }
    void OnDragEndHandle(kesh::Vector2 finger) override { Write("end " + Str(finger)); }
    void ControlStateChanged() override { ++stateChanges; }

private:
    // The casts drop fractions, so 15.9 would print as 15; journal tests therefore use whole
    // pixels.
    static std::string Str(kesh::Vector2 v) { return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)); }
    void Write(const std::string& what) {
        if (journal) journal->push_back(gameObject()->name + " " + what);
    }
};

}  // namespace drag_test

KESH_TYPE(drag_test::RecordingDrag) {}

namespace {

using namespace kesh;
using drag_test::RecordingDrag;
using Names = std::vector<std::string>;

class KeshDragInputTest : public test::DragTest {
protected:
    // The recorder is idle on return, and multi decides whether it respects the shared slot when a
    // drag begins.
    RecordingDrag* Make(const std::string& name, bool multi = false) {
        auto* drag = GameObject::Create(name)->AddComponent<RecordingDrag>();
        drag->journal = &journal;
        drag->allowMultiDrag = multi;
        return drag;
    }
    Names journal;
};

// The begin hook gets the same point as finger and start, the move hook the event's delta as its
// second value. After the end both the finger id and the slot must be cleared, or the next drag
// would be refused.
TEST_F(KeshDragInputTest, HooksReceiveScreenPixelsAndTheSlotNamesTheDraggedObject) {
    RecordingDrag* a = Make("A");
    Begin(a->gameObject(), 3, {10, 20}, InputButton::Right);  // any button starts a drag
    EXPECT_EQ(a->dragFingerId, 3);
    EXPECT_EQ(KeshDragInput::currentDrag().get(), a->gameObject());
    Move(a->gameObject(), 3, {15, 22}, {5, 2});
    End(a->gameObject(), 3, {15, 22});
    EXPECT_EQ(journal, (Names{"A begin 10,20 10,20", "A move 15,22 5,2", "A end 15,22"}));
    EXPECT_EQ(a->dragFingerId, KeshDragInput::NoFinger);
    EXPECT_FALSE(KeshDragInput::currentDrag());
}

// A holds the slot, so B's begin is refused and finger 2 is never taken on. That is why B's later
// events are dropped although A has already ended.
TEST_F(KeshDragInputTest, OnlyOneSingleDragRunsAtATime) {
    RecordingDrag* a = Make("A");
    RecordingDrag* b = Make("B");
    Begin(a->gameObject(), 1, {0, 0});
    Begin(b->gameObject(), 2, {5, 5});
    Move(b->gameObject(), 2, {6, 6});
    End(a->gameObject(), 1, {1, 1});
    // B's refused drag stays silent to its end, even though the slot is free again.
    Move(b->gameObject(), 2, {7, 7});
    End(b->gameObject(), 2, {7, 7});
    EXPECT_EQ(journal, (Names{"A begin 0,0 0,0", "A end 1,1"}));
    // A fresh drag of B now begins.
    Begin(b->gameObject(), 4, {8, 8});
    EXPECT_EQ(journal.back(), "B begin 8,8 8,8");
}

// The slot goes from S to M to N, as a multi drag overwrites it on begin. An end clears the slot
// only if it still names the ending object: S ending leaves M in it, and M ending leaves N.
TEST_F(KeshDragInputTest, MultiDragIgnoresTheSlotButTakesOneFingerAndStillBlocksSingleDrags) {
    RecordingDrag* single = Make("S");
    RecordingDrag* m = Make("M", true);
    RecordingDrag* n = Make("N", true);
    Begin(single->gameObject(), 1, {0, 0});
    Begin(m->gameObject(), 2, {1, 1});  // beside a single drag
    Begin(m->gameObject(), 3, {2, 2});  // a second finger on itself is refused
    End(single->gameObject(), 1, {0, 0});
    EXPECT_EQ(KeshDragInput::currentDrag().get(), m->gameObject());
    Begin(single->gameObject(), 5, {3, 3});  // M holds the slot now
    Begin(n->gameObject(), 6, {4, 4});
    End(m->gameObject(), 2, {1, 1});  // the slot names N: M leaves it alone
    EXPECT_EQ(KeshDragInput::currentDrag().get(), n->gameObject());
    End(n->gameObject(), 6, {4, 4});
    EXPECT_FALSE(KeshDragInput::currentDrag());
    EXPECT_EQ(journal, (Names{"S begin 0,0 0,0", "M begin 1,1 1,1", "S end 0,0", "N begin 4,4 4,4", "M end 1,1", "N end 4,4"}));
}

// The flag is read at begin and at move but not at end. If the end were held back too, A would
// keep its finger and the slot, and B could never begin.
TEST_F(KeshDragInputTest, TheGameGateRefusesBeginsAndHoldsMovesButALiftedFingerAlwaysEnds) {
    RecordingDrag* a = Make("A");
    RecordingDrag* b = Make("B");
    controllable = false;
    Begin(a->gameObject(), 1, {0, 0});
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(KeshDragInput::currentDrag());

    controllable = true;
    Begin(a->gameObject(), 1, {0, 0});
    controllable = false;
    Move(a->gameObject(), 1, {1, 1});
    End(a->gameObject(), 1, {1, 1});  // the finger is up: the drag ends and frees the slot
    EXPECT_EQ(a->dragFingerId, KeshDragInput::NoFinger);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    controllable = true;
    Begin(b->gameObject(), 2, {4, 4});
    EXPECT_EQ(KeshDragInput::currentDrag().get(), b->gameObject()) << "a later drag is not blocked";
    EXPECT_EQ(journal, (Names{"A begin 0,0 0,0", "A end 1,1", "B begin 4,4 4,4"}));
}

TEST_F(KeshDragInputTest, ControlEnableStopsOnlyNewDragsAndReportsRealChanges) {
    RecordingDrag* a = Make("A");
    a->ControlEnable(true);
    EXPECT_EQ(a->stateChanges, 0);
    // This drag starts while control is on and runs to its end after control is switched off; only
    // the begin at (5, 5) is refused. The second ControlEnable(false) changes nothing and so is
    // not counted.
    Begin(a->gameObject(), 1, {0, 0});
    a->ControlEnable(false);
    a->ControlEnable(false);
    EXPECT_EQ(a->stateChanges, 1);
    Move(a->gameObject(), 1, {1, 1});
    End(a->gameObject(), 1, {1, 1});
    Begin(a->gameObject(), 2, {5, 5});
    EXPECT_EQ(journal, (Names{"A begin 0,0 0,0", "A move 1,1 0,0", "A end 1,1"}));
}

// Finger 9 can neither move nor end a drag that belongs to finger 1.
TEST_F(KeshDragInputTest, EventsOfAnotherFingerAreIgnored) {
    RecordingDrag* a = Make("A");
    Begin(a->gameObject(), 1, {0, 0});
    Move(a->gameObject(), 9, {1, 1});
    End(a->gameObject(), 9, {1, 1});
    EXPECT_EQ(a->dragFingerId, 1);
    EXPECT_EQ(journal, (Names{"A begin 0,0 0,0"}));
}

// Disabling has no finger event to take a point from, so the end hook gets (0, 0) instead of the
// begin point (40, 50).
TEST_F(KeshDragInputTest, DisablingMidDragEndsAtTheOriginAndFreesTheSlotEvenWhenNotControllable) {
    RecordingDrag* a = Make("A");
    RecordingDrag* b = Make("B");
    Begin(a->gameObject(), 1, {40, 50});
    controllable = false;
    a->SetEnabled(false);
    controllable = true;
    EXPECT_FALSE(KeshDragInput::currentDrag());
    Begin(b->gameObject(), 2, {7, 7});
    // Enabling A again does not resume its old drag or disturb B's, which is still running.
    a->SetEnabled(true);
    b->SetEnabled(false);
    b->SetEnabled(true);
    b->SetEnabled(false);  // idle: no second end
    EXPECT_EQ(journal, (Names{"A begin 40,50 40,50", "A end 0,0", "B begin 7,7 7,7", "B end 0,0"}));
}

TEST_F(KeshDragInputTest, ADestroyedHolderFreesTheSlot) {
    RecordingDrag* b = Make("B");
    // The slot is filled by hand with an object that has no drag component, so nothing can clear
    // it on the holder's behalf. Once the object is destroyed the slot must count as empty.
    KeshDragInput::currentDrag() = GameObject::Create("Gone");
    DestroyImmediate(KeshDragInput::currentDrag().get());
    Begin(b->gameObject(), 2, {1, 1});
    EXPECT_EQ(journal, (Names{"B begin 1,1 1,1"}));
}

// On this canvas world units equal pixels, so points pass through and z becomes 0, even from 7.
// Without a canvas the camera decides: (1060 - 960) / 100 = 1 and (340 - 540) / 100 = -2.
TEST_F(KeshDragInputTest, PositionConversionsFollowTheCanvas) {
    GameObject* canvasGo = GameObject::Create("Canvas", nullptr, true);
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvasGo->transform()->SetPosition({960, 540, 0});
    RecordingDrag* onCanvas = Make("OnCanvas");
    onCanvas->renderCanvas = canvas;
    onCanvas->canvasRect = canvasGo->GetComponent<RectTransform>();
    RecordingDrag* plain = Make("Plain");

    Vector3 canvasPoint = onCanvas->GetWorldPos({300, 200});
    EXPECT_EQ(canvasPoint, (Vector3{300, 200, 0}));
    EXPECT_EQ(onCanvas->ExchangePosition({300, 200}), canvasPoint);
    EXPECT_EQ(onCanvas->ExchangeToScreenPosition({300, 200, 7}), (Vector3{300, 200, 0}));

    Vector3 world = plain->GetWorldPos({1060, 340});
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, -2, 1e-4);
    EXPECT_NEAR(world.z, 0, 1e-4);
    Vector3 screen = plain->ExchangeToScreenPosition({1, -2, 0});
    EXPECT_EQ(screen, (Vector3{1, -2, 0}));  // no canvas: returned unchanged

    // A world space canvas no longer matches the pixels, so the same component now has to project
    // through the camera, and (1, -2) gives (1060, 340).
    canvas->renderMode = RenderMode::WorldSpace;
    Vector3 through = onCanvas->ExchangeToScreenPosition({1, -2, 5});
    EXPECT_NEAR(through.x, 1060, 1e-3);
    EXPECT_NEAR(through.y, 340, 1e-3);
}

}  // namespace
