#pragma once
// The mini-game tests: the world fixture's save, a started root object with a dark modal and a
// pointer raycaster on its canvas, the window "MiniGame" (its template reader keyed "MiniGame"
// on the window, an unlock motion that counts its plays and ends after `motionSeconds`, the open
// sound "mg_open") and a plain prop-get window "PopupProp". The mini-game table has "A_B_C_2"
// and "A_B_C" (both play Prefabs/MiniGame/A_B_C: the null game, which sets the status MiniGame
// A_B_C_2 to 1), "N_O_M" (the null game without story mode, setting N_O_M), "Q_R_S" (no
// template) and "S_T_U" (a row whose template a test writes). The clock steps 0.01 s a frame. Sounds are not in the audio settings, so each play
// leaves a warning naming its id; the film curtain of the story switches is a bare one. Input goes through the input system: pointer clicks at screen
// points and the back key.

#include <string>
#include <vector>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/KeshModule.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/tween/motions/BaseMotion.h"
#include "game/minigames/frame/MiniGameServices.h"
#include "game/minigames/frame/UI_MiniGameWindow.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/VellicorKeshManager.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {

// An unlock motion: counts its plays and finishes `seconds` after each.
class CountingMotion : public BaseMotion {
    KESH_OBJECT(CountingMotion, BaseMotion)
public:
    float seconds = 0.5f;
    int plays = 0;
    void Finish() { EffectFinish(); }

protected:
    void OnSetFactorHandle(float) override {}
    void OnPlayEffect(bool) override {
        ++plays;
        Invoke("Finish", seconds);
    }
    void OnStopEffect() override { CancelInvoke("Finish"); }
};

class MiniGameTest : public ScreensTest {
protected:
    // The null game's template: its image covers the middle 300 x 300 of the screen.
    static constexpr float centreX = 960, centreY = 540;

    void SetUp() override {
        frameDelta = 0.01f;
        ScreensTest::SetUp();
        WriteContent("Resources/Config/minigame.csv",
                     "id,prefab,note,statusArr\n"
                     "A_B_C_2,1,four parts,\n"
                     "A_B_C,1,three parts,\n"
                     "Q_R_S,1,no template,\n"
                     "N_O_M,1,no unlock motion,\n"
                     "S_T_U,1,closing probe,\n");
        MiniGameCfg::Instance().Load();
        WriteContent("Resources/AudioSystemSetting.json", R"({"type": "AudioSystemSetting", "fields": {"audioParams": []}})");
        WriteContent("Resources/Windows/MiniGame.json", R"({"root": {"name": "MiniGame", "active": false,
            "rectTransform": {"sizeDelta": [1920, 1080]},
            "components": [{"type": "UI_MiniGameWindow", "fields": {"child": {"ref": 2}, "tweenPos": {"ref": 3},
                              "unlockMotion": {"ref": 4}, "audioId": "mg_open"}},
                           {"type": "PrefabReaderController", "fields": {"key": "MiniGame"}},
                           {"type": "test.CountingMotion", "id": 4}],
            "children": [{"id": 2, "name": "Content", "rectTransform": {"sizeDelta": [1920, 1080]},
              "components": [{"type": "TweenPosition", "id": 3, "enabled": false}]}]}})");
        WriteContent("Resources/Windows/PopupProp.json",
                     R"({"root": {"name": "PopupProp", "active": false, "rectTransform": {}, "components": [{"type": "KeshWindow"}]}})");
        WriteContent("Resources/Prefabs/MiniGame/A_B_C.json", NullGameTemplate("A_B_C_2"));
        WriteContent("Resources/Prefabs/MiniGame/N_O_M.json", NullGameTemplate("N_O_M", false));
        WriteContent("Resources/Prefabs/Dark.json", R"({"root": {"name": "Dark", "active": false,
            "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Image", "id": 5}, {"type": "DarkModalPro", "fields": {"darkBackgroundImage": {"ref": 5}}}]}})");
        WriteContent("Resources/KeshUISetting.json", R"({"type": "KeshUISetting", "fields": {}})");
        WriteContent("Resources/KeshTweenSetting.json", R"({"type": "KeshTweenSetting", "fields": {}})");
        WriteContent("Resources/UI/FilmCurtain.json", R"({"root": {"name": "FilmCurtain", "rectTransform": {},
            "components": [{"type": "FilmCurtain", "fields": {"topCurtain": {"ref": 2}, "downCurtain": {"ref": 3}}}],
            "children": [{"id": 2, "name": "Top", "rectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1]}},
                         {"id": 3, "name": "Down", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0]}}]}})");
        BindMiniGameServices();
        VellicorKeshManager::Internal_BindWorld();
        StartMiniGameRoot();
        Journal("OnBubbleBoxClosed");
        Journal("OnMGStoryModel");
        Journal("DiaryTipAdd");
    }

    // A template whose root is the null game with its status form (MiniGame `statusId` = 1).
    static std::string NullGameTemplate(const std::string& statusId, bool useUnlockMotion = true) {
        return R"({"root": {"name": "NullGame", "rectTransform": {"sizeDelta": [300, 300]},
            "components": [{"type": "Image"}, {"type": "tpl.NullGame", "fields": {"useUnlockMotion": )" +
               std::string(useUnlockMotion ? "true" : "false") + R"(}},
                           {"type": "SetStatusForm", "fields": {"statusParam": [{"type": "MiniGame", "id": ")" +
               statusId + R"(", "value": "1"}]}}]}})";
    }

    // The root object as the screens fixture starts it, with the dark modal template, rays on its
    // canvas and the back key.
    void StartMiniGameRoot() {
        KeshManager* root = StartRoot(false, "Prefabs/Dark");
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
        root->gameObject()->AddComponent<LogicModule>();
        Step();
    }

    // Opens the window as the room's openers do; the window when it shows, else none.
    UI_MiniGameWindow* Open(const std::string& id, bool playAudio = true) {
        VellicorKeshManager::ShowMiniGameWindow(id, nullptr, false, playAudio);
        return Shown() ? Window() : nullptr;
    }
    // The window (the screen manager builds it when it is not cached).
    static UI_MiniGameWindow* Window() { return dynamic_cast<UI_MiniGameWindow*>(GUIControl::GetWindow(ScreenName::MiniGame)); }
    static bool Shown() { return GUIControl::IsWindowShow(ScreenName::MiniGame); }
    static bool PropShown() { return GUIControl::IsWindowShow(ScreenName::PopupProp); }
    static CountingMotion* Motion(UI_MiniGameWindow* window) { return dynamic_cast<CountingMotion*>(window->unlockMotion.get()); }
    static int WindowStatus(const std::string& id) { return MiniGameStatusSaveManager::Instance().GetStatus("MiniGameWindow" + id); }
    static int GameStatus(const std::string& id) { return MiniGameStatusSaveManager::Instance().GetStatus(id); }

    // ---- input ----
    void Click(float x, float y, int button = 0) {
        Input::InjectMouseMove({x, y});
        Step();
        Input::InjectMouseButton(button, true);
        Step();
        Input::InjectMouseButton(button, false);
        Step();
    }
    void ClickGame() { Click(centreX, centreY); }
    void BackKey() {
        Input::InjectKey(KeyCode::Escape, true);
        Step();
        Input::InjectKey(KeyCode::Escape, false);
        Step();
    }

    // ---- journals ----
    // Records every post of the framework event under its name.
    void Journal(const std::string& name) {
        KeshEventCenter::AddListener(name, EventHandle<>(this, "journal " + name, [this, name] { events.push_back(name); }));
    }
    // The error lines so far, one a line (for failure messages).
    std::string Errors() const {
        std::string out;
        for (const auto& line : log.Lines())
            if (line.type == LogType::Error) out += line.text + "\n";
        return out;
    }
    int Sounds(const std::string& id) const { return log.Count(LogType::Warning, "[音效参数未初始化]:" + id); }
    int Posts(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

    std::vector<std::string> events;
};

}  // namespace kesh::test
