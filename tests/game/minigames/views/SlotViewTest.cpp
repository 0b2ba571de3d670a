/*
 * Checks the two-way link between a SlotView and a PieceDrag, and which pieces a slot accepts.
 * Place sets both ends, the slot's `occupant` and the piece's `slot`, and moves the piece; Clear
 * drops both ends and leaves the position alone. Accepts is asked directly of a slot prepared with
 * an id and perhaps an occupant, so the rule is tested apart from placing.
 */
#include "game/minigames/views/SlotView.h"

#include "game/minigames/views/PieceDrag.h"
#include "tests/game/minigames/views/ViewsFixture.h"

namespace kesh::test {
namespace {

using mgview::PieceDrag;
using mgview::SlotView;

class SlotViewTest : public ViewsTest {
protected:
    SlotView* MakeSlot(const char* name, Vector2 at, const char* accept = "") {
        auto* slot = Box(name, at, {100, 100})->gameObject()->AddComponent<SlotView>();
        slot->accept = accept;
        return slot;
    }
    PieceDrag* MakePiece(const char* name, const char* id) {
        auto* piece = Box(name, {0, 0}, {50, 50})->gameObject()->AddComponent<PieceDrag>();
        piece->id = id;
        return piece;
    }
};

TEST_F(SlotViewTest, PlaceAndClear) {
    SlotView* left = MakeSlot("Left", {-200, 0});
    SlotView* right = MakeSlot("Right", {200, 0});
    RectTransform* mark = Box("Mark", {200, 80}, {10, 10});
    // The mark sits 80 above the slot's own centre, so the position checks below can tell the
    // anchor from the slot.
    right->anchor = Ptr<Transform>(mark);
    PieceDrag* piece = MakePiece("Piece", "a");

    left->Place(*piece);
    EXPECT_EQ(piece->transform()->position(), left->transform()->position());
    EXPECT_EQ(left->occupant.get(), piece);
    EXPECT_EQ(piece->slot.get(), left);

    // Moving on to another slot lets the first go; the anchor decides where it sits.
    right->Place(*piece);
    EXPECT_FALSE(left->occupant);
    EXPECT_EQ(right->occupant.get(), piece);
    EXPECT_EQ(piece->transform()->position(), mark->position());

    right->Clear();
    EXPECT_FALSE(right->occupant);
    EXPECT_FALSE(piece->slot);
    EXPECT_EQ(piece->transform()->position(), mark->position());  // clearing moves nothing
}

TEST_F(SlotViewTest, AcceptsTable) {
    PieceDrag* a = MakePiece("A", "a");
    PieceDrag* b = MakePiece("B", "b");
    struct Case {
        const char* name;
        const char* accept;
        PieceDrag* occupant;
        PieceDrag* piece;
        bool accepts;
    };
    // The last two rows differ only in who holds the slot: an occupant shuts out other pieces but
    // not itself.
    const Case cases[] = {
        {"any id, empty", "", nullptr, a, true},       {"its id", "a", nullptr, a, true},
        {"another id", "a", nullptr, b, false},        {"taken by another", "", b, a, false},
        {"taken by the piece itself", "", a, a, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotView* slot = MakeSlot("Slot", {0, 0}, c.accept);
        if (c.occupant) slot->Place(*c.occupant);
        EXPECT_EQ(slot->Accepts(*c.piece), c.accepts);
        // All rows share the two pieces, so an occupant is unlinked before its slot goes and the
        // next row starts with free ones.
        slot->Clear();
        DestroyImmediate(slot->gameObject());
    }
}

}  // namespace
}  // namespace kesh::test
