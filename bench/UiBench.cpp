// UI ray casts and layout: one pointer ray cast through a canvas of 1000 images under a mask,
// against testing the same 1000 screen rectangles in a plain loop in the same run; and a forced
// rebuild of a 200-item vertical list with a size fitter, against a plain loop stacking the same
// 200 rectangles from the same sizes: with nothing changed (the rebuilder finds its inputs as it
// left them and lays out nothing), and with one item's preferred height changed before each call
// (item 100 of 200: the list's sizes and places worked out again from that item on, every item
// and the list's own rectangle compared as before). Prints each figure's ratio to its plain loop.

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registration.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransformUtility.h"

using namespace kesh;

namespace {

struct Scene {
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    std::vector<RectTransform*> cells;
    RectTransform* list = nullptr;
};

RectTransform* Box(Transform* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create("Box", parent, true);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

Scene& Built() {
    static Scene s = [] {
        EngineConfig config;
        config.headless = true;
        config.contentDir = "/nonexistent";
        config.dataDir = "/tmp/kesh-ui-bench";
        RegisterLinkedTypes();
        Engine::Init(config);
        Scene scene;
        GameObject* root = GameObject::Create("Canvas", nullptr, true);
        scene.canvas = root->AddComponent<Canvas>();
        scene.raycaster = root->AddComponent<GraphicRaycaster>();
        RectTransform* view = Box(root->transform(), {0, 0}, {1200, 700});
        view->gameObject()->AddComponent<RectMask2D>();
        for (int i = 0; i < 1000; ++i) {
            RectTransform* cell = Box(view, {-600.f + 30 * (i % 40) + 15, -350.f + 28 * (i / 40) + 14}, {26, 24});
            cell->gameObject()->AddComponent<Image>();
            scene.cells.push_back(cell);
        }
        scene.list = Box(root->transform(), {0, 0}, {300, 10});
        auto* group = scene.list->gameObject()->AddComponent<VerticalLayoutGroup>();
        group->childForceExpandHeight = false;
        group->spacing = 4;
        scene.list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 200; ++i) Box(scene.list, {0, 0}, {10, 10})->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 20;
        scene.list->gameObject()->SetActive(false);
        Engine::Step(1);
        return scene;
    }();
    return s;
}

const Vector2 kPoint{700, 400};

void BM_PlainRectLoop(benchmark::State& state) {
    Scene& s = Built();
    std::vector<Rect> rects;
    for (RectTransform* c : s.cells) rects.push_back(RectTransformUtility::ScreenRect(c));
    for (auto _ : state) {
        int hits = 0;
        for (const Rect& r : rects) hits += r.Contains(kPoint) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_PlainRectLoop);

void BM_GraphicRaycast(benchmark::State& state) {
    Scene& s = Built();
    PointerEventData data(EventSystem::current());
    data.position = kPoint;
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        hits.clear();
        s.raycaster->Raycast(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_GraphicRaycast);

void BM_LayoutRebuild200(benchmark::State& state) {
    Scene& s = Built();
    s.list->gameObject()->SetActive(true);
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(s.list);
    s.list->gameObject()->SetActive(false);
}
BENCHMARK(BM_LayoutRebuild200);

void BM_LayoutRebuild200Changed(benchmark::State& state) {
    Scene& s = Built();
    s.list->gameObject()->SetActive(true);
    auto* element = s.list->GetChild(100)->gameObject()->GetComponent<LayoutElement>();
    float height = 20;
    for (auto _ : state) {
        height = height == 20 ? 21 : 20;
        element->preferredHeight = height;
        LayoutRebuilder::ForceRebuildLayoutImmediate(s.list);
    }
    element->preferredHeight = 20;
    LayoutRebuilder::ForceRebuildLayoutImmediate(s.list);
    s.list->gameObject()->SetActive(false);
}
BENCHMARK(BM_LayoutRebuild200Changed);

// The list's work by hand: 200 preferred heights stacked top-down with the group's spacing into
// rectangles, and the list's fitted height.
void BM_PlainLayoutLoop(benchmark::State& state) {
    std::vector<float> heights(200, 20.f);
    std::vector<Rect> rects(heights.size());
    const float width = 300, spacing = 4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(heights.data());
        float total = 0;
        for (size_t i = 0; i < heights.size(); ++i) total += heights[i] + (i ? spacing : 0);
        float y = total / 2;
        for (size_t i = 0; i < heights.size(); ++i) {
            rects[i] = Rect{-width / 2, y - heights[i], width, heights[i]};
            y -= heights[i] + spacing;
        }
        benchmark::DoNotOptimize(rects.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainLayoutLoop);

using kesh::bench::PrintRatio;
using kesh::bench::RatioReporter;

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter.seconds, "", "BM_PlainRectLoop", "BM_PlainRectLoop", "the plain rectangle loop");
    PrintRatio(reporter.seconds, "", "BM_GraphicRaycast", "BM_PlainRectLoop", "the plain rectangle loop");
    PrintRatio(reporter.seconds, "", "BM_PlainLayoutLoop", "BM_PlainLayoutLoop", "the plain layout loop");
    PrintRatio(reporter.seconds, "", "BM_LayoutRebuild200", "BM_PlainLayoutLoop", "the plain layout loop");
    PrintRatio(reporter.seconds, "", "BM_LayoutRebuild200Changed", "BM_PlainLayoutLoop", "the plain layout loop");
    Engine::Shutdown();
    benchmark::Shutdown();
    return 0;
}
