/*
 * Runs whole drags on KeshDragAndDrop through the fixture's Begin, Move and End, then checks where
 * the piece lands and which object it reports beneath it. A recording subclass turns the drag
 * hooks into strings in the fixture's journal, so a test can compare a whole drag with one list.
 * Positions in most cases are world units that Px turns into the screen pixels a finger would
 * send. A drag has to be begun before it is moved or ended, and with the same finger id. The last
 * test needs no finger and checks the arithmetic of KeshDragArea alone.
 */
#include "framework/media/drag/KeshDragAndDrop.h"

#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/physics/Collider2D.h"
#include "framework/media/drag/KeshDragArea.h"
#include "tests/framework/media/drag/DragFixture.h"

namespace drag_test {

// Writes "begin X", "move X over Y" and "end X on Y" ("-" for none) into a journal.
class RecordingDrop : public kesh::KeshDragAndDrop {
    KESH_OBJECT(RecordingDrop, kesh::KeshDragAndDrop)
public:
    // Borrowed from the test fixture, never freed here; while it is null the hooks run but record
    // nothing.
    std::vector<std::string>* journal = nullptr;
    void DragBegin(kesh::GameObject* from) override { Write("begin " + from->name); }
    void DragMove(kesh::GameObject* from, kesh::GameObject* to) override { Write("move " + from->name + " over " + Name(to)); }
    void DragEnd(kesh::GameObject* from, kesh::GameObject* to) override { Write("end " + from->name + " on " + Name(to)); }

private:
    // The object under the piece may be null, so only that argument goes through here; the dragged
    // object is dereferenced directly and must exist.
    static std::string Name(kesh::GameObject* go) { return go ? go->name : "-"; }
    void Write(const std::string& what) {
        if (journal) journal->push_back(what);
    }
};

}  // namespace drag_test

KESH_TYPE(drag_test::RecordingDrop) {}

namespace {

using namespace kesh;
using drag_test::RecordingDrop;
using Names = std::vector<std::string>;

// Screen pixels of a world point seen by the fixture's camera.
Vector2 Px(float x, float y) { return {960 + 100 * x, 540 + 100 * y}; }

class KeshDragAndDropTest : public test::DragTest {
protected:
    // A unit box at (x, y, z) with a 2D collider.
    GameObject* Box(const std::string& name, float x, float y, float z = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({x, y, z});
        go->AddComponent<BoxCollider2D>();
        return go;
    }
    // Wires the new component to the journal straight after adding it, so every piece of a test
    // writes into the same list in call order.
    RecordingDrop* Piece(float x, float y, float z = 0) {
        auto* drop = Box("Piece", x, y, z)->AddComponent<RecordingDrop>();
        drop->journal = &journal;
        return drop;
    }
    Names journal;
};

TEST_F(KeshDragAndDropTest, TheOffsetDecidesWhetherTheObjectJumpsUnderTheFinger) {
    struct Case {
        bool useOffset;
        Vector3 afterBegin, afterMove;
    } cases[] = {
        {true, {2, 1, 3}, {3, 1, 3}},   // keeps its place, then follows the finger by the offset
        {false, {1, 1, 0}, {2, 1, 0}},  // jumps: the finger's world point, z included
    };
    // The piece starts at x = 2 and the finger at x = 1, so with the offset a gap of 1 is kept and
    // a finger at 2 gives 3. Without it the piece takes the finger's own point and loses its z of
    // 3.
    for (const Case& c : cases) {
        RecordingDrop* piece = Piece(2, 1, 3);
        piece->useOffset = c.useOffset;
        Begin(piece->gameObject(), 1, Px(1, 1));
        EXPECT_EQ(piece->transform()->position(), c.afterBegin) << c.useOffset;
        Move(piece->gameObject(), 1, Px(2, 1));
        EXPECT_EQ(piece->transform()->position(), c.afterMove) << c.useOffset;
        End(piece->gameObject(), 1, Px(2, 1));
        // The next case puts a new piece at the same spot, so the old one has to be gone at once.
        DestroyImmediate(piece->gameObject());
    }
}

// With the minimum y at 2 and the maximum at 1 no height satisfies both, and the expected y is 2
// in every case: the lower bound has the last word.
TEST_F(KeshDragAndDropTest, ClampsKeepThePieceInsideAndTheLowerOneWins) {
    RecordingDrop* piece = Piece(0, 0);
    piece->useOffset = false;
    GameObject* low = GameObject::Create("Min");
    GameObject* high = GameObject::Create("Max");
    low->transform()->SetPosition({-1, 2, 0});  // above maxPos in y
    high->transform()->SetPosition({1, 1, 0});
    piece->minPos = low->transform();
    piece->maxPos = high->transform();
    Begin(piece->gameObject(), 1, Px(0, 0));
    // A finger at (5, 0) is cut to x = 1 and lifted to y = 2. At (0.5, 1.5) x lies inside the
    // range and stays, while y still ends at 2.
    struct Case {
        Vector2 finger;
        Vector3 expected;
    } cases[] = {{{5, 0}, {1, 2, 0}}, {{-5, -5}, {-1, 2, 0}}, {{0.5f, 1.5f}, {0.5f, 2, 0}}};
    for (const Case& c : cases) {
        Move(piece->gameObject(), 1, Px(c.finger.x, c.finger.y));
        Vector3 p = piece->transform()->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.finger.x;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.finger.y;
    }
}

// The piece's own collider is off from begin to end, otherwise the pick under the finger could
// find the piece itself. It must be on again afterwards, or the piece could not be hit by a later
// pick.
TEST_F(KeshDragAndDropTest, ThePieceReportsWhatLiesUnderItButNeverItself) {
    RecordingDrop* piece = Piece(0, 0);
    Box("Slot", 3, 0);
    auto* collider = piece->GetComponent<BoxCollider2D>();
    Begin(piece->gameObject(), 1, Px(0, 0));
    EXPECT_FALSE(collider->enabled());
    Move(piece->gameObject(), 1, Px(0.1f, 0));  // over its own place: nothing else there
    Move(piece->gameObject(), 1, Px(3, 0));
    End(piece->gameObject(), 1, Px(3, 0));
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(journal, (Names{"begin Piece", "move Piece over -", "move Piece over Slot", "end Piece on Slot"}));
}

// The finger ends over Near while the anchor, a child of the piece, lies over Far. The anchor has
// to decide, so the journal must name Far.
TEST_F(KeshDragAndDropTest, TheCheckAnchorPicksTheDropObjectWhereverTheFingerIs) {
    RecordingDrop* piece = Piece(0, 0);
    Box("Near", 1, 0);
    Box("Far", -3, -2);
    GameObject* anchor = GameObject::Create("Anchor", piece->transform());
    anchor->transform()->SetPosition({-3, -2, 0});
    // No canvas: the anchor's world point is converted unchanged, so use a camera canvas.
    GameObject* canvasGo = GameObject::Create("Canvas", nullptr, true);
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    piece->renderCanvas = canvas;
    piece->checkAnchor = anchor->transform();
    // No Move comes in between: dragging by 1 in x would carry the anchor to (-2, -2), beyond the
    // edge of Far at x = -2.5.
    Begin(piece->gameObject(), 1, Px(0, 0));
    End(piece->gameObject(), 1, Px(1, 0));
    EXPECT_EQ(journal.back(), "end Piece on Far");
}

TEST_F(KeshDragAndDropTest, ACopyIsDraggedWhileTheTargetStaysAndLivesOnlyForTheDrag) {
    RecordingDrop* piece = Piece(0, 0);
    piece->cloneOnDrag = true;
    piece->useOffset = false;
    Begin(piece->gameObject(), 1, Px(2, 2));
    // mTransform names what is being dragged, here the copy. The raw pointer is good only until
    // the drag ends, because the copy is destroyed then.
    Transform* copy = piece->mTransform.get();
    ASSERT_TRUE(copy);
    ASSERT_NE(copy, piece->transform());
    EXPECT_EQ(copy->parent(), piece->transform()->parent());
    EXPECT_FALSE(copy->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_TRUE(piece->GetComponent<BoxCollider2D>()->enabled());
    Move(piece->gameObject(), 1, Px(3, 2));
    EXPECT_EQ(copy->position(), (Vector3{3, 2, 0}));
    EXPECT_EQ(piece->transform()->position(), (Vector3{0, 0, 0}));
    End(piece->gameObject(), 1, Px(3, 2));
    // A frame is run before the check so that the copy's destruction has taken effect; the handle
    // then reads as empty.
    Step(1);
    EXPECT_FALSE(piece->mTransform);
    EXPECT_EQ(piece->transform()->position(), (Vector3{0, 0, 0}));
}

// The shelf covers x 300 to 700 and y 90 to 110. The point (450, 900) is far above it but within
// its width, so the downward ray still finds it. Px(2, 0) is (1160, 540), beside the shelf, so
// only the camera pick can find World there.
TEST_F(KeshDragAndDropTest, OnACanvasTheDropPickRaysDownThenFallsBackToTheCamera) {
    GameObject* canvasGo = GameObject::Create("Canvas", nullptr, true);
    auto* canvas = canvasGo->AddComponent<Canvas>();
    RecordingDrop* piece = Piece(0, 0);
    piece->renderCanvas = canvas;
    // Canvas world units are pixels: a wide box low on the screen.
    GameObject* shelf = Box("Shelf", 500, 100);
    shelf->GetComponent<BoxCollider2D>()->size = {400, 20};
    Box("World", 2, 0);  // seen through the camera only
    struct Case {
        Vector2 point;
        const char* expected;
    } cases[] = {{{500, 100}, "Shelf"}, {{450, 900}, "Shelf"}, {Px(2, 0), "World"}, {{1900, 1000}, "-"}};
    for (const Case& c : cases) {
        GameObject* found = piece->GetObjectByScreenPos(c.point);
        EXPECT_EQ(found ? found->name : "-", c.expected) << c.point.x << "," << c.point.y;
    }
}

// The reset comes after the end of the drag, so the starting place has to outlive it. The piece
// has no parent, which makes its local position equal to the world point (1, 2, 0).
TEST_F(KeshDragAndDropTest, ResetPutsTheLastDraggedTransformBackAtItsStartingPlace) {
    RecordingDrop* piece = Piece(1, 2);
    Begin(piece->gameObject(), 1, Px(1, 2));
    Move(piece->gameObject(), 1, Px(4, 4));
    End(piece->gameObject(), 1, Px(4, 4));
    piece->ResetToOriginalPos();
    EXPECT_EQ(piece->transform()->localPosition(), (Vector3{1, 2, 0}));
}

TEST_F(KeshDragAndDropTest, TheDragAreaBoundsFollowPositionOffsetAndSize) {
    auto* area = GameObject::Create("Area")->AddComponent<KeshDragArea>();
    area->transform()->SetPosition({10, 20, 0});
    area->offset = {1, -2};
    area->size = {4, 6};
    float left, right, up, down;
    // The centre is (10 + 1, 20 - 2) = (11, 18) and the half size (2, 3), which gives 9 and 13
    // across, 21 and 15 in height. The upper edge comes before the lower one.
    area->GetBound(left, right, up, down);
    EXPECT_EQ((std::vector<float>{left, right, up, down}), (std::vector<float>{9, 13, 21, 15}));
    // Each axis is clamped by itself and z passes through: (0, 0, 5) becomes (9, 15, 5), and a
    // point already inside is left alone.
    struct Case {
        Vector3 in, out;
    } cases[] = {{{0, 0, 5}, {9, 15, 5}}, {{20, 30, 0}, {13, 21, 0}}, {{11, 18, 0}, {11, 18, 0}}};
    for (const Case& c : cases) {
        Vector3 p = c.in;
        area->RestricInRect(p);
        EXPECT_EQ(p, c.out) << c.in.x;
    }
}

}  // namespace
