/*
 * Drags ship pieces over a small grid of typed cells and checks where each piece ends up. A drop
 * is turned into a cell index, which is logged, and the piece is then placed in that cell or sent
 * back to where it started. The cell must lie inside the grid, be free and accept the piece. A
 * piece without an example component looks for a slot under it instead, and a destroyed grid
 * counts as no target. SetUp builds the grid by hand, because its fields must be set before the
 * cells are created.
 */
#include "framework/samples/InstanceExample.h"

#include <string>

#include "engine/physics/Collider2D.h"
#include "tests/framework/media/drag/DragFixture.h"

namespace {

using namespace kesh;

// Converts world units to pixels around the screen centre, so (0.3, -1.3) becomes (990, 410).
Vector2 Px(float x, float y) { return {960 + 100 * x, 540 + 100 * y}; }

// A 3 x 2 grid of one-unit cells at the origin (cell (x, y) at (x, -y)) whose first four cells
// take AirPort, Forbidden, AirPort, AirPort; ship pieces start above it.
class InstanceExampleTest : public test::DragTest {
protected:
    void SetUp() override {
        DragTest::SetUp();
        GameObject* holder = GameObject::Create("Templates");
        holder->SetActive(false);
        GameObject* cell = GameObject::Create("Cell", holder->transform());
        // Cells that get no entry from the type list keep this kind from the template.
        cell->AddComponent<DragAreaSample>()->areaType = AreaType::Forbidden;

        grid = GameObject::Create("Grid")->AddComponent<ShipInstaceList>();
        // Keeps the grid from building itself with unset fields; ReCreat below builds it once
        // everything is in place.
        grid->autoCreate = false;
        grid->hCount = 3;
        grid->vCount = 2;
        grid->size = {1, 1};
        grid->space = {0, 0};
        grid->cellTemplate = Ptr<GameObject>(cell);
        grid->typeList = {AreaType::AirPort, AreaType::Forbidden, AreaType::AirPort, AreaType::AirPort};
        // A stale index on purpose: if ReCreat did not reset it, the cells would read past the
        // four listed kinds.
        grid->curIndex = 7;
        grid->ReCreat();

        example = GameObject::Create("Example")->AddComponent<InstanceExample>();
        example->shipInstanceList = Ptr<ShipInstaceList>(grid);
    }
    ShipItemExample* Ship(const std::string& name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>()->size = {0.4f, 0.4f};
        auto* ship = go->AddComponent<ShipItemExample>();
        ship->example = Ptr<InstanceExample>(example);
        return ship;
    }
    // The drag starts at the piece's own centre, so no grab offset enters and the given point is
    // where the centre is dropped. Begin, move and end use the same pointer id, as one gesture
    // needs.
    void DragTo(ShipItemExample* ship, Vector2 to) {
        Vector3 from = ship->transform()->position();
        Begin(ship->gameObject(), 1, Px(from.x, from.y));
        Move(ship->gameObject(), 1, Px(to.x, to.y));
        End(ship->gameObject(), 1, Px(to.x, to.y));
    }

    ShipInstaceList* grid = nullptr;
    InstanceExample* example = nullptr;
};

TEST_F(InstanceExampleTest, CellsTakeTheListedKindsInCreationOrder) {
    EXPECT_EQ(grid->curIndex, 6);  // reset before the cells, one step per cell
    // Cells are created row by row, so cell (x, y) takes entry y * 3 + x. Cell (0, 1) gets the
    // last one, entry 3, and the two after it stay Forbidden.
    struct Case {
        int x, y;
        AreaType type;
    } cases[] = {{0, 0, AreaType::AirPort}, {1, 0, AreaType::Forbidden}, {2, 0, AreaType::AirPort},
                 {0, 1, AreaType::AirPort}, {1, 1, AreaType::Forbidden}, {2, 1, AreaType::Forbidden}};
    for (const Case& c : cases) {
        DragAreaSample* cell = grid->GetItemObject(c.x, c.y);
        ASSERT_NE(cell, nullptr) << c.x << "," << c.y;
        EXPECT_EQ(cell->areaType, c.type) << c.x << "," << c.y;
    }
}

TEST_F(InstanceExampleTest, APieceReturnsUnlessTheCellUnderItIsFreeAndAccepting) {
    ShipItemExample* parked = Ship("Parked", {5, 5, 0});
    // This cell is an AirPort and would accept a ship, so in the last case only the parked piece
    // can be the reason for the refusal.
    grid->GetItemObject(2, 0)->MoveIn(parked);
    ShipItemExample* ship = Ship("Ship", {0.5f, 2, 0});
    struct Case {
        const char* where;
        Vector2 drop;
        const char* index;
    } cases[] = {
        {"left of the grid", {-0.7f, -0.3f}, "当前触发索引：-1,0"},
        {"below the grid", {0.3f, -2.3f}, "当前触发索引：0,2"},
        {"forbidden cell", {1.3f, -0.3f}, "当前触发索引：1,0"},
        {"occupied cell", {2.3f, -0.3f}, "当前触发索引：2,0"},
    };
    for (const Case& c : cases) {
        // Clearing the log ties the index found below to this drop and not to an earlier one.
        log.Clear();
        DragTo(ship, c.drop);
        EXPECT_EQ(ship->transform()->position(), (Vector3{0.5f, 2, 0})) << c.where;
        EXPECT_FALSE(ship->owner) << c.where;
        EXPECT_TRUE(log.Contains(c.index)) << c.where << "\n" << log.Joined();
    }
    // The nearest cell is (0, 1), free and an AirPort. The piece snaps from the drop point to the
    // cell centre (0, -1), and piece and cell then refer to each other.
    DragTo(ship, {0.3f, -1.3f});
    EXPECT_TRUE(log.Contains("当前触发索引：0,1"));
    EXPECT_EQ(ship->transform()->position(), (Vector3{0, -1, 0}));
    EXPECT_EQ(ship->owner.get(), grid->GetItemObject(0, 1));
    EXPECT_EQ(grid->GetItemObject(0, 1)->inItem.get(), ship);
}

TEST_F(InstanceExampleTest, WithoutTheExampleAPieceUsesTheSlotUnderIt) {
    ShipItemExample* ship = Ship("Loose", {0.5f, 2, 0});
    ship->example = nullptr;
    GameObject* slot = GameObject::Create("Slot");
    // Well away from the grid, so only the slot's own collider can receive the piece.
    slot->transform()->SetPosition({-4, 0, 0});
    slot->AddComponent<BoxCollider2D>()->size = {1, 1};
    auto* area = slot->AddComponent<DragAreaSample>();
    DragTo(ship, {-4, 0});
    EXPECT_EQ(area->inItem.get(), ship);
    EXPECT_FALSE(log.Contains("当前触发索引"));
}

TEST_F(InstanceExampleTest, ADestroyedGridSendsThePieceBack) {
    ShipItemExample* ship = Ship("Ship", {0.5f, 2, 0});
    Destroy(grid->gameObject());
    Step();
    // With the grid alive this point would be cell (0, 0), a free AirPort, so the return is due to
    // the missing grid alone.
    DragTo(ship, {0.3f, -0.3f});
    EXPECT_EQ(ship->transform()->position(), (Vector3{0.5f, 2, 0}));
}

}  // namespace
