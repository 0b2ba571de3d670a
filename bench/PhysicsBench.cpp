// One physics step of 200 bouncing balls in a closed box through our components (transform sync,
// contact messages, write-back), against the same world stepped in Box2D alone in the same run.
// Also a ray query through Physics2D against Box2D's own ray cast.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Registration.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"

using namespace kesh;

namespace {

constexpr int Balls = 200;
constexpr float Half = 10;  // the box spans -10..10

// Integer division and remainder lay the balls out in 10 rows of 20. Ball 45 is in column 5, row
// 2, so it starts at (-4, -4.8). Neighbours are at least 0.8 apart and a ball is 0.5 wide, so none
// overlap at the start.
Vector2 Start(int i) { return {-8.0f + static_cast<float>(i % 20) * 0.8f, -8.0f + static_cast<float>(i / 20) * 1.6f}; }
// The speeds depend only on the index, so both worlds start with the same motion, at most 4 along
// each axis. Ball 0 gets (4, 0).
Vector2 Speed(int i) { return {std::cos(static_cast<float>(i)) * 4.0f, std::sin(static_cast<float>(i) * 1.7f) * 4.0f}; }

// Starts the engine anew and builds the whole scene in code. Each caller must end with
// Engine::Shutdown, because the library may run a benchmark function more than once.
void BootScene() {
    EngineConfig config;
    config.contentDir = "/nonexistent";
    config.dataDir = "/tmp/kesh-bench-data";
    RegisterLinkedTypes();
    Engine::Init(config);
    // With no gravity, no friction and full bounce, the balls keep moving and the load does not
    // die down over a long run.
    Physics2D::SetGravity({0, 0});
    auto* bouncy = Lifecycle::Adopt(std::make_unique<PhysicsMaterial2D>());
    bouncy->bounciness = 1;
    bouncy->friction = 0;
    auto* walls = GameObject::Create("Walls")->AddComponent<EdgeCollider2D>();
    // The first corner is repeated at the end to close the box: five points make four edges.
    walls->points = {{-Half, -Half}, {Half, -Half}, {Half, Half}, {-Half, Half}, {-Half, -Half}};
    walls->sharedMaterial = bouncy;
    for (int i = 0; i < Balls; ++i) {
        auto* go = GameObject::Create("Ball");
        go->transform()->SetPosition(Vector3(Start(i)));
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->drag = 0;
        rb->SetVelocity(Speed(i));
        auto* c = go->AddComponent<CircleCollider2D>();
        c->radius = 0.25f;
        c->sharedMaterial = bouncy;
    }
    // One step before the timed loop keeps the cost of the first step out of the result; RawWorld
    // ends in the same way.
    Physics2D::Simulate(0.02f);
}

void BM_ComponentsStep(benchmark::State& state) {
    BootScene();
    // The world is not reset between iterations, so each step continues from the state the last
    // one left.
    for (auto _ : state) Physics2D::Simulate(0.02f);
    state.SetItemsProcessed(state.iterations());
    Engine::Shutdown();
}
BENCHMARK(BM_ComponentsStep)->Unit(benchmark::kMicrosecond);

std::unique_ptr<b2World> RawWorld() {
    auto world = std::make_unique<b2World>(b2Vec2(0, 0));
    b2BodyDef wallDef;
    // A default body definition gives a static body at the origin, so the corners are also world
    // positions.
    b2Body* walls = world->CreateBody(&wallDef);
    b2Vec2 corners[] = {{-Half, -Half}, {Half, -Half}, {Half, Half}, {-Half, Half}};
    for (int i = 0; i < 4; ++i) {
        b2EdgeShape edge;
        // The remainder joins the last corner back to the first: i = 3 links corner 3 to corner 0.
        edge.SetTwoSided(corners[i], corners[(i + 1) % 4]);
        b2FixtureDef fd;
        fd.shape = &edge;
        fd.restitution = 1;
        fd.friction = 0;
        // Box2D clones the shape here, so the local edge may go out of scope after the call.
        walls->CreateFixture(&fd);
    }
    for (int i = 0; i < Balls; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {Start(i).x, Start(i).y};
        def.linearVelocity = {Speed(i).x, Speed(i).y};
        def.angularDamping = 0.05f;
        b2Body* b = world->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.25f;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1;
        fd.restitution = 1;
        fd.friction = 0;
        b->CreateFixture(&fd);
    }
    // 8 velocity and 3 position iterations, the same as in the timed loop.
    world->Step(0.02f, 8, 3);
    return world;
}

void BM_Box2DStep(benchmark::State& state) {
    auto world = RawWorld();
    for (auto _ : state) world->Step(0.02f, 8, 3);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMicrosecond);

void BM_ComponentsRaycastAll(benchmark::State& state) {
    BootScene();
    // Starting at x = -9.5 with length 19, the ray ends at 9.5, the same segment as in the Box2D
    // version. Nothing is stepped in this loop, so each cast meets the same ball positions.
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::RaycastAll({-9.5f, 0.1f}, {1, 0}, 19, Physics2D::AllLayers));
    Engine::Shutdown();
}
BENCHMARK(BM_ComponentsRaycastAll)->Unit(benchmark::kMicrosecond);

void BM_Box2DRaycastAll(benchmark::State& state) {
    auto world = RawWorld();
    struct Collect : b2RayCastCallback {
        int hits = 0;
        float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override {
            ++hits;
            // Returning 1 leaves the ray at full length, so Box2D goes on to report the other
            // fixtures instead of clipping at this hit.
            return 1;
        }
    };
    for (auto _ : state) {
        Collect cb;
        world->RayCast(&cb, {-9.5f, 0.1f}, {9.5f, 0.1f});
        benchmark::DoNotOptimize(cb.hits);
    }
}
BENCHMARK(BM_Box2DRaycastAll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
