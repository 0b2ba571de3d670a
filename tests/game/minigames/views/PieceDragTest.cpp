#include "game/minigames/views/PieceDrag.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "tests/game/minigames/views/ViewsFixture.h"

namespace kesh::test {
namespace {

using mgview::PieceDrag;
using mgview::SlotView;

class PieceDragTest : public ViewsTest {
protected:
    PieceDrag* Piece(const char* name, Vector2 at, const char* id = "1") {
        RectTransform* rect = Box(name, at, {80, 80});
        auto* piece = rect->gameObject()->AddComponent<PieceDrag>();
        piece->id = id;
        piece->renderCanvas = Ptr<Canvas>(canvas);
        piece->canvasRect = Ptr<RectTransform>(static_cast<RectTransform*>(canvas->transform()));
        piece->onDropped.Add(Delegate<void(PieceDrag*, SlotView*)>(this, name, [this](PieceDrag* p, SlotView* s) {
            drops.push_back(p->gameObject()->name + ">" + (s ? s->gameObject()->name : "none"));
        }));
        return piece;
    }
    SlotView* Slot(const char* name, Vector2 at, const char* accept = "") {
        RectTransform* rect = Box(name, at, {100, 100});
        rect->gameObject()->GetComponent<Image>()->raycastTarget = false;
        rect->SetAsFirstSibling();  // under the pieces
        auto* slot = rect->gameObject()->AddComponent<SlotView>();
        slot->accept = accept;
        return slot;
    }
    static Vector2 At(PieceDrag* p) { return ScreenOf(p->transform()); }

    std::vector<std::string> drops;
};

TEST_F(PieceDragTest, GatesInput) {
    struct Case {
        const char* name;
        std::function<void(PieceDrag*)> arrange;
        int button;
        bool moves;
    };
    bool busy = false;
    const Case cases[] = {
        {"left button, controllable", [](PieceDrag*) {}, 0, true},
        {"not controllable: a mini-game is unlocking", [](PieceDrag*) { VellicorGameManager::miniGameUnlocking() = true; }, 0, false},
        {"not controllable: story mode", [](PieceDrag*) { VellicorGameManager::SetStory(); }, 0, false},
        {"right button", [](PieceDrag*) {}, 1, false},
        {"middle button", [](PieceDrag*) {}, 2, false},
        {"the game is busy",
         [&](PieceDrag* p) {
             busy = true;
             p->busy = Delegate<bool()>(this, "busy", [&] { return busy; });
         },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VellicorGameManager::miniGameUnlocking() = false;
        VellicorGameManager::SetPlay();
        busy = false;
        PieceDrag* piece = Piece("Piece", {-200, 0});
        c.arrange(piece);
        Step();
        Vector2 start = At(piece);
        MouseDrag(start, start + Vector2{150, 60}, c.button, /*hold=*/true);
        Vector2 moved = At(piece) - start;
        EXPECT_EQ(moved.x != 0 || moved.y != 0, c.moves) << moved.x << ", " << moved.y;
        if (c.moves) {
            // The grabbed point stays under the pointer from the first move on.
            EXPECT_NEAR(moved.x, 150 - 150 / 4.f, 1);
            EXPECT_NEAR(moved.y, 60 - 60 / 4.f, 1);
        }
        Release(c.button);
        VellicorGameManager::miniGameUnlocking() = false;
        VellicorGameManager::SetPlay();
        StepSeconds(1);
        EXPECT_FALSE(KeshDragInput::currentDrag());
        DestroyImmediate(piece->gameObject());
    }
}

TEST_F(PieceDragTest, ASecondFingerMovesNothing) {
    PieceDrag* first = Piece("First", {-200, 0});
    PieceDrag* second = Piece("Second", {200, 0});
    Step();
    Vector2 a = At(first), b = At(second);
    TouchDrag(0, a, a + Vector2{0, 100});
    Vector2 aHeld = At(first);
    EXPECT_NEAR(aHeld.y, a.y + 75, 1);
    // Finger 1 on the other piece while finger 0 still holds the first: the drag slot is taken.
    TouchDrag(1, b, b + Vector2{0, -100});
    EXPECT_EQ(At(second), b);
    // Finger 1 over the first piece does not take it over either.
    Input::InjectTouch(1, TouchPhase::Ended, b);
    Step();
    TouchDrag(1, aHeld, aHeld + Vector2{100, 0});
    EXPECT_NEAR(At(first).x, aHeld.x, 1);
    Input::InjectTouch(1, TouchPhase::Ended, aHeld);
    Input::InjectTouch(0, TouchPhase::Ended, aHeld);
    Step();
    EXPECT_FALSE(KeshDragInput::currentDrag());
}

TEST_F(PieceDragTest, DropsOnAnAcceptingSlotElseGlidesBack) {
    SlotView* ones = Slot("Ones", {0, 200}, "1");
    SlotView* twos = Slot("Twos", {200, 200}, "2");
    PieceDrag* piece = Piece("Piece", {-200, -100}, "1");
    piece->slots = {Ptr<SlotView>(twos), Ptr<SlotView>(ones)};
    Step();
    Vector2 start = At(piece);

    // A slot for another id refuses: the piece glides back over backDuration and takes no drag
    // while it does.
    MouseDrag(start, ScreenOf(twos->transform()));
    EXPECT_TRUE(piece->IsReturning());
    EXPECT_NE(At(piece), start);
    MouseDrag(At(piece), At(piece) + Vector2{0, -300});
    StepSeconds(0.3f);
    EXPECT_FALSE(piece->IsReturning());
    EXPECT_EQ(At(piece), start);
    EXPECT_FALSE(twos->occupant);

    // Its own slot takes it: the piece sits on the anchor, and both know each other.
    MouseDrag(start, ScreenOf(ones->transform()) + Vector2{30, -20});
    EXPECT_EQ(At(piece), ScreenOf(ones->transform()));
    EXPECT_EQ(ones->occupant.get(), piece);
    EXPECT_EQ(piece->slot.get(), ones);

    // Picked from the slot and dropped nowhere: back to the slot, still in it.
    MouseDrag(ScreenOf(ones->transform()), ScreenAt({-500, -300}));
    StepSeconds(0.3f);
    EXPECT_EQ(At(piece), ScreenOf(ones->transform()));
    EXPECT_EQ(piece->slot.get(), ones);

    // A taken slot refuses another piece of its id.
    PieceDrag* other = Piece("Other", {200, -100}, "1");
    other->slots = {Ptr<SlotView>(ones)};
    Step();
    Vector2 otherStart = At(other);
    MouseDrag(otherStart, ScreenOf(ones->transform()));
    StepSeconds(0.3f);
    EXPECT_EQ(At(other), otherStart);
    EXPECT_EQ(ones->occupant.get(), piece);

    EXPECT_EQ(drops, (std::vector<std::string>{"Piece>none", "Piece>Ones", "Piece>none", "Other>none"}));
}

TEST_F(PieceDragTest, DestroyedMidDragLeavesNothing) {
    SlotView* slot = Slot("Slot", {0, 200});
    PieceDrag* piece = Piece("Piece", {-200, 0});
    piece->slots = {Ptr<SlotView>(slot)};
    Step();
    Vector2 start = At(piece);

    // Mid-drag: the drag slot is let go and the rest of the gesture reaches nothing.
    MouseDrag(start, start + Vector2{50, 50}, 0, /*hold=*/true);
    EXPECT_TRUE(KeshDragInput::currentDrag());
    Destroy(piece->gameObject());
    Step();
    EXPECT_FALSE(KeshDragInput::currentDrag());
    Input::InjectMouseMove(start + Vector2{100, 100});
    Step();
    Release();

    // Mid-glide: the glide's tween dies with its piece.
    PieceDrag* gliding = Piece("Gliding", {-200, 0});
    Step();
    MouseDrag(At(gliding), ScreenAt({300, -300}));
    ASSERT_TRUE(gliding->IsReturning());
    Destroy(gliding->gameObject());
    StepSeconds(1);

    // In a slot: the slot's link is dead and it takes the next piece.
    PieceDrag* placed = Piece("Placed", {-200, 0});
    placed->slots = {Ptr<SlotView>(slot)};
    Step();
    MouseDrag(At(placed), ScreenOf(slot->transform()));
    ASSERT_EQ(slot->occupant.get(), placed);
    Destroy(placed->gameObject());
    Step();
    EXPECT_FALSE(slot->occupant);
    PieceDrag* next = Piece("Next", {-200, 0});
    next->slots = {Ptr<SlotView>(slot)};
    Step();
    MouseDrag(At(next), ScreenOf(slot->transform()));
    EXPECT_EQ(slot->occupant.get(), next);
    EXPECT_EQ(drops, (std::vector<std::string>{"Gliding>none", "Placed>Slot", "Next>Slot"}));
}

TEST_F(PieceDragTest, TurnedOffMidDragReturnsAtOnce) {
    PieceDrag* piece = Piece("Piece", {-200, 0});
    Step();
    Vector2 start = At(piece);
    MouseDrag(start, start + Vector2{120, 0}, 0, /*hold=*/true);
    piece->gameObject()->SetActive(false);
    EXPECT_EQ(At(piece), start);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    Release();
    piece->gameObject()->SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(At(piece), start);
    EXPECT_TRUE(drops.empty());
}

}  // namespace
}  // namespace kesh::test
