/*
 * Checks dragging pieces between slots, where a drop either moves the piece into a new slot or
 * sends it back. The link has two sides, the slot's inItem and the piece's owner, and the tests
 * check that they agree after drags and after direct slot calls. Drags are given in world units
 * and turned into pixels by Px, so a drop point can be read against the slot positions.
 */
#include "framework/media/drag/DragItemSample.h"

#include <string>

#include "engine/physics/Collider2D.h"
#include "tests/framework/media/drag/DragFixture.h"

namespace {

using namespace kesh;

// The fixture camera's mapping turned round, from world units to pixels: Px(-3, 0) is (660, 540).
Vector2 Px(float x, float y) { return {960 + 100 * x, 540 + 100 * y}; }

// Three slots in a row at x = -3, 0, 3 (the last one forbidden); a piece starts in the first.
class DragItemSampleTest : public test::DragTest {
protected:
    void SetUp() override {
        DragTest::SetUp();
        home = Slot("Home", -3, AreaType::AirPort);
        free = Slot("Free", 0, AreaType::AirPort);
        forbidden = Slot("NoStop", 3, AreaType::Forbidden);
        piece = Piece("Piece", -3);
        home->MoveIn(piece);
    }
    DragAreaSample* Slot(const std::string& name, float x, AreaType type) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({x, 0, 0});
        // A slot reaches one unit to each side of its centre, so the free one covers x from -1 to
        // 1.
        go->AddComponent<BoxCollider2D>()->size = {2, 2};
        auto* slot = go->AddComponent<DragAreaSample>();
        slot->areaType = type;
        return slot;
    }
    DragItemSample* Piece(const std::string& name, float x) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({x, 0, 0});
        go->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
        return go->AddComponent<DragItemSample>();
    }
    // No frame runs between the events, so the piece must have settled by the time End returns.
    void DragTo(DragItemSample* p, Vector3 from, Vector2 to) {
        Begin(p->gameObject(), 1, Px(from.x, from.y));
        Move(p->gameObject(), 1, Px(to.x, to.y));
        End(p->gameObject(), 1, Px(to.x, to.y));
    }
    DragAreaSample *home = nullptr, *free = nullptr, *forbidden = nullptr;
    DragItemSample* piece = nullptr;
};

TEST_F(DragItemSampleTest, APieceMovesOnlyIntoAFreeSlotAndOtherwiseReturns) {
    DragItemSample* other = Piece("Other", 0);
    free->MoveIn(other);
    // The first three drops lie inside a slot; (-2.5, 0.5), for one, is in the home slot, which
    // spans x from -4 to -2. Each case must leave the piece at home, because the next drag starts
    // from there.
    struct Case {
        const char* where;
        Vector2 drop;
    } cases[] = {{"forbidden", {3, 0.5f}}, {"occupied", {0.3f, 0.5f}}, {"own slot", {-2.5f, 0.5f}}, {"nothing", {6, 3}}};
    for (const Case& c : cases) {
        DragTo(piece, {-3, 0, 0}, c.drop);
        EXPECT_EQ(piece->transform()->position(), (Vector3{-3, 0, 0})) << c.where;
        EXPECT_EQ(piece->owner.get(), home) << c.where;
        EXPECT_EQ(home->inItem.get(), piece) << c.where;
    }
    // This clears the link but does not carry the other piece away. The slot takes a new piece all
    // the same, so its record decides, not what lies on it.
    free->MoveOut();
    EXPECT_FALSE(other->owner);
    DragTo(piece, {-3, 0, 0}, {0.4f, 0.6f});
    EXPECT_EQ(piece->transform()->position(), (Vector3{0, 0, 0}));  // snapped to the slot
    EXPECT_EQ(piece->owner.get(), free);
    EXPECT_EQ(free->inItem.get(), piece);
    EXPECT_TRUE(home->IsEmpty());
}

TEST_F(DragItemSampleTest, SlotOperationsKeepAPieceInOneSlotAtMost) {
    GameObject* anchor = GameObject::Create("Anchor", free->transform());
    anchor->transform()->SetLocalPosition({0, 1, 5});
    free->putAnchor = anchor->transform();
    free->MoveIn(piece);
    EXPECT_EQ(piece->transform()->position(), (Vector3{0, 1, 0}));  // at the anchor, z = 0
    EXPECT_TRUE(home->IsEmpty());

    free->MoveOut();
    // The offset is added to the slot's position and its z is kept, unlike the anchor's z above:
    // (-3, 0, 0) + (0, 0, 2).
    home->MoveInOffset(piece, {0, 0, 2});
    EXPECT_EQ(piece->transform()->localPosition(), (Vector3{-3, 0, 2}));
    free->SetInItem(piece);  // held without moving
    EXPECT_TRUE(home->IsEmpty());
    EXPECT_EQ(free->inItem.get(), piece);
    EXPECT_EQ(piece->transform()->localPosition(), (Vector3{-3, 0, 2}));

    // The refusal leaves the piece with the free slot, so that slot is empty at the end only
    // because the piece was destroyed.
    forbidden->MoveIn(piece);
    EXPECT_TRUE(forbidden->IsEmpty());
    EXPECT_FALSE(forbidden->IsAllowIn());
    DestroyImmediate(piece->gameObject());
    EXPECT_TRUE(home->IsEmpty());
    EXPECT_TRUE(free->IsEmpty());  // a destroyed piece counts as none
}

TEST_F(DragItemSampleTest, TheSlotTextNamesItsKind) {
    for (DragAreaSample* slot : {home, forbidden}) {
        slot->textMesh = slot->gameObject()->AddComponent<TextMeshLabel>();
        // The label is attached after the slot was set up, so the text for areaType is written by
        // this call.
        slot->UpdateProperty();
    }
    EXPECT_EQ(home->textMesh->GetText(), "飞机场");
    EXPECT_EQ(forbidden->textMesh->GetText(), "禁停区");
}

}  // namespace
