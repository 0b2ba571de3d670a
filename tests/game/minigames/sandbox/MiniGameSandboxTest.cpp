/*
 * Runs the mini-game sandbox over the real window and checks what it shows and announces. Opening
 * takes the requested id from a static slot. From then on the labels follow the window and the
 * number of listed statuses that are set. Once all of them are set, the sandbox posts an unlock
 * event with its prop id, which a listener here records, and the window later shows the prop and
 * closes. An id that cannot be opened ends the application with exit code 1.
 */
#include "game/minigames/frame/MiniGameSandbox.h"

#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/ui/Text.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "game/world/status/GameStatusExtension.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace kesh::test {
namespace {

// The sandbox with its two labels over the mini-game fixture's window; the null game of "A_B_C_2"
// lists one status, and "S_T_U" gets a game listing two.
class MiniGameSandboxTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        // The two statuses are of different kinds, the game's own and a world status named "door",
        // so the count has to look at both stores.
        WriteContent("Resources/Prefabs/MiniGame/S_T_U.json", R"({"root": {"name": "Pair", "rectTransform": {},
            "components": [{"type": "SetStatusForm", "fields": {"statusParam": [
                {"type": "MiniGame", "id": "S_T_U", "value": "1"}, {"type": "GameStatus", "id": "door", "value": "1"}]}}]}})");
        GameObject* go = GameObject::Create(MiniGameSandbox::sceneName);
        // Inactive until the prop id and both labels are set, so the sandbox becomes active fully
        // configured.
        go->SetActive(false);
        sandbox = go->AddComponent<MiniGameSandbox>();
        sandbox->propItemId = "key";
        sandbox->windowLabel = Ptr<Text>(GameObject::Create("Window", go->transform(), true)->AddComponent<Text>());
        sandbox->solvedLabel = Ptr<Text>(GameObject::Create("Solved", go->transform(), true)->AddComponent<Text>());
        go->SetActive(true);
        // Keeps all announcements in order instead of a flag, so a repeated one would show up in
        // the size of the list.
        KeshEventCenter::AddListener("OnMiniGameUnlock",
                                     EventHandle<std::string>(go, "unlock", [this](std::string prop) { announced.push_back(prop); }));
        Step();
    }
    void OpenInSandbox(const std::string& id) {
        // The id has to be in place before Open, which takes no argument and works from this slot.
        MiniGameSandbox::RequestedId() = id;
        sandbox->Open();
        Step();
    }
    std::string Solved() const { return sandbox->solvedLabel->text; }
    std::string WindowLabel() const { return sandbox->windowLabel->text; }

    MiniGameSandbox* sandbox = nullptr;
    std::vector<std::string> announced;
};

TEST_F(MiniGameSandboxTest, ASolvedGameRunsTheWholeProtocol) {
    OpenInSandbox("A_B_C_2");
    UI_MiniGameWindow* window = Window();
    ASSERT_TRUE(Shown()) << Errors();
    EXPECT_EQ(WindowLabel(), "MiniGameWindow 1");
    EXPECT_EQ(Solved(), "solved 0/1");
    StepSeconds(0.6f);  // the window's opening
    ClickGame();
    EXPECT_FALSE(window->Closeable()) << "story mode";
    // The waits bracket the moment at 0.6 s: 0.55 s after the click nothing is counted, after 0.65
    // s the status is.
    StepSeconds(0.55f);
    EXPECT_EQ(Solved(), "solved 0/1");
    StepSeconds(0.1f);  // the game applies its status at 0.6 s
    EXPECT_EQ(Solved(), "solved 1/1");
    // Now 0.85 s after the click and still silent; the announcement comes within the next 0.15 s.
    StepSeconds(0.2f);
    EXPECT_TRUE(announced.empty()) << "the room reacts a moment later";
    StepSeconds(0.15f);
    EXPECT_EQ(announced, std::vector<std::string>{"key"});
    EXPECT_EQ(Motion(window)->plays, 1);
    // The prop appears between 1.35 s and 1.55 s after the announcement was seen.
    StepSeconds(1.35f);
    EXPECT_FALSE(PropShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(PropShown());
    // Together with the waits before it this makes 2.85 s since the announcement was seen, and the
    // next wait passes the 3 s.
    StepSeconds(1.3f);
    EXPECT_TRUE(Shown()) << "the window closes 3 s after the announcement";
    StepSeconds(0.3f);
    EXPECT_FALSE(Shown());
    StepSeconds(0.5f);
    EXPECT_EQ(WindowLabel(), "MiniGameWindow 2");
    EXPECT_EQ(Solved(), "solved 1/1") << "the count stays once the window has closed";
    EXPECT_EQ(announced.size(), 1u) << "announced once";
}

TEST_F(MiniGameSandboxTest, TheGameReadsItsTextsInTheDefaultLanguage) {
    WriteContent("Resources/Config/language.csv", "id,file,displayName\nEnglish,text_en,English\n");
    WriteContent("Resources/Config/text_en.csv", "id,text,note\nmg_line,A line of the game,\n");
    // Proves that no language was set up beforehand, so the text found below comes from opening
    // the sandbox.
    ASSERT_FALSE(LocalizationManager::IsInit());
    OpenInSandbox("A_B_C_2");
    EXPECT_EQ(LocalizationManager::GetLocalization("mg_line").value_or(""), "A line of the game");
}

TEST_F(MiniGameSandboxTest, ItWaitsForEveryStatusTheGameLists) {
    OpenInSandbox("S_T_U");
    ASSERT_TRUE(Shown()) << Errors();
    EXPECT_EQ(Solved(), "solved 0/2");
    // The world status is set first, to show that the order of the list does not matter for the
    // count.
    GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, "door"));
    Step();
    EXPECT_EQ(Solved(), "solved 1/2");
    // A solved game is announced within 0.35 s, as the end of this test shows, so a silent second
    // means that the sandbox is waiting.
    StepSeconds(1);
    EXPECT_TRUE(announced.empty()) << "half solved is not solved";
    GameStatusExtension::SetStatus(StatusParam(SaveType::MiniGame, "S_T_U"));
    StepSeconds(0.35f);
    EXPECT_EQ(announced, std::vector<std::string>{"key"});
}

TEST_F(MiniGameSandboxTest, ARefusedIdOpensNothingAndQuitsWithOne) {
    for (const char* id : {"", "A_B", "X_Y_Z"}) {
        SCOPED_TRACE(id);
        // A new sandbox for each id, with no labels assigned, so the refusal has to work without
        // them.
        GameObject* go = GameObject::Create("Another");
        auto* other = go->AddComponent<MiniGameSandbox>();
        MiniGameSandbox::RequestedId() = id;
        other->Open();
        EXPECT_EQ(log.Count(LogType::Error, std::string("MiniGameSandbox: cannot open '") + id + "'"), 1) << Errors();
        Step();
        EXPECT_FALSE(Shown());
        EXPECT_TRUE(Application::QuitRequested());
        EXPECT_EQ(Application::ExitCode(), 1);
        log.Clear();
    }
}

}  // namespace
}  // namespace kesh::test
