#include "game/minigames/frame/MiniGameSandbox.h"

#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/ui/Text.h"
#include "framework/core/events/KeshEventCenter.h"
#include "game/world/status/GameStatusExtension.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

// A window "MiniGame" whose game lists two statuses, and the sandbox with its two labels; the
// announcements of an unlock are recorded.
class MiniGameSandboxTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        WriteContent("Resources/Windows/MiniGame.json", R"({"root": {"name": "MiniGame", "active": false, "rectTransform": {},
            "components": [{"type": "KeshWindow", "fields": {"child": {"ref": 2}}}],
            "children": [{"id": 2, "name": "Panel", "rectTransform": {}, "children": [{"name": "Game",
                "components": [{"type": "SetStatusForm", "fields": {"statusParam": [
                    {"type": "MiniGame", "id": "A_B_C_2", "value": "1"}, {"type": "GameStatus", "id": "door", "value": "1"}]}}]}]}]}})");
        StartRoot(true);
        GameObject* go = GameObject::Create(MiniGameSandbox::sceneName);
        go->SetActive(false);
        sandbox = go->AddComponent<MiniGameSandbox>();
        sandbox->propItemId = "key";
        sandbox->windowLabel = Ptr<Text>(GameObject::Create("Window", go->transform(), true)->AddComponent<Text>());
        sandbox->solvedLabel = Ptr<Text>(GameObject::Create("Solved", go->transform(), true)->AddComponent<Text>());
        go->SetActive(true);
        KeshEventCenter::AddListener("OnMiniGameUnlock",
                                     EventHandle<std::string>(go, "unlock", [this](std::string prop) { announced.push_back(prop); }));
        Step();
    }
    std::string Solved() const { return sandbox->solvedLabel->text; }

    MiniGameSandbox* sandbox = nullptr;
    std::vector<std::string> announced;
};

TEST_F(MiniGameSandboxTest, ReactsOnceTheStatusesHold) {
    MiniGameSandbox::RequestedId() = "A_B_C_2";
    sandbox->Open();
    Step();
    ASSERT_TRUE(GUIControl::IsWindowShow("MiniGame"));
    EXPECT_EQ(Solved(), "solved 0/2");
    EXPECT_EQ(sandbox->windowLabel->text.rfind("MiniGameWindow ", 0), 0u) << sandbox->windowLabel->text;

    GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, "door"));
    Step();
    EXPECT_EQ(Solved(), "solved 1/2");
    StepSeconds(1);
    EXPECT_TRUE(announced.empty()) << "half solved is not solved";

    GameStatusExtension::SetStatus(StatusParam(SaveType::MiniGame, "A_B_C_2"));
    Step();
    EXPECT_EQ(Solved(), "solved 2/2");
    StepSeconds(0.25f);
    EXPECT_TRUE(announced.empty()) << "the room reacts a moment later";
    StepSeconds(0.1f);
    EXPECT_EQ(announced, std::vector<std::string>{"key"});
    StepSeconds(2);
    EXPECT_EQ(announced.size(), 1u) << "announced once";
}

TEST_F(MiniGameSandboxTest, ARefusedIdOpensNothingAndQuitsWithOne) {
    for (const char* id : {"", "A_B", "X_Y_Z"}) {
        SCOPED_TRACE(id);
        GameObject* go = GameObject::Create("Another");
        auto* other = go->AddComponent<MiniGameSandbox>();
        MiniGameSandbox::RequestedId() = id;
        other->Open();
        EXPECT_EQ(log.Count(LogType::Error, std::string("MiniGameSandbox: cannot open '") + id + "'"), 1) << log.Joined();
        Step();
        EXPECT_FALSE(GUIControl::IsWindowShow("MiniGame"));
        EXPECT_TRUE(Application::QuitRequested());
        EXPECT_EQ(Application::ExitCode(), 1);
        log.Clear();
    }
}

}  // namespace
}  // namespace kesh::test
