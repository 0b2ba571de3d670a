// 200 skeletons of 30 bones, each advanced, posed by a looping animation and given world
// transforms per frame, against 200 x 30 plain 2D affine compositions in the same run.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"

using namespace kesh::skeleton;

namespace {

constexpr int Skeletons = 200;
constexpr int Bones = 30;

// A chain of bones, every bone keyed in rotation and translation over a 1 s loop.
std::string ChainSkeleton() {
    // The root b0 has no parent; each later bone names the one before it and sits 10 along x from
    // it. The array stays open until the final return closes it.
    std::string bones = R"([{"name": "b0"})";
    std::string keys;
    for (int i = 1; i < Bones; ++i) {
        bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string(i - 1) + R"(", "x": 10})";
    }
    for (int i = 0; i < Bones; ++i) {
        if (i) keys += ", ";
        // The rotation ends at the angle it began with, while the translation ends at (2, 1) and
        // starts again from (0, 0) on each loop.
        keys += R"("b)" + std::to_string(i) + R"(": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 20}, {"time": 1, "angle": 0}],
                 "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": 1}]})";
    }
    return R"({"bones": )" + bones + R"(], "animations": {"sway": {"bones": {)" + keys + "}}}}";
}

// A point maps to (a px + b py + x, c px + d py + y), so a and b form the first row.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
};

void BM_PlainAffineCompositions(benchmark::State& state) {
    std::vector<Affine> local(Skeletons * Bones), world(Skeletons * Bones);
    for (size_t i = 0; i < local.size(); ++i) {
        // The angle grows by 0.01 radians a bone and starts again at each skeleton's root, so all
        // skeletons are alike.
        float r = 0.01f * static_cast<float>(i % Bones);
        local[i] = {std::cos(r), -std::sin(r), std::sin(r), std::cos(r), 10, 0};
    }
    for (auto _ : state) {
        for (int s = 0; s < Skeletons; ++s) {
            Affine* l = &local[static_cast<size_t>(s) * Bones];
            Affine* w = &world[static_cast<size_t>(s) * Bones];
            w[0] = l[0];
            // Each bone reads its parent's finished world matrix, so the bones must go from root
            // to tip. Bone 1 lands at (10, 0); bone 2, turned by its parent's 0.01 radians, lands
            // at about (20, 0.1).
            for (int i = 1; i < Bones; ++i) {
                const Affine& p = w[i - 1];
                w[i] = {p.a * l[i].a + p.b * l[i].c, p.a * l[i].b + p.b * l[i].d, p.c * l[i].a + p.d * l[i].c,
                        p.c * l[i].b + p.d * l[i].d, p.a * l[i].x + p.b * l[i].y + p.x, p.c * l[i].x + p.d * l[i].y + p.y};
            }
        }
        benchmark::DoNotOptimize(world.data());
        // Together with the line above, this makes the compiler treat the matrices as used, so the
        // loop is not removed as dead work.
        benchmark::ClobberMemory();
    }
    // The library multiplies the value by the iterations, divides by the time and inverts the
    // result, which gives microseconds per skeleton. If an iteration takes 400 us, 0.0002 / 0.0004
    // = 0.5, and inverted that is 2 us.
    state.counters["us_per_skeleton"] =
        benchmark::Counter(static_cast<double>(Skeletons) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainAffineCompositions);

void BM_SkeletonsUpdatedAndApplied(benchmark::State& state) {
    std::string error;
    // A null result means the text was not accepted; the error is then reported and the loop is
    // never entered. All 200 skeletons share this one data object.
    std::shared_ptr<const SkeletonData> data = SkeletonData::ReadJson(ChainSkeleton(), "chain", error);
    if (!data) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto mixes = std::make_shared<AnimationStateData>(data);
    std::vector<std::unique_ptr<Skeleton>> skeletons;
    std::vector<std::unique_ptr<AnimationState>> states;
    for (int i = 0; i < Skeletons; ++i) {
        skeletons.push_back(std::make_unique<Skeleton>(data));
        states.push_back(std::make_unique<AnimationState>(mixes));
        // Staggered start times, from 0 to 0.597 s, keep the skeletons from all being at the same
        // point of the loop.
        states.back()->SetAnimation(0, "sway", true)->trackTime = 0.003f * static_cast<float>(i);
    }
    for (auto _ : state) {
        for (int i = 0; i < Skeletons; ++i) {
            // The order matters: the time advances first, the animation then poses the bones for
            // that time, and the world transforms are computed from that pose.
            states[i]->Update(1.0f / 60.0f);
            states[i]->Apply(*skeletons[i]);
            skeletons[i]->UpdateWorldTransform();
        }
        benchmark::ClobberMemory();
    }
    state.counters["us_per_skeleton"] =
        benchmark::Counter(static_cast<double>(Skeletons) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SkeletonsUpdatedAndApplied);

}  // namespace

BENCHMARK_MAIN();
