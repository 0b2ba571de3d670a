#include "game/screens/ChapterLevelChanger.h"

#include "engine/core/GameObject.h"
#include "game/screens/LevelButton.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// A strip of five children, the year buttons "L0" to "L4" but child 3, which has none.
class ChapterLevelChangerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = GameObject::Create("Strip", nullptr, true);
        root->SetActive(false);
        strip = root->AddComponent<ScrollRectOnCenter>();
        GameObject* content = GameObject::Create("Content", root->transform(), true);
        strip->content = Ptr<RectTransform>(dynamic_cast<RectTransform*>(content->transform()));
        for (int i = 0; i < 5; ++i) {
            GameObject* item = GameObject::Create("Item" + std::to_string(i), content->transform(), true);
            if (i == 3) continue;  // a child without a year button
            item->AddComponent<LevelButton>()->levelData.levelName = "L" + std::to_string(i);
        }
        changer = GameObject::Create("Changer")->AddComponent<ChapterLevelChanger>();
        changer->scrollCenter = strip;
    }

    ScrollRectOnCenter* strip = nullptr;
    ChapterLevelChanger* changer = nullptr;
};

TEST_F(ChapterLevelChangerTest, ChildrenAroundTheStripPositionGiveTheirYearAndDistance) {
    struct Case {
        float p;
        int index;
        const char* name;  // null: nothing
        float distance;
    };
    const Case cases[] = {
        {2.1f, 2, "L2", 0.1f},  {2.1f, 3, nullptr, 0},  // child 3 has no year button
        {2.5f, 2, "L2", 0.5f},  {1.7f, 1, "L1", 0.7f},   {1.7f, 2, "L2", 0.3f},
        {2.0f, 2, "L2", 0},     {1.0f, 2, "L2", 1.0f},   // at a whole position the next child is a full step away
        {-0.5f, -1, nullptr, 0}, {-0.5f, 0, "L0", 0},    // before the first child: it counts as at 0
        {4.3f, 4, "L4", 0},     {4.3f, 5, nullptr, 0},   // past the last child: clamped to it
        {3.6f, 4, "L4", 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "p " << c.p << " child " << c.index);
        ChapterLevel::Preview pair = changer->GetChildToChange(c.index, c.p);
        if (!c.name) {
            EXPECT_FALSE(pair);
            continue;
        }
        ASSERT_TRUE(pair);
        EXPECT_EQ(pair->first, c.name);
        EXPECT_NEAR(pair->second, c.distance, 1e-5);
    }
}

TEST_F(ChapterLevelChangerTest, AGoneStripGivesNothing) {
    strip->scrollRealIndex = 1.5f;
    changer->ScrollToChangeLevel();  // no chapter scene: nothing to preview
    ASSERT_TRUE(changer->GetChildToChange(0, 0));
    DestroyImmediate(strip->gameObject());
    EXPECT_FALSE(changer->GetChildToChange(0, 0));
    changer->ScrollToChangeLevel();
}

}  // namespace
}  // namespace kesh::test
