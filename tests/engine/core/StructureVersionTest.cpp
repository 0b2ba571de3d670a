/*
 * Checks which changes to the objects move the structure version and which leave it alone. One
 * small tree goes through a table of changes in order, each applied to what the earlier ones left
 * behind, and the version is read before and after. Field writes and an empty frame must leave the
 * number as it was.
 */
#include <functional>
#include <string>

#include "engine/core/StructureVersion.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

class Marker : public MonoBehaviour {
    KESH_OBJECT(Marker, MonoBehaviour)
};

}  // namespace
}  // namespace kesh

KESH_TYPE(kesh::Marker) {}

namespace kesh {
namespace {

// A root with two children, the first carrying a behaviour.
class StructureVersionTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Root");
        first = GameObject::Create("First", root->transform());
        second = GameObject::Create("Second", root->transform());
        marker = first->AddComponent<Marker>();
        // One frame passes here so that the new marker's first-frame work is over before the cases
        // start to compare versions.
        Step();
    }
    GameObject *root = nullptr, *first = nullptr, *second = nullptr;
    Marker* marker = nullptr;
};

TEST_F(StructureVersionTest, EveryChangeToHowObjectsArePutTogetherMovesIt) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool moves;
    };
    // The rows depend on their order. "Activated again" needs the row before it, and "destroy
    // taking effect" is the frame that ends the marker asked for just above. Marker and second are
    // gone after their own rows, so a new row that uses them must come earlier.
    const Case cases[] = {
        {"object created", [&] { GameObject::Create("Third", root->transform()); }, true},
        {"re-parented", [&] { second->transform()->SetParent(first->transform()); }, true},
        {"moved to the root", [&] { second->transform()->SetParent(nullptr); }, true},
        {"reordered", [&] { second->transform()->SetAsFirstSibling(); }, true},
        {"deactivated", [&] { first->SetActive(false); }, true},
        {"activated again", [&] { first->SetActive(true); }, true},
        {"component added", [&] { second->AddComponent<Marker>(); }, true},
        {"disabled", [&] { marker->SetEnabled(false); }, true},
        {"enabled again", [&] { marker->SetEnabled(true); }, true},
        {"destroy asked", [&] { Destroy(marker); }, true},
        {"destroy taking effect", [&] { Step(); }, true},
        {"object destroyed now", [&] { DestroyImmediate(second); }, true},
        // Field writes are the caches' to compare.
        {"moved in place",
         [&] {
             first->transform()->SetLocalPosition({5, 0, 0});
         },
         false},
        {"renamed", [&] { first->name = "Renamed"; }, false},
        {"an empty frame", [&] { Step(); }, false},
    };
    for (const Case& c : cases) {
        std::uint64_t before = StructureVersion::Current();
        c.change();
        // Only a difference is asked for, not a step of one, since a single change may move the
        // version more than once.
        EXPECT_EQ(StructureVersion::Current() != before, c.moves) << c.name;
    }
}

}  // namespace
}  // namespace kesh
