// Opening the mini-game window on a template of 200 images until its first drawn frame (the
// window's show: the id check, the template read through its reader's cache and copied under the
// window, the status write and the listeners, without the open sound; then one engine frame),
// against copying the same template under a canvas and stepping one frame, in the same run. The
// close, and the removal of the copy, are outside the timing. Prints the ratio.

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Registration.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/screens/GUIControl.h"
#include "game/minigames/frame/UI_MiniGameWindow.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/world/status/SaveDataStarter.h"

using namespace kesh;

namespace {

// The template's grid and the checks in both benchmarks use this count. The grid puts 20 images in
// a row, so 200 fill 10 rows.
constexpr int Pieces = 200;
const char* const ContentDir = "/tmp/kesh-minigame-bench-content";

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The window, its reader, the table row and a template of 200 images in a 20 x 10 grid.
void WriteContent() {
    const std::filesystem::path root = ContentDir;
    // Files left by an earlier run must not mix with the ones written below.
    std::filesystem::remove_all(root);
    WriteFile(root / "project.json", R"({"firstScene": "Empty"})");
    WriteFile(root / "Scenes/Empty.json", R"({"objects": []})");
    WriteFile(root / "Resources/KeshSetting.json", R"({"type": "KeshSetting", "fields": {}})");
    WriteFile(root / "Resources/KeshUISetting.json", R"({"type": "KeshUISetting", "fields": {}})");
    WriteFile(root / "Resources/AudioSystemSetting.json", R"({"type": "AudioSystemSetting", "fields": {"audioParams": []}})");
    // The id in this row, the template's file name further down and the name given to
    // ShowMiniGameWindow are the same text, so change all of them together.
    WriteFile(root / "Resources/Config/minigame.csv", "id,prefab,note,statusArr\nBench_Many_Pieces,1,,\n");
    // The refs point to ids within this same file: child is the Content object (2) and tweenPos is
    // the TweenPosition on it (3). The root starts inactive and the tween disabled.
    WriteFile(root / "Resources/Windows/MiniGame.json", R"({"root": {"name": "MiniGame", "active": false,
        "rectTransform": {"sizeDelta": [1920, 1080]},
        "components": [{"type": "UI_MiniGameWindow", "fields": {"child": {"ref": 2}, "tweenPos": {"ref": 3}}},
                       {"type": "PrefabReaderController", "fields": {"key": "MiniGame"}}],
        "children": [{"id": 2, "name": "Content", "rectTransform": {"sizeDelta": [1920, 1080]},
          "components": [{"type": "TweenPosition", "id": 3, "enabled": false}]}]}})");
    std::string pieces;
    for (int i = 0; i < Pieces; ++i) {
        // JSON allows no trailing comma, so the comma goes before every piece except the first.
        if (i) pieces += ",";
        // Cells are 90 apart and centred on the board: x runs from -855 to 855 and y from -405 to
        // 405. For i = 45 the column is 5 and the row is 2, which gives x = 450 - 855 = -405 and y
        // = 180 - 405 = -225. Images of 80 leave gaps of 10 and stay inside 1920 x 1080.
        const int x = (i % 20) * 90 - 855, y = (i / 20) * 90 - 405;
        pieces += R"({"name": "Piece", "rectTransform": {"anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(y) +
                  R"(], "sizeDelta": [80, 80]}, "components": [{"type": "Image"}]})";
    }
    // The pieces are direct children of the root, which is why the benchmarks can compare
    // childCount with Pieces.
    WriteFile(root / "Resources/Prefabs/MiniGame/Bench_Many_Pieces.json",
              R"({"root": {"name": "Board", "rectTransform": {"sizeDelta": [1920, 1080]}, "children": [)" + pieces + "]}}");
}

struct Stage {
    Transform* canvas = nullptr;
    // The loaded template itself, not a copy in the scene; the baseline instantiates from it on
    // each iteration.
    GameObject* pieces = nullptr;
};

// The static local is filled on the first call and later calls return the same stage, so both
// benchmarks share one running engine however often the library calls them. Main shuts that engine
// down after the last run.
Stage& Started() {
    static Stage stage = [] {
        WriteContent();
        Debug::SetStderrEnabled(false);
        EngineConfig config;
        config.headless = true;
        config.contentDir = ContentDir;
        config.dataDir = "/tmp/kesh-minigame-bench-data";
        // The window's show writes a status, so saved data from an earlier run is cleared before
        // the engine starts.
        std::filesystem::remove_all(config.dataDir);
        RegisterLinkedTypes();
        Engine::Init(config);
        SaveDataStarter::CheckLoginFlow([] {}, [](const std::string&) {});
        Stage s;
        GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
        canvasObject->AddComponent<Canvas>();
        s.canvas = canvasObject->transform();
        GameObject* layer = GameObject::Create("Windows", s.canvas, true);
        GameObject* rootObject = GameObject::Create("Root");
        // The root stays inactive while the manager is added and its layers are assigned, so the
        // manager is activated only once all three are set.
        rootObject->SetActive(false);
        auto* root = rootObject->AddComponent<KeshManager>();
        root->windowLayer = Ptr<Transform>(layer->transform());
        root->sceneLayer = Ptr<Transform>(layer->transform());
        root->uiParent = Ptr<Transform>(layer->transform());
        rootObject->SetActive(true);
        // One frame runs here so that start-up work is not left for the first timed frame.
        Engine::Step(1);
        s.pieces = Resources::Load<GameObject>("Prefabs/MiniGame/Bench_Many_Pieces");
        return s;
    }();
    return stage;
}

void BM_OpenWindowToFirstFrame(benchmark::State& state) {
    // Called ahead of the loop, so the one-time set-up is not timed.
    Started();
    for (auto _ : state) {
        VellicorKeshManager::ShowMiniGameWindow("Bench_Many_Pieces", nullptr, false, false);
        Engine::Step(1);
        state.PauseTiming();
        auto* window = dynamic_cast<UI_MiniGameWindow*>(GUIControl::GetWindow(ScreenName::MiniGame));
        // The tests run from left to right, so a missing window or game stops the condition before
        // it is dereferenced. A count other than 200 means that the timed work was not the whole
        // copy. The check has to come before the close.
        if (!window || !window->gameGo || window->gameGo->transform()->childCount() != Pieces) state.SkipWithError("no game");
        GUIControl::CloseWindow(ScreenName::MiniGame);
        // These two frames after the close are not timed, so work they do for it is not charged to
        // the next opening.
        Engine::Step(2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindowToFirstFrame);

// Times one copy and one frame, then spends the same two untimed frames on removal as the window
// benchmark, so the two differ in the window's own work.
void BM_InstantiateAlone(benchmark::State& state) {
    Stage& stage = Started();
    for (auto _ : state) {
        GameObject* copy = Instantiate(stage.pieces, stage.canvas);
        Engine::Step(1);
        state.PauseTiming();
        if (copy->transform()->childCount() != Pieces) state.SkipWithError("no copy");
        Destroy(copy);
        Engine::Step(2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateAlone);

using kesh::bench::PrintRatio;
using kesh::bench::RatioReporter;

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Dividing the baseline by itself gives 1, a reference line for the ratio printed next.
    PrintRatio(reporter.cpu, " CPU", "BM_InstantiateAlone", "BM_InstantiateAlone", "copying the template alone");
    PrintRatio(reporter.cpu, " CPU", "BM_OpenWindowToFirstFrame", "BM_InstantiateAlone", "copying the template alone (goal: at most 2x)");
    Engine::Shutdown();
    benchmark::Shutdown();
    return 0;
}
