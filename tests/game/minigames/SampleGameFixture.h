#pragma once
// The sample games' tests: the mini-game fixture with the game's bundled template, its pictures
// and its table row, so the game plays as the content has it. The window fills the 1920 x 1080
// screen and the game's panel sits at its centre; input goes through the input system.

#include <fstream>
#include <iterator>
#include <string>

#include "tests/game/minigames/MiniGameFixture.h"

namespace kesh::test {

class SampleGameTest : public MiniGameTest {
protected:
    // Copies the bundled template of `id` and the pictures under Images/MiniGames, and makes `id`
    // the one row of the mini-game table.
    void UseBundledGame(const std::string& id) {
        const auto bundled = SourceDir() / "content";
        CopyContent(bundled, "Resources/Prefabs/MiniGame/" + id + ".json");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(bundled / "Resources/Images/MiniGames")) {
            if (entry.is_regular_file()) CopyContent(bundled, std::filesystem::relative(entry.path(), bundled).string());
        }
        WriteContent("Resources/Config/minigame.csv", "id,prefab,note,statusArr\n" + id + ",1,sample,\n");
        MiniGameCfg::Instance().Reload();
    }
    void CopyContent(const std::filesystem::path& from, const std::string& relative) {
        std::ifstream in(from / relative, std::ios::binary);
        ASSERT_TRUE(in) << relative;
        WriteContent(relative, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Opens the game and waits out the window's growth.
    UI_MiniGameWindow* OpenSettled(const std::string& id) {
        UI_MiniGameWindow* window = Open(id, false);
        StepSeconds(1);
        return window;
    }
    void Close() {
        GUIControl::CloseWindow(ScreenName::MiniGame);
        Step();
    }
    // A mouse drag in six moves; the button stays down when `hold` is set.
    void DragMouse(Vector2 from, Vector2 to, bool hold = false) {
        Input::InjectMouseMove(from);
        Step();
        Input::InjectMouseButton(0, true);
        Step();
        for (int i = 1; i <= 6; ++i) {
            Input::InjectMouseMove(from + (to - from) * (static_cast<float>(i) / 6.f));
            Step();
        }
        if (hold) return;
        Input::InjectMouseButton(0, false);
        Step();
    }
};

}  // namespace kesh::test
