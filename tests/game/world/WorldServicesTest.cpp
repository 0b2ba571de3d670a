/*
 * Binds services and scene figures to the world's registry and checks what it hands out when
 * nothing is bound, when a bound figure is destroyed and when a new run starts.
 */
#include "game/world/WorldServices.h"

#include "engine/core/Lifecycle.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

// A component that is also a coin figure, so it can be bound as a plain Component and still be
// found through its interface. It is no level strip, which makes it the wrong kind for the strip
// binding.
class FakeCoin : public MonoBehaviour, public ICoinFigure {
    KESH_OBJECT(FakeCoin, MonoBehaviour)
public:
    void SetNextScene(const std::string& scene, const std::string&) override { next = scene; }
    std::string next;
};

using WorldServicesTest = WorldTest;

TEST_F(WorldServicesTest, NothingBoundGivesNone) {
    // The fixture has already bound the game mode and its screens, so the registry is emptied
    // first.
    WorldServices::Run() = {};
    EXPECT_EQ(WorldServices::Gates(), nullptr);
    EXPECT_EQ(WorldServices::Windows(), nullptr);
    EXPECT_EQ(WorldServices::SceneTool(), nullptr);
    EXPECT_EQ(WorldServices::Achievements(), nullptr);
    EXPECT_EQ(WorldServices::Coin(), nullptr);
    EXPECT_EQ(WorldServices::Strip(), nullptr);
}

TEST_F(WorldServicesTest, BoundSceneFigureReadsNoneOnceDestroyed) {
    auto* coin = GameObject::Create("Coin")->AddComponent<FakeCoin>();
    WorldServices::BindCoin(Ptr<Component>(coin));
    WorldServices::BindStrip(Ptr<Component>(coin));  // not a level strip
    ASSERT_EQ(WorldServices::Coin(), coin);
    EXPECT_EQ(WorldServices::Strip(), nullptr);
    WorldServices::Coin()->SetNextScene("C1-S2-B", "");
    EXPECT_EQ(coin->next, "C1-S2-B");
    // The binding is not cleared by hand; the lookup itself must notice that the object is gone.
    DestroyImmediate(coin->gameObject());
    EXPECT_EQ(WorldServices::Coin(), nullptr);
}

TEST_F(WorldServicesTest, EachRunBindsTheLayersServicesAfresh) {
    auto* coin = GameObject::Create("Coin")->AddComponent<FakeCoin>();
    WorldServices::BindCoin(Ptr<Component>(coin));
    // Windows are set to none so that a value after the restart can only come from the new run's
    // binding.
    WorldServices::BindWindows(nullptr);
    ASSERT_EQ(WorldServices::Coin(), coin);

    Restart();
    // The run's bindings of the layers above, and none of the last run's.
    EXPECT_NE(WorldServices::Gates(), nullptr);
    EXPECT_NE(WorldServices::Windows(), nullptr);
    EXPECT_NE(WorldServices::ModeScreens(), nullptr);
    EXPECT_NE(WorldServices::Screens(), nullptr);
    EXPECT_NE(WorldServices::SceneTool(), nullptr);
    EXPECT_NE(WorldServices::Achievements(), nullptr);
    // Figures belong to a scene, so a restart leaves them empty until a scene object is bound
    // again.
    EXPECT_EQ(WorldServices::Coin(), nullptr);
    EXPECT_EQ(WorldServices::Strip(), nullptr);
}

}  // namespace
}  // namespace kesh::test

KESH_TYPE(kesh::test::FakeCoin) {}
