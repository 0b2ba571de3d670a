/*
 * Pins down when singletons come into being, how long they last and what ends them. Counted, a
 * plain object, is made by its first Instance() call and dropped when UseContent starts a new run.
 * Pool, a scene component, is looked for in the scene first and made on a root object of its own
 * when none is found; after Application::Quit its getter gives null until the next run. Both count
 * their own constructions or Init calls, which is how a second creation shows. The last test
 * covers a PathFormer, which derives its paths from a root chosen by type.
 */
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/scene/Application.h"
#include "framework/core/app/ComponentSingleton.h"
#include "framework/core/assets/PathFormer.h"
#include "framework/tables/Singleton.h"
#include "tests/support/EngineFixture.h"

namespace fixture {

struct Counted : kesh::Singleton<Counted> {
    Counted() { ++made; }
    // Static, so it outlives the instance and counts constructions across runs; a test that relies
    // on it must set it to 0 first.
    static inline int made = 0;
    int value = 0;
};

class Pool : public kesh::ComponentSingleton<Pool> {
    KESH_OBJECT(Pool, kesh::ComponentSingleton<Pool>)
public:
    void Init() override { ++inits; }
    int inits = 0;
};

}  // namespace fixture

KESH_TYPE(fixture::Pool) {}

namespace {

using namespace kesh;
using fixture::Pool;

class SingletonTest : public test::EngineTest {};

TEST_F(SingletonTest, MadeOnceOnFirstUseAndKeptForTheRun) {
    fixture::Counted::made = 0;
    EXPECT_FALSE(fixture::Counted::HasInstance());
    fixture::Counted::Instance().value = 7;
    EXPECT_EQ(fixture::Counted::Instance().value, 7);
    EXPECT_EQ(&fixture::Counted::Instance(), &fixture::Counted::Instance());
    EXPECT_EQ(fixture::Counted::made, 1);

    // The new run drops the old instance without making another. The next Instance() call
    // constructs one, so made goes from 1 to 2 and value is back at 0 instead of 7.
    UseContent(content.path());
    EXPECT_FALSE(fixture::Counted::HasInstance()) << "a new run starts without one";
    EXPECT_EQ(fixture::Counted::Instance().value, 0);
    EXPECT_EQ(fixture::Counted::made, 2);
}

class ComponentSingletonTest : public test::EngineTest {};

// Looks at root objects in all listed scenes, so a singleton placed under a parent would not be
// counted.
int CountNamed(const std::string& name) {
    int n = 0;
    for (const auto& scene : SceneList::All())
        for (GameObject* root : scene->roots)
            if (root->name == name) ++n;
    return n;
}

TEST_F(ComponentSingletonTest, CreatedOnceAtTheRootAsSingletonOfItsName) {
    EXPECT_EQ(Pool::TypeName(), "fixture.Pool");
    Pool* first = Pool::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Pool::instance(), first);
    EXPECT_EQ(CountNamed("Singleton of fixture.Pool"), 1);
    EXPECT_EQ(first->gameObject()->transform()->parent(), nullptr);
    // Its wake step runs Init, and the getter runs it again.
    EXPECT_EQ(first->inits, 2);
    // The getter does not keep it across loads.
    EXPECT_NE(first->gameObject()->scene(), SceneList::PersistentIfAny());
}

TEST_F(ComponentSingletonTest, FindsTheOneInTheSceneAndIgnoresLaterOnes) {
    Pool* placed = GameObject::Create("Placed")->AddComponent<Pool>();
    EXPECT_EQ(placed->inits, 1);
    // Nothing has called the getter yet, so the Init count of 0 comes from Placed having been
    // there first.
    Pool* later = GameObject::Create("Later")->AddComponent<Pool>();
    EXPECT_EQ(later->inits, 0);
    EXPECT_EQ(Pool::instance(), placed);
    EXPECT_EQ(CountNamed("Singleton of fixture.Pool"), 0);
    EXPECT_EQ(later->IsAlive(), true);  // neither stored nor destroyed
}

TEST_F(ComponentSingletonTest, InactiveOnesAreNotFoundAndADestroyedOneIsReplaced) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Pool>();
    Pool* made = Pool::instance();
    EXPECT_EQ(made->gameObject()->name, "Singleton of fixture.Pool");

    // The id is read while the component still exists. Ids are compared rather than pointers
    // because a new object may be given the address of the destroyed one.
    int firstId = made->GetInstanceID();
    Destroy(made->gameObject());
    Step();
    Pool* again = Pool::instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetInstanceID(), firstId);
    EXPECT_EQ(CountNamed("Singleton of fixture.Pool"), 1);
}

// The quit notice wins over a live component: placed is still in the scene, yet the getter gives
// null and makes no replacement.
TEST_F(ComponentSingletonTest, ReadsNoneAfterTheQuitNotice) {
    Pool* placed = GameObject::Create("Placed")->AddComponent<Pool>();
    ASSERT_EQ(Pool::instance(), placed);
    Application::Quit();
    EXPECT_TRUE(Pool::IsQuitting());
    EXPECT_EQ(Pool::instance(), nullptr);
    EXPECT_EQ(CountNamed("Singleton of fixture.Pool"), 0);
}

TEST_F(ComponentSingletonTest, ANewRunStartsWithoutTheQuitFlag) {
    Application::Quit();
    EXPECT_EQ(Pool::instance(), nullptr);
    UseContent(content.path());
    EXPECT_FALSE(Pool::IsQuitting());
    EXPECT_NE(Pool::instance(), nullptr);
}

}  // namespace

namespace fixture {
class DataFolder : public kesh::PathFormer<DataFolder> {
    KESH_OBJECT(DataFolder, kesh::PathFormer<DataFolder>)
};
}  // namespace fixture

KESH_TYPE(fixture::DataFolder) { PathFormer<fixture::DataFolder>::DescribeFields(t); }

namespace {

TEST_F(ComponentSingletonTest, PathFormerKeepsItselfAndResolvesItsRoot) {
    auto* former = fixture::DataFolder::instance();
    ASSERT_NE(former, nullptr);
    EXPECT_EQ(former->gameObject()->scene(), SceneList::PersistentIfAny()) << "its Init keeps it across loads";
    EXPECT_EQ(former->rootPath, Application::dataPath() + "/StreamingAssets");
    EXPECT_EQ(former->DirectoryPath(), Application::dataPath() + "/StreamingAssets/Data");
    EXPECT_EQ(former->ResouDirectoryPath(), "DataFolder/Data");

    // The order of the cases matters, because one former is reused. The unknown type 9 leaves
    // rootPath as it was, so its expected value is the temporary path set by the case before it.
    struct Case {
        PathType type;
        std::string root;
    } cases[] = {{PathType::data, Application::dataPath()},
                 {PathType::persisten, data.str()},
                 {PathType::temporary, Application::temporaryCachePath()},
                 {static_cast<PathType>(9), Application::temporaryCachePath()}};  // unknown: unchanged
    for (const Case& c : cases) {
        former->type = c.type;
        former->RootPathInit();
        EXPECT_EQ(former->rootPath, c.root) << static_cast<int>(c.type);
    }
}

}  // namespace
