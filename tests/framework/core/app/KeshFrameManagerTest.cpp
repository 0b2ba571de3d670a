/*
 * Tests the frame hub, which calls plain handlers and routines on engine frames, and the queue
 * that runs tasks on the main thread. Both are single objects in the persistent scene, fetched
 * through a static Instance. The hub tests count calls around adding, removing and destroying, and
 * also check that the static calls do nothing when no hub can exist. The queue tests record names
 * in the order the tasks ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "framework/core/app/KeshFrameManager.h"
#include "framework/core/app/MainThreadQueue.h"
#include "tests/support/EngineFixture.h"

namespace fixture {

// A handler's owner can be a plain struct; it need not be an engine object.
struct Counter {
    int calls = 0;
    void Tick() { ++calls; }
};

// Counts the engine's own fixed steps, to compare with the hub's.
class FixedCounter : public kesh::MonoBehaviour {
    KESH_OBJECT(FixedCounter, kesh::MonoBehaviour)
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

}  // namespace fixture

KESH_TYPE(fixture::FixedCounter) {}

namespace {

using namespace kesh;
using fixture::Counter;

using Action = KeshFrameManager::Action;

// Looks at the roots of all listed scenes and not at children. The tests use it to tell whether a
// call made a hub, without calling Instance, which could make one itself.
int CountRoots(const std::string& name) {
    int n = 0;
    for (const auto& scene : SceneList::All())
        for (GameObject* root : scene->roots)
            if (root->name == name) ++n;
    return n;
}

TEST(KeshFrameManager, NoHubWhileTheEngineIsNotRunning) {
    // A plain TEST without the engine fixture, so the engine must be down here; an earlier test
    // that left it running would make the rest meaningless.
    ASSERT_FALSE(Engine::IsInitialised());
    EXPECT_EQ(KeshFrameManager::Instance(), nullptr);
    Counter c;
    KeshFrameManager::AddFrameUpdate(Action(&c, &Counter::Tick));
    // The lambda object dies at the end of this expression. That is fine for a coroutine because
    // this one captures nothing.
    EXPECT_EQ(KeshFrameManager::StartOneRoutine([]() -> Routine { co_return; }()), RoutineHandle());
}

class FrameHubTest : public test::EngineTest {};

TEST_F(FrameHubTest, AHandlerAddedTwiceRunsTwicePerFrame) {
    Counter c;
    KeshFrameManager::AddFrameUpdate(Action(&c, &Counter::Tick));
    KeshFrameManager::AddFrameUpdate(Action(&c, &Counter::Tick));
    Step(3);
    EXPECT_EQ(c.calls, 6);
    // A newly built Action matches the added ones by object and method, and one call removes one
    // addition: 3 frames x 2 calls = 6, then 3 more frames x 1 call = 9.
    KeshFrameManager::RemoveFrameUpdate(Action(&c, &Counter::Tick));
    Step(3);
    EXPECT_EQ(c.calls, 9);

    KeshFrameManager* hub = KeshFrameManager::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject()->name, "_KeshFrameManager_");
    EXPECT_EQ(hub->gameObject()->scene(), SceneList::PersistentIfAny());
    EXPECT_EQ(CountRoots("_KeshFrameManager_"), 1);
}

TEST_F(FrameHubTest, AHandlerRemovingItselfRunsThatFrameOnly) {
    struct Once {
        int calls = 0;
        void Tick() {
            ++calls;
            // Changes the handler list while the hub is walking it. The handler behind this one
            // must still get its call in that frame.
            KeshFrameManager::RemoveFrameUpdate(Action(this, &Once::Tick));
        }
    } once;
    Counter after;
    KeshFrameManager::AddFrameUpdate(Action(&once, &Once::Tick));
    KeshFrameManager::AddFrameUpdate(Action(&after, &Counter::Tick));
    Step(2);
    EXPECT_EQ(once.calls, 1);
    EXPECT_EQ(after.calls, 2);
}

TEST_F(FrameHubTest, FixedHandlersRunOncePerPhysicsStep) {
    auto* engineSide = GameObject::Create("Fixed")->AddComponent<fixture::FixedCounter>();
    Counter c;
    KeshFrameManager::AddFixedUpdate(Action(&c, &Counter::Tick));
    // How many fixed steps fit into half a second depends on the engine's step length, so the
    // count is compared with a component's FixedUpdate and not with a number.
    StepSeconds(0.5f);
    // Two zeros would also be equal, so at least one step must have happened.
    EXPECT_GT(c.calls, 0);
    EXPECT_EQ(c.calls, engineSide->steps);
    KeshFrameManager::RemoveFixedUpdate(Action(&c, &Counter::Tick));
    int before = c.calls;
    Step(5);
    EXPECT_EQ(c.calls, before);
}

TEST_F(FrameHubTest, OnlyRemoveFrameUpdateMakesTheHub) {
    Counter c;
    KeshFrameManager::RemoveFixedUpdate(Action(&c, &Counter::Tick));
    EXPECT_EQ(CountRoots("_KeshFrameManager_"), 0);
    // No routine was started with this handle; stopping it must not bring a hub into being.
    KeshFrameManager::StopOneRoutine(RoutineHandle(5));
    EXPECT_EQ(CountRoots("_KeshFrameManager_"), 0);
    // Has to come last: once this call has made the hub, the zero counts above could no longer be
    // observed.
    KeshFrameManager::RemoveFrameUpdate(Action(&c, &Counter::Tick));
    EXPECT_EQ(CountRoots("_KeshFrameManager_"), 1);
}

TEST_F(FrameHubTest, OnceDestroyedNoHubIsHandedOutOrMade) {
    Counter c;
    KeshFrameManager::AddFrameUpdate(Action(&c, &Counter::Tick));
    Destroy(KeshFrameManager::Instance()->gameObject());
    // Destroy takes effect during a step, so the hub counts as destroyed after this.
    Step();
    EXPECT_TRUE(KeshFrameManager::IsDestroy());
    EXPECT_EQ(KeshFrameManager::Instance(), nullptr);
    // With the hub gone the handler is dropped and not kept for later, which the unchanged count
    // below confirms.
    KeshFrameManager::AddFrameUpdate(Action(&c, &Counter::Tick));
    KeshFrameManager::RemoveFrameUpdate(Action(&c, &Counter::Tick));
    EXPECT_EQ(KeshFrameManager::StartOneRoutine([]() -> Routine { co_return; }()), RoutineHandle());
    int before = c.calls;
    Step(3);
    EXPECT_EQ(c.calls, before);
    EXPECT_EQ(CountRoots("_KeshFrameManager_"), 0);

    // A new engine run gets a hub again.
    UseContent(content.path());
    EXPECT_NE(KeshFrameManager::Instance(), nullptr);
}

TEST_F(FrameHubTest, RoutinesRunOnTheHubUntilStopped) {
    int ticks = 0;
    // Kept in a named variable because a coroutine lambda reads its captures through the lambda
    // object, which must live for as long as the routine may resume.
    auto counting = [&ticks]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    EXPECT_EQ(KeshFrameManager::StartOneRoutine(Routine()), RoutineHandle()) << "an empty routine";
    RoutineHandle handle = KeshFrameManager::StartOneRoutine(counting());
    ASSERT_TRUE(handle);
    Step(3);
    int seen = ticks;
    // A lower bound, since the routine may also run up to its first wait when it is started.
    EXPECT_GE(seen, 3);
    KeshFrameManager::StopOneRoutine(handle);
    Step(3);
    EXPECT_EQ(ticks, seen);
    EXPECT_FALSE(handle.IsRunning());
}

class MainThreadQueueTest : public test::EngineTest {
protected:
    using Task = MainThreadQueue::Task;
    // The task keeps a reference to the vector, so the vector must outlive the task. The flag
    // alone tells the queue that the task may run; the handler does nothing but record the name.
    Task Make(std::vector<std::string>& ran, const std::string& name, bool finished) {
        auto task = std::make_shared<MainThreadTask>([&ran, name] { ran.push_back(name); });
        task->isFinish = finished;
        return task;
    }
};

TEST_F(MainThreadQueueTest, FinishedTasksRunInListOrderAndLeave) {
    std::vector<std::string> ran;
    MainThreadQueue* queue = MainThreadQueue::Instance();
    ASSERT_NE(queue, nullptr);
    EXPECT_TRUE(MainThreadQueue::IsInit());
    EXPECT_EQ(queue->gameObject()->name, "_MainThreadQueue_");
    EXPECT_EQ(queue->gameObject()->scene(), SceneList::PersistentIfAny());

    Task waiting = Make(ran, "waiting", false);
    queue->AddThread(Make(ran, "one", true));
    queue->AddThread(waiting);
    queue->AddThread(waiting);  // listed once
    queue->AddThread(Make(ran, "two", true));
    // Its flag is false, yet it runs in the next step: tasks added this way do not wait to be
    // marked finished.
    queue->AddImmediatelyThread(Make(ran, "three", false));
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"one", "two", "three"}));
    // An unfinished task stays listed while those around it run and leave, and adding it twice
    // left a single entry.
    ASSERT_EQ(queue->Tasks().size(), 1u);
    EXPECT_EQ(queue->Tasks()[0], waiting);

    // Another thread may only mark a listed task finished.
    std::thread worker([&] { waiting->isFinish = true; });
    // Joining before the step makes the worker's write visible to the main thread, so the next
    // walk is sure to see the flag.
    worker.join();
    Step();
    EXPECT_EQ(ran.back(), "waiting");
    EXPECT_TRUE(queue->Tasks().empty());
}

TEST_F(MainThreadQueueTest, ActionsQueuedDuringTheWalkRunInTheSameWalk) {
    std::vector<std::string> ran;
    MainThreadQueue* queue = MainThreadQueue::Instance();
    // The outer action adds to the queue while the queue is being walked. The new action must run
    // in the same step and the walk must survive the list growing.
    queue->RunAction([&] {
        ran.push_back("first");
        queue->RunAction([&] { ran.push_back("queued by first"); });
    });
    // Marked finished, so it would run in the next step if RemoveThread did not take it out first.
    Task removed = Make(ran, "removed", true);
    queue->AddThread(removed);
    queue->RemoveThread(removed);
    EXPECT_TRUE(ran.empty()) << "actions wait for the next frame";
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "queued by first"}));
}

TEST(MainThreadTask, FinishedRunsItsHandlerOnce) {
    int calls = 0;
    MainThreadTask task([&] { ++calls; });
    task.Finished();
    // The second call must find nothing left to run.
    task.Finished();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(task.isFinish) << "Finished leaves the flag alone";
}

}  // namespace
