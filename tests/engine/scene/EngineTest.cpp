// The engine's per-phase hook lists: order, and changes made while a phase runs.

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// Hooks made through Add note their names in `calls`, so a test reads the order of a frame from
// that list. The ids are kept because hooks are registered through static calls on Engine, not on
// the fixture.
class EngineHooks : public EngineTest {
protected:
    void TearDown() override {
        // The hooks capture the fixture by pointer, so they go before it does. Some ids may
        // already be gone, as when a hook removed itself, so this relies on RemoveHook taking an
        // id twice.
        for (int id : ids) Engine::RemoveHook(id);
        EngineTest::TearDown();
    }

public:
    // A hook that notes its name, then runs `also`.
    int Add(EnginePhase phase, const std::string& name, int order = 0, std::function<void()> also = nullptr) {
        int id = Engine::AddHook(
            phase,
            [this, name, also] {
                // The name is noted before `also` runs, so a hook that removes itself in `also`
                // still shows in the frame.
                calls.push_back(name);
                if (also) also();
            },
            order);
        ids.push_back(id);
        return id;
    }
    std::vector<std::string> calls;
    std::vector<int> ids;
};

TEST_F(EngineHooks, RunInPhaseOrderThenHookOrderThenRegistrationOrder) {
    Add(EnginePhase::EndOfFrame, "end");
    Add(EnginePhase::Render, "render");
    Add(EnginePhase::LateUpdate, "late");
    Add(EnginePhase::Update, "update b", 5);
    Add(EnginePhase::Update, "update a", -5);
    Add(EnginePhase::Update, "update c", 5);
    Add(EnginePhase::Input, "input");
    Step();
    std::vector<std::string> want = {"input", "update a", "update b", "update c", "late", "render", "end"};
    EXPECT_EQ(calls, want);
}

TEST_F(EngineHooks, ChangesMadeWhileAPhaseRunsTakeEffectSafely) {
    struct Case {
        const char* what;
        // Adds the hooks; `self` may hold the id of one of them.
        std::function<void(EngineHooks&, int&)> setUp;
        std::vector<std::string> firstFrame, secondFrame;
    };
    const Case cases[] = {
        {"removing itself",
         [](EngineHooks& t, int& self) { self = t.Add(EnginePhase::Update, "a", 0, [&self] { Engine::RemoveHook(self); }); },
         {"a"},
         {}},
        {"removing a later hook of the phase",
         [](EngineHooks& t, int&) {
             // Static, so the captureless hook can read the id after setUp has returned. It is
             // filled in once "b" exists, before a frame runs; "a" at order 0 then removes "b" at
             // order 1 ahead of its turn.
             static int later = 0;
             t.Add(EnginePhase::Update, "a", 0, [] { Engine::RemoveHook(later); });
             later = t.Add(EnginePhase::Update, "b", 1);
         },
         {"a"},
         {"a"}},
        {"adding to the running phase",
         [](EngineHooks& t, int&) {
             static bool added = false;
             // The initialiser above runs once per process, so a repeated run of the test needs
             // this reset.
             added = false;
             t.Add(EnginePhase::Update, "a", 5, [&t] {
                 if (added) return;
                 added = true;
                 // Order 0 would sort ahead of the running hook at 5, yet "new" waits for the next
                 // frame, where it does come first.
                 t.Add(EnginePhase::Update, "new", 0);
             });
         },
         {"a"},
         {"new", "a"}},
        {"adding then removing while running",
         [](EngineHooks& t, int&) {
             static bool added = false;
             added = false;
             t.Add(EnginePhase::Update, "a", 0, [&t] {
                 if (added) return;
                 added = true;
                 Engine::RemoveHook(t.Add(EnginePhase::Update, "never", 1));
             });
         },
         {"a"},
         {"a"}},
        {"adding to a later phase of the same frame",
         [](EngineHooks& t, int&) {
             static bool added = false;
             added = false;
             t.Add(EnginePhase::Update, "a", 0, [&t] {
                 if (added) return;
                 added = true;
                 t.Add(EnginePhase::LateUpdate, "late", 0);
             });
         },
         {"a", "late"},
         {"a", "late"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The self-removing hook holds a reference to this variable, so it must outlive the steps
        // below.
        int self = 0;
        c.setUp(*this, self);
        Step();
        EXPECT_EQ(calls, c.firstFrame);
        calls.clear();
        Step();
        EXPECT_EQ(calls, c.secondFrame);
        calls.clear();
        // Add also records hooks made during a frame, so this loop reaches them too, and the empty
        // third frame shows that nothing leaks into the next case.
        for (int id : ids) Engine::RemoveHook(id);
        ids.clear();
        Step();
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(EngineHooks, AHookThatThrowsLeavesTheListUsable) {
    int thrower = Engine::AddHook(EnginePhase::Update, [] { throw std::runtime_error("hook failed"); });
    ids.push_back(thrower);
    Add(EnginePhase::Update, "after", 1, [thrower] { Engine::RemoveHook(thrower); });
    EXPECT_THROW(Step(), std::runtime_error);
    // The phase is over: a removal now takes effect at once, and later frames run normally.
    Engine::RemoveHook(thrower);
    Add(EnginePhase::Update, "new", 2);
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "new"}));
}

// A headless run set to skip pictures still builds its first, every Nth, one asked for by the
// frame (a capture next frame reads it) and the one that quits.
TEST_F(EngineHooks, AHeadlessRunBuildsEveryNthPictureAndTheOnesItNeeds) {
    renderEvery = 4;
    Restart();
    int frame = 0;
    std::vector<int> wantedAt = {6}, quitAt = {13};
    Add(EnginePhase::Update, "update", 0, [&] {
        if (std::find(wantedAt.begin(), wantedAt.end(), frame) != wantedAt.end()) Engine::RenderThisFrame();
        if (std::find(quitAt.begin(), quitAt.end(), frame) != quitAt.end()) Application::Quit();
    });
    std::vector<int> rendered;
    Add(EnginePhase::Render, "render", 0, [&] { rendered.push_back(frame); });
    Add(EnginePhase::EndOfFrame, "end", 0, [&] { ++frame; });
    // Sixteen frames, 0 to 15. With an interval of 4, pictures fall at 0 and 4; the request at 6
    // moves the next to 10, and quitting at 13 comes before 14 was due.
    Step(16);
    // 6 was asked for and starts the count again; from 13 on the run is quitting.
    EXPECT_EQ(rendered, (std::vector<int>{0, 4, 6, 10, 13, 14, 15}));
    // The update and end hooks run in all 16 frames, picture or not: 32 names, plus 7 from the
    // render hook, make 39.
    EXPECT_EQ(calls.size(), 16u * 2 + rendered.size());
}

}  // namespace
}  // namespace kesh::test
