/*
 * Checks that a deep copy equals its source and shares no state with it. Save data, a reflected
 * record and plain values go through the copy routines of DeepCopyHelper, and the copies are then
 * changed to see that the source stays as it was. References to scene objects are the exception:
 * they come out null.
 */
#include "game/world/status/DeepCopyHelper.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "tests/support/EngineFixture.h"

namespace fixture {

// A record with plain fields, a nested list and a reference that cannot be copied.
struct CopyProbeRecord : kesh::Record {
    KESH_OBJECT(CopyProbeRecord, kesh::Record)
public:
    int count = 0;
    std::string label = "default";
    std::vector<std::string> tags;
    kesh::Ptr<kesh::GameObject> owner;
};

}  // namespace fixture

KESH_TYPE(fixture::CopyProbeRecord) { KESH_FIELDS(fixture::CopyProbeRecord, count, label, tags, owner); }

namespace kesh::test {
namespace {

class DeepCopyHelperTest : public EngineTest {};

TEST_F(DeepCopyHelperTest, ASaveDataCopyIsEqualAndSharesNothing) {
    LeveData source;
    source.currentChapter = "C1-S1-G";
    source.currentChapterIndex = 1;
    source.gender = Gender::girl;
    source.yearStatusDatasG[1908] = 1;
    // The loop variable is a value, not a reference, because elements of a braced list are const
    // and the body changes the copy.
    for (auto copy : {DeepCopyHelper::DeepCopy(source), DeepCopyHelper::SerializableXmlDeepCopy(source)}) {
        EXPECT_EQ(SaveJson(copy), SaveJson(source));
        copy.yearStatusDatasG[1909] = 2;
        copy.currentChapter = "C2-S1-G";
        // 1909 went into the copy's map alone, so the source still has just its 1908 entry.
        EXPECT_EQ(source.yearStatusDatasG.size(), 1u);
        EXPECT_EQ(source.currentChapter, "C1-S1-G");
    }
}

TEST_F(DeepCopyHelperTest, ARecordCopiesItsValuesButNotItsReferences) {
    fixture::CopyProbeRecord source;
    source.count = 4;
    source.label = "lamp";
    source.tags = {"a", "b"};
    // Set to a live object, so that a null owner in the copy means the reference was dropped and
    // not that it was never there.
    source.owner = GameObject::Create("Owner");
    for (const auto& copy : {DeepCopyHelper::DeepCopy(source), DeepCopyHelper::ReflectionDeepCopy(source)}) {
        EXPECT_EQ(copy.count, 4);
        EXPECT_EQ(copy.label, "lamp");
        EXPECT_EQ(copy.tags, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(copy.owner.get(), nullptr) << "a scene object is not copied";
    }
    auto copy = DeepCopyHelper::ReflectionDeepCopy(source);
    copy.tags.push_back("c");
    EXPECT_EQ(source.tags.size(), 2u);
}

TEST_F(DeepCopyHelperTest, PlainValuesAndStringsComeBackAsTheyAre) {
    EXPECT_EQ(DeepCopyHelper::ReflectionDeepCopy(std::string("text")), "text");
    EXPECT_EQ(DeepCopyHelper::ReflectionDeepCopy(2.5f), 2.5f);
    EXPECT_EQ(DeepCopyHelper::ReflectionDeepCopy(Gender::girl), Gender::girl);
}

}  // namespace
}  // namespace kesh::test
