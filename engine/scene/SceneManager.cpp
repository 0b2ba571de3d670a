/*
 * Loads and unloads scenes through a queue that Internal_Tick works off from the front, one step
 * per call. An unload takes one step; a load takes one to read the file and another to build the
 * scene, and a load that waits for activation holds back everything behind it. LoadSceneNow
 * bypasses the queue but uses the same ReadDoc and Build. Failed loads are counted in the run's
 * data, next to the scene events.
 */
#include "engine/core/EngineAccess.h"
#include "engine/scene/SceneManager.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/JsonIO.h"
#include "engine/scene/ContentReader.h"

namespace kesh {

namespace {
struct Request {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    std::shared_ptr<AsyncOperation> op;
    // 0 while the file is still to be read, 1 once doc holds its content.
    int stage = 0;
    Json doc;
};

struct SceneManagerState {
    std::string folder = "content/Scenes";
    std::deque<Request> queue;
};

SceneManagerState& S() {
    static SceneManagerState s;
    return s;
}

std::string SceneFile(std::string_view name) { return S().folder + "/" + std::string(name) + ".json"; }

// The sceneUnloaded notice goes out when the objects are gone but before the scene leaves
// SceneList, so handlers can still look at it.
void UnloadNow(Scene* scene) {
    // Destroyed together: their scene's list is rewritten once, not once for each.
    for (GameObject* r : scene->roots) Destroy(r);
    Lifecycle::ProcessDestroys();
    scene->isLoaded = false;
    SceneManager::sceneUnloaded().Invoke(scene);
    SceneList::Remove(scene);
}

// A missing file gets its own message, so it is tested before the general failure. Either way one
// failed load is counted and doc stays untouched.
bool ReadDoc(std::string_view name, Json& doc) {
    JsonReadResult read = JsonIO::ParseFile(SceneFile(name));
    if (read.missing) {
        ++RunState::Get<SceneManager::RunData>().failedLoads;
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: no such scene in " + S().folder);
        return false;
    }
    if (!read) {
        ++RunState::Get<SceneManager::RunData>().failedLoads;
        ContentReader::ReportError("Scene '" + std::string(name) + "' is not valid JSON: " + read.error);
        return false;
    }
    doc = std::move(*read.json);
    return true;
}

// Callers parse the file first, so an unreadable scene leaves the current ones standing.
Scene* Build(std::string_view name, LoadSceneMode mode, const Json& doc) {
    Scene* previous = SceneList::ActiveIfAny();
    if (mode == LoadSceneMode::Single) {
        // Collected first because UnloadNow removes scenes from the list being walked.
        std::vector<Scene*> old;
        for (auto& s : SceneList::All())
            if (s.get() != SceneList::PersistentIfAny()) old.push_back(s.get());
        for (Scene* s : old) UnloadNow(s);
    }
    Scene* scene = SceneList::Create(std::string(name));
    scene->path = SceneFile(name);
    // The former active scene may just have been removed, so handlers get null rather than its old
    // pointer.
    if (mode == LoadSceneMode::Single) previous = nullptr;
    // An additive scene takes over only when there is no active scene or the persistent one is
    // active.
    bool makeActive = mode == LoadSceneMode::Single || !previous || previous == SceneList::PersistentIfAny();
    // Set before building, so objects that wake during the build already see their scene as
    // active.
    if (makeActive) SceneList::SetActive(scene);
    ContentReader::BuildScene(doc, scene, scene->path);
    if (makeActive) SceneManager::activeSceneChanged().Invoke(previous, scene);
    SceneManager::sceneLoaded().Invoke(scene, mode);
    return scene;
}
}  // namespace

void SceneManager::SetScenesFolder(const std::string& folder) { S().folder = folder; }

bool SceneManager::SceneExists(std::string_view name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(SceneFile(name), ec);
}

// Returns null at once for a missing scene, so callers must check. The file can still fail when it
// is read later; the operation then completes without a new scene.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!SceneExists(name)) {
        ++RunState::Get<SceneManager::RunData>().failedLoads;
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: no such scene in " + S().folder);
        return nullptr;
    }
    S().queue.push_back(Request{std::string(name), mode, false, op, 0, {}});
    return op;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { LoadSceneAsync(name, mode); }

Scene* SceneManager::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    Json doc;
    if (!ReadDoc(name, doc)) return nullptr;
    return Build(name, mode, doc);
}

// Only a scene that already exists can be unloaded; one still waiting in the queue gives null.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    S().queue.push_back(Request{std::string(name), LoadSceneMode::Additive, true, op, 0, {}});
    return op;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded) return false;
    Scene* previous = SceneList::Active();
    SceneList::SetActive(scene);
    // Choosing the scene that is already active succeeds without a notice.
    if (previous != scene) activeSceneChanged().Invoke(previous, scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) { return SceneList::Find(std::string(name)); }

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : SceneList::All())
        if (s.get() != SceneList::PersistentIfAny()) ++n;
    return n;
}

// Two queued loads A and B take four ticks: read A, build A, read B, build B.
void SceneManager::Internal_Tick() {
    auto& q = S().queue;
    if (q.empty()) return;
    Request& r = q.front();
    if (r.unload) {
        if (Scene* s = GetSceneByName(r.name)) UnloadNow(s);
        // r lives in the queue and dies with pop_front, so the operation is copied out first.
        auto op = r.op;
        q.pop_front();
        EngineAccess::Complete(op);
        return;
    }
    // Stage 0 reads the file; stage 1 builds the scene once activation is allowed.
    if (r.stage == 0) {
        if (!ReadDoc(r.name, r.doc)) {
            auto op = r.op;
            q.pop_front();
            EngineAccess::Complete(op);
            return;
        }
        r.stage = 1;
        EngineAccess::SetProgress(r.op, 0.9f);
        return;
    }
    if (!r.op->allowSceneActivation) return;
    // Taken off the queue before building, because scene code and notice handlers may queue
    // further requests while Build runs.
    Request done = std::move(r);
    q.pop_front();
    Build(done.name, done.mode, done.doc);
    EngineAccess::Complete(done.op);
}

int SceneManager::FailedLoadCount() { return RunState::Get<SceneManager::RunData>().failedLoads; }
void SceneManager::ResetFailedLoadCount() { RunState::Get<SceneManager::RunData>().failedLoads = 0; }

bool SceneManager::Internal_Busy() { return !S().queue.empty(); }
void SceneManager::Internal_Clear() { S().queue.clear(); }

}  // namespace kesh
