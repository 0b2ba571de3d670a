/*
 * Checks that a kit component runs its lifecycle hooks in a fixed order and that isStarted turns
 * true between the ready start and start hooks. Noter writes each hook, with a mark once started,
 * into a list the fixture lends it through a static pointer, and the test compares the whole list
 * at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/app/BaseObject.h"
#include "kits/base/KitBaseObject.h"
#include "tests/support/EngineFixture.h"

namespace kit_hooks {

// Notes its hooks, and whether it had started at each.
class Noter : public kesh::KitBaseObject {
    KESH_OBJECT(Noter, kesh::MonoBehaviour)
public:
    // Null outside the fixture, in which case Note writes nothing.
    static inline std::vector<std::string>* log = nullptr;
    void OnReadyAwake() override { Note("ready awake"); }
    void OnAwake() override { Note("awake"); }
    void OnReadyStart() override { Note("ready start"); }
    void OnStart() override { Note("start"); }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    void Note(const std::string& hook) {
        if (log) log->push_back(hook + (isStarted ? " (started)" : ""));
    }
};

}  // namespace kit_hooks

KESH_TYPE(kit_hooks::Noter) {}

namespace {

using namespace kesh;
using kit_hooks::Noter;

class KitBaseObjectTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Noter::log = &notes;
    }
    void TearDown() override {
        // The engine goes down first, so hooks that run during its teardown still find the list;
        // the pointer is cleared before the fixture and its notes go away.
        EngineTest::TearDown();
        Noter::log = nullptr;
    }
    std::vector<std::string> notes;
};

// A kit component runs the framework's hook order, and stays out of the framework's own
// component type (finding BaseObjects never finds a kit's).
TEST_F(KitBaseObjectTest, RunsTheFrameworkHookOrderWithoutBeingABaseObject) {
    GameObject* go = GameObject::Create("Kit");
    Noter* noter = go->AddComponent<Noter>();
    EXPECT_FALSE(noter->isStarted);
    EXPECT_EQ(go->GetComponent<BaseObject>(), nullptr);
    Step();
    EXPECT_TRUE(noter->isStarted);
    // Switching the object off and on after its start repeats only the disabled and enabled hooks,
    // not awake or start. The destroyed object is disabled once more before its last hook.
    go->SetActive(false);
    go->SetActive(true);
    Destroy(go);
    Step();
    EXPECT_EQ(notes, (std::vector<std::string>{"ready awake", "awake", "enabled", "ready start", "start (started)", "disabled (started)",
                                               "enabled (started)", "disabled (started)", "destroyed (started)"}));
}

}  // namespace
