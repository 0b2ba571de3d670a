// Instance list: index and position conversions against the pitch, neighbours, building order,
// the item table, rebuild requests, and the list of plain objects.

#include <gtest/gtest.h>

#include "framework/media/lists/KeshInstanceList.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// Carries no behaviour of its own. The list looks for this component on the objects it stores, so
// GetItemObject hands back a Cell rather than a GameObject.
class Cell : public MonoBehaviour {
    KESH_OBJECT(Cell, MonoBehaviour)
};

// Records the cells it was told about.
class CellList : public KeshInstanceList<Cell> {
    KESH_OBJECT(CellList, KeshInstanceList<Cell>)
public:
    // Holds names in call order, so the building order can be compared with a plain list of
    // strings.
    std::vector<std::string> created;
    int completes = 0;
    void IsCreated(GameObject* cell, int, int) override { created.push_back(cell->name); }
    void CreatComplete() override { ++completes; }
};

class InstanceListTest : public EngineTest {
protected:
    // Stands the list at (10, 5, 0), so world and local positions differ. Counts and template may
    // be set after AddComponent because building waits for the first Step or for ReCreat. Size and
    // space keep their defaults, which give the pitch of 1.1 used in the expected values.
    CellList* MakeList(int h, int v, bool withTemplate = true) {
        GameObject* go = GameObject::Create("List");
        go->transform()->SetPosition({10, 5, 0});
        auto* list = go->AddComponent<CellList>();
        list->hCount = h;
        list->vCount = v;
        if (withTemplate) {
            GameObject* tpl = GameObject::Create("Template");
            tpl->AddComponent<Cell>();
            // The cells take over this scale, but the pitch does not grow with it: column 2 still
            // sits at 2 * 1.1 = 2.2.
            tpl->transform()->SetLocalScale({2, 2, 1});
            list->cellTemplate = Ptr<GameObject>(tpl);
        }
        return list;
    }
};

TEST_F(InstanceListTest, IndexConversionsUseThePitchFromTheOrigin) {
    auto* list = MakeList(1, 1);
    // Offsets are divided by the pitch and rounded down, with y counted downwards: 2.3 / 1.1 =
    // 2.09 gives column 2, 1.2 / 1.1 = 1.09 gives row 1, and -0.05 gives -1 rather than 0. With
    // fix set, the result is clamped into the 1 by 1 grid.
    struct Case {
        Vector3 offset;
        bool fix;
        KeshPoint2 index;
        bool outside;
    } cases[] = {
        {{2.3f, -1.2f, 0}, false, {2, 1}, true},
        {{2.3f, -1.2f, 0}, true, {0, 0}, false},
        {{-0.05f, 0, 0}, false, {-1, 0}, true},
        {{1.05f, -0.01f, 0}, false, {0, 0}, false},
    };
    for (const auto& c : cases) {
        KeshPoint2 got = list->GetIndexByPosition(Vector3{10, 5, 0} + c.offset, c.fix);
        EXPECT_EQ(got, c.index) << c.offset.x << "," << c.offset.y << " fix " << c.fix;
        EXPECT_EQ(list->CheckOutSide(got), c.outside);
    }
    // Three columns leave room for 1.65 / 1.1 = 1.5. The y offset of -5 would be about row 4.5,
    // but the single row clamps it to 0.
    list->hCount = 3;
    Vector2 f = list->GetFloatIndexByPosition({10 + 1.65f, 5 - 5, 0}, true);
    EXPECT_NEAR(f.x, 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(f.y, 0.0f);
}

TEST_F(InstanceListTest, OverlayCanvasPointsMapToCellsOfTheListRectangle) {
    GameObject* go = GameObject::Create("UI list", nullptr, true);
    go->transform()->SetPosition({500, 400, 0});
    auto* list = go->AddComponent<CellList>();
    list->hCount = 2;
    list->vCount = 2;
    list->size = {100, 100};
    list->space = {10, 10};
    // The pitch is 100 + 10 = 110. Screen point (730, 280) lies 230 right of and 120 below the
    // origin, so it gives (2, 1), or (1, 1) when clamped to 2 by 2. Point (605, 395) is 105 to the
    // right, which still counts as column 0.
    struct Case {
        Vector2 screen;
        bool fix;
        KeshPoint2 index;
    } cases[] = {{{730, 280}, false, {2, 1}}, {{730, 280}, true, {1, 1}}, {{495, 401}, false, {-1, -1}}, {{605, 395}, true, {0, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(list->GetIndexByPosition_UI(c.screen, c.fix), c.index) << c.screen.x << "," << c.screen.y << " fix " << c.fix;
}

TEST_F(InstanceListTest, LocalPositionsClampUnlessAskedNotTo) {
    auto* list = MakeList(3, 3);
    // Column 5 is clamped to 2 and row -2 to 0, hence x = 2 * 1.1 and y = 0.
    Vector3 clamped = list->GetLocalPosition(5, -2);
    EXPECT_NEAR(clamped.x, 2.2f, 1e-5f);
    EXPECT_FLOAT_EQ(clamped.y, 0.0f);
    // Fractions are dropped towards zero, so (5.9, -2.7) becomes (5, -2). Unclamped, that gives x
    // = 5.5, and a negative row lands above the origin at y = 2.2.
    Vector3 raw = list->GetLocalPosition(KeshPoint2{5.9f, -2.7f}, false);
    EXPECT_NEAR(raw.x, 5.5f, 1e-5f);
    EXPECT_NEAR(raw.y, 2.2f, 1e-5f);
    Vector3 world = list->GetPosition(1, 1);
    EXPECT_NEAR(world.x, 11.1f, 1e-5f);
    EXPECT_NEAR(world.y, 3.9f, 1e-5f);
}

TEST_F(InstanceListTest, NeighboursAndDirections) {
    auto* list = MakeList(4, 3);
    KeshPoint2 p{1, 1};
    // Rows count downwards, so up lowers y. A direction without a meaning gives (0, 0), not the
    // starting point, so callers can't take the result for "stay here".
    struct Case {
        KeshDirection dir;
        KeshPoint2 want;
    } cases[] = {{KeshDirection::left, {0, 1}}, {KeshDirection::right, {2, 1}}, {KeshDirection::up, {1, 0}},
                 {KeshDirection::down, {1, 2}}, {KeshDirection::none, {0, 0}},  {static_cast<KeshDirection>(9), {0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(KeshInstanceListBase::GetPointByDirection(p, c.dir), c.want);
    EXPECT_EQ(list->GetRightMost(p), (KeshPoint2{3, 1}));
    EXPECT_EQ(list->GetDownMost(p), (KeshPoint2{1, 2}));
    // The left end needs only a row and the top end only a column, because the other coordinate is
    // 0.
    EXPECT_EQ(list->GetLeftMost(2), (KeshPoint2{0, 2}));
    EXPECT_EQ(list->GetUpMost(3), (KeshPoint2{3, 0}));
}

TEST_F(InstanceListTest, BuildsRowByRowAndFillsTheTable) {
    auto* list = MakeList(3, 2);
    // Must be set before the first Step, or that frame would already build the list and ReCreat
    // would not be the only build.
    list->autoCreate = false;
    // The Ptr does not keep the object alive: it reads null once the object has been destroyed.
    Ptr<GameObject> stray(GameObject::Create("Stray"));
    stray->transform()->SetParent(list->transform(), false);
    Step();
    EXPECT_EQ(list->GetItemObject(0, 0), nullptr);  // not built yet
    list->ReCreat();
    EXPECT_EQ(list->created, (std::vector<std::string>{"0_0", "1_0", "2_0", "0_1", "1_1", "2_1"}));
    Cell* cell = list->GetItemObject(2, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->gameObject()->name, "2_1");
    EXPECT_NEAR(cell->transform()->localPosition().x, 2.2f, 1e-5f);
    EXPECT_NEAR(cell->transform()->localPosition().y, -1.1f, 1e-5f);
    EXPECT_FLOAT_EQ(cell->transform()->localScale().x, 2.0f);
    EXPECT_EQ(list->GetItemObject(3, 0), nullptr);
    EXPECT_EQ(list->GetItemObject(0, -1), nullptr);
    // The stray child is checked after a frame has passed; by then only the 3 * 2 = 6 new cells
    // remain.
    Step();
    EXPECT_EQ(stray.get(), nullptr);
    EXPECT_EQ(list->transform()->childCount(), 6);
    list->SetItemObject(nullptr, 2, 1);
    EXPECT_EQ(list->GetItemObject(2, 1), nullptr);
}

TEST_F(InstanceListTest, ObjectWithoutTheItemComponentIsReportedAndNotStored) {
    auto* list = MakeList(1, 1);
    Step();
    GameObject* plain = GameObject::Create("Plain");
    Cell* before = list->GetItemObject(0, 0);
    // The refused object leaves the table entry as it was, unlike null, which empties it. The
    // error names the missing component type.
    list->SetItemObject(plain, 0, 0);
    EXPECT_EQ(list->GetItemObject(0, 0), before);
    EXPECT_EQ(log.Count(LogType::Error, "在该对象未找到组件"), 1);
    EXPECT_TRUE(log.Contains("Cell"));
}

TEST_F(InstanceListTest, UpdateNowRebuildsOnceOnTheNextFrame) {
    auto* list = MakeList(2, 1);
    int completes = 0;
    // Completion is announced twice per build, through this delegate and through the CreatComplete
    // override, so both counters must agree at the end.
    list->On_CreateCompleteHandle.Add(Delegate<void()>(&completes, "n", [&] { ++completes; }));
    Step();
    EXPECT_EQ(completes, 1);
    list->hCount = 3;
    // The flag is a one-shot request: the next frame rebuilds with the new column count and resets
    // it, so the three later frames build nothing.
    list->UpdateNow = true;
    Step();
    EXPECT_FALSE(list->UpdateNow);
    EXPECT_EQ(completes, 2);
    EXPECT_NE(list->GetItemObject(2, 0), nullptr);
    Step(3);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(list->completes, 2);
}

TEST_F(InstanceListTest, PlainInstanceListStoresTheCellObjects) {
    GameObject* go = GameObject::Create("Plain list");
    auto* list = go->AddComponent<InstanceList>();
    list->hCount = 2;
    // The template has no extra component, since this list stores the GameObject itself in its
    // table.
    list->cellTemplate = Ptr<GameObject>(GameObject::Create("Template"));
    Step();
    GameObject* cell = list->GetItemObject(1, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->name, "1_0");
    EXPECT_EQ(cell->transform()->parent(), go->transform());
}

TEST_F(InstanceListTest, ListWithoutTemplateLeavesCellsEmpty) {
    auto* list = MakeList(2, 2, false);
    // Without a template the build still runs to its end and reports completion, but IsCreated is
    // not called and the table holds nulls.
    Step();
    EXPECT_EQ(list->GetItemObject(1, 1), nullptr);
    EXPECT_TRUE(list->created.empty());
    EXPECT_EQ(list->completes, 1);
}

}  // namespace
}  // namespace kesh::test

KESH_TYPE(kesh::test::Cell) {}
KESH_TYPE(kesh::test::CellList) {}
