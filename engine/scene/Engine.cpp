/*
 * Holds one process-wide engine state and advances it a frame at a time: deferred work, scene
 * manager, input, fixed steps, updates, timers and routines, destroys, then the picture. Modules
 * are registered first; Init stores the configuration before it calls their init functions, and
 * Shutdown tears down in the opposite order. Hooks let other code run inside a phase, and a
 * phase's hook list keeps its size while it runs, so hooks may add or remove hooks freely.
 */
#include "engine/core/EngineAccess.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RunState.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

namespace kesh {

namespace {
struct Hook {
    int id;
    int order;
    std::function<void()> fn;
    bool removed = false;
};

// The hooks of one phase, in order. While the phase runs, the list is only marked: hooks added
// meanwhile wait in `added` for the next run, and removed ones are skipped and erased afterwards.
struct PhaseHooks {
    std::vector<Hook> list;
    std::vector<Hook> added;
    // A depth rather than a flag: if a hook runs its own phase again, the list is settled only
    // when the outermost run ends.
    int running = 0;
    bool anyRemoved = false;

    // Keeps the list sorted by ascending order. upper_bound puts a hook behind those of equal
    // order, so adding orders 0, 10, 0 gives first 0, third 0, then 10.
    void Insert(Hook hook) {
        auto at = std::upper_bound(list.begin(), list.end(), hook.order, [](int order, const Hook& h) { return order < h.order; });
        list.insert(at, std::move(hook));
    }
    // Must not run while the phase does, since it shifts or reallocates the elements RunHooks is
    // calling. Removed hooks go first, then the waiting ones are merged in by order.
    void Settle() {
        if (anyRemoved) std::erase_if(list, [](const Hook& h) { return h.removed; });
        anyRemoved = false;
        if (added.empty()) return;
        auto pending = std::move(added);
        added.clear();
        for (auto& h : pending) Insert(std::move(h));
    }
};

// Sizes the hooks array, which is indexed by phase value, so EndOfFrame has to keep the highest
// value in EnginePhase.
constexpr int PhaseCount = static_cast<int>(EnginePhase::EndOfFrame) + 1;

struct EngineState {
    EngineConfig config;
    bool initialised = false;
    PhaseHooks hooks[PhaseCount];
    int nextHook = 1;
    std::vector<std::function<void()>> deferred;
    // Sorted by order and kept through Shutdown, so a later Init starts the same modules again.
    std::vector<EngineModule> modules;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    int framesUnrendered = 0;  // frames run since the last one that built its picture
    bool renderWanted = false;
};

// Built on first use, so modules can be registered from static initialisers in other source files.
EngineState& S() {
    static EngineState s;
    return s;
}

void RunHooks(EngineState& s, EnginePhase phase) {
    PhaseHooks& p = s.hooks[static_cast<int>(phase)];
    if (p.list.empty()) return;
    // Settling in the destructor keeps the depth right even if a hook throws.
    struct Running {
        PhaseHooks& p;
        explicit Running(PhaseHooks& hooks) : p(hooks) { ++p.running; }
        ~Running() {
            if (--p.running == 0 && (p.anyRemoved || !p.added.empty())) p.Settle();
        }
    } running(p);
    // Called in place: the list neither grows nor shrinks while it runs.
    const size_t count = p.list.size();
    for (size_t i = 0; i < count; ++i)
        if (!p.list[i].removed) p.list[i].fn();
}

// A variable that is set but empty counts as unset; with neither usable, the folder is relative to
// the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/kesh";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/kesh";
    return ".kesh-data";
}
}  // namespace

void Engine::Init(const EngineConfig& config) {
    if (TypeRegistry::Get().Libraries().empty())
        Debug::LogError("engine start: no library has registered its types and modules (RegisterLinkedTypes was not called)");
    S().config = config;
    if (S().config.dataDir.empty()) S().config.dataDir = DefaultDataDir();
    // With an error_code, a folder that cannot be created does not end the start with an
    // exception.
    std::error_code ec;
    std::filesystem::create_directories(S().config.dataDir, ec);
    Resources::SetRoot(S().config.contentDir + "/Resources");
    SceneManager::SetScenesFolder(S().config.contentDir + "/Scenes");
    ContentReader::ResetErrorCount();
    // After the configuration: a state may read it as it is made (the application's folders).
    RunState::BeginRun();
    S().start = std::chrono::steady_clock::now();
    S().framesUnrendered = 0;
    S().renderWanted = false;
    // Set before the modules start, so their init functions already see IsInitialised() return
    // true.
    S().initialised = true;
    for (auto& m : S().modules)
        if (m.init) m.init();
}

void Engine::Shutdown() {
    if (!S().initialised) return;
    for (auto it = S().modules.rbegin(); it != S().modules.rend(); ++it)
        if (it->beforeShutdown) it->beforeShutdown();
    // Objects go while the scheduler, timers, scenes and resources still hold their state, so code
    // run by their destruction can still reach it.
    Lifecycle::DestroyAllNow();
    EngineAccess::Clear<Scheduler>();
    EngineAccess::Clear<Timers>();
    EngineAccess::Clear<SceneManager>();
    EngineAccess::Clear<SceneList>();
    EngineAccess::Clear<Resources>();
    S().deferred.clear();
    for (auto it = S().modules.rbegin(); it != S().modules.rend(); ++it)
        if (it->shutdown) it->shutdown();
    RunState::EndRun();
    S().initialised = false;
    Debug::Flush();
}

// Modules of equal order keep their registration order. One added after Init is not started here;
// its init waits for the next Init.
void Engine::RegisterModule(EngineModule module) {
    auto& m = S().modules;
    m.push_back(std::move(module));
    std::stable_sort(m.begin(), m.end(), [](const EngineModule& a, const EngineModule& b) { return a.order < b.order; });
}

std::vector<std::string> Engine::ModuleNames() {
    std::vector<std::string> names;
    for (const auto& m : S().modules) names.push_back(m.name);
    return names;
}

bool Engine::IsInitialised() { return S().initialised; }
const EngineConfig& Engine::Config() { return S().config; }

void Engine::Frame(float unscaledDelta) {
    EngineState& s = S();
    double realtime;
    // Headless real time advances by the given delta instead of the wall clock, so it does not
    // depend on how fast the machine runs.
    if (s.config.headless)
        realtime = EngineAccess::State<Time>().realtime + unscaledDelta;
    else
        realtime = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
    EngineAccess::BeginFrame<Time>(unscaledDelta, realtime);

    if (!s.deferred.empty()) {
        // Work deferred while this runs waits for the next frame.
        std::vector<std::function<void()>> deferred;
        // Swapped out first, because work that calls Defer would otherwise grow the vector being
        // iterated.
        deferred.swap(s.deferred);
        for (auto& d : deferred) d();
    }
    EngineAccess::Tick<SceneManager>();

    RunHooks(s, EnginePhase::Input);
    Lifecycle::RunStarts();

    auto& t = EngineAccess::State<Time>();
    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    // The small tolerance keeps rounding from delaying a step that is due. With a step of 0.02 and
    // 0.05 accumulated, two steps run and 0.01 carries over.
    while (t.fixedAccumulator + 1e-9 >= t.fixedDeltaTime && steps < s.config.maxFixedStepsPerFrame) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        Lifecycle::RunFixedUpdate();
        RunHooks(s, EnginePhase::FixedStep);
        t.inFixedStep = false;
        ++steps;
    }
    // Reaching the cap drops the remaining time, so a slow frame does not burden the following
    // ones. With a cap of 5, a step of 0.02 and 0.25 accumulated, 0.1 is simulated and 0.15
    // discarded.
    if (steps == s.config.maxFixedStepsPerFrame) t.fixedAccumulator = 0;

    Lifecycle::RunStarts();
    Lifecycle::RunUpdate();
    RunHooks(s, EnginePhase::Update);
    EngineAccess::Tick<Timers>();
    EngineAccess::Tick<Scheduler>(Routine::Phase::Frame);
    Lifecycle::RunLateUpdate();
    RunHooks(s, EnginePhase::LateUpdate);
    Lifecycle::ProcessDestroys();
    // Only a headless run skips pictures: its first frame, every `renderEvery`-th, one whose picture
    // is read and the one that quits (its picture is the final capture) still build theirs.
    if (!s.config.headless || s.renderWanted || s.framesUnrendered == 0 || s.framesUnrendered >= s.config.renderEvery ||
        Application::QuitRequested()) {
        RunHooks(s, EnginePhase::Render);
        s.framesUnrendered = 0;
    }
    // Counts the frame just run, so it is 1 after a rendered one. With renderEvery at 3, frames 0,
    // 3 and 6 render.
    ++s.framesUnrendered;
    s.renderWanted = false;
    EngineAccess::Tick<Scheduler>(Routine::Phase::EndOfFrame);
    RunHooks(s, EnginePhase::EndOfFrame);
    Lifecycle::ProcessDestroys();
}

void Engine::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame(S().config.frameDelta);
}

void Engine::StepSeconds(float seconds) {
    // The slack absorbs rounding in the summed time, which could otherwise cost an extra frame: 1
    // second at a delta of 0.25 takes four. Zero or negative seconds run none.
    double end = EngineAccess::State<Time>().unscaledTime + seconds - 1e-6;
    while (EngineAccess::State<Time>().unscaledTime < end) Frame(S().config.frameDelta);
}

// Counts for the current frame if called before its Render phase; a call made after that phase,
// from an EndOfFrame hook for example, holds for the next frame.
void Engine::RenderThisFrame() { S().renderWanted = true; }

// The id is unique across phases, so RemoveHook needs no phase. A hook added to a running phase is
// first called in that phase's next run.
int Engine::AddHook(EnginePhase phase, std::function<void()> hook, int order) {
    int id = S().nextHook++;
    PhaseHooks& p = S().hooks[static_cast<int>(phase)];
    Hook h{id, order, std::move(hook)};
    if (p.running > 0)
        p.added.push_back(std::move(h));
    else
        p.Insert(std::move(h));
    return id;
}

// Looks among the waiting hooks too, so one added and removed during the same run is never called.
// An unknown or already removed id does nothing.
void Engine::RemoveHook(int id) {
    for (PhaseHooks& p : S().hooks) {
        if (std::erase_if(p.added, [id](const Hook& h) { return h.id == id; }) > 0) return;
        for (auto it = p.list.begin(); it != p.list.end(); ++it) {
            if (it->id != id || it->removed) continue;
            if (p.running > 0) {
                // The hook may be the one running: it goes once the phase is over.
                it->removed = true;
                p.anyRemoved = true;
            } else {
                p.list.erase(it);
            }
            return;
        }
    }
}

// Runs at the start of the next Frame, before the scene manager's tick; Shutdown discards whatever
// is still queued.
void Engine::Defer(std::function<void()> work) { S().deferred.push_back(std::move(work)); }

}  // namespace kesh
