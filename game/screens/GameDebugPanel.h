#pragma once
// The developer panels: the frame-rate and memory overlay, the cheat panel (one handler per
// button), the in-game debug menu and two test helpers. The panel and the menu exist only while
// the framework settings turn the debugger on: with it off they hide themselves when they wake and
// their handlers do nothing. The overlay only shows figures and is always available.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Record.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace kesh {

class FrameRateDebug : public MonoBehaviour {
    KESH_OBJECT(FrameRateDebug, MonoBehaviour)
public:
    static constexpr int64_t M = 1048576;

    bool isShowFrame = false;
    bool isShowMemo = false;
    // Where the two labels are drawn (green); each is hidden while its figure is off.
    Ptr<Text> frameLabel;
    Ptr<Text> memoLabel;

    float _timeInterval = 0.5f;
    float _memoTimer = 5.0f;
    float _Fps = 0;
    float _frameDeltaTime = 0;
    int64_t heapSize = 0, monoSize = 0, allocatedSize = 0;

    bool IsShowFrame() const { return isShowFrame; }
    void IsShowFrame(bool value) { isShowFrame = value; }
    bool IsShowMemo() const { return isShowMemo; }
    void IsShowMemo(bool value) { isShowMemo = value; }

    void Start() override;
    void Update() override;
    // "{fps}FPS {ms}ms" and the three memory lines, as drawn.
    std::string FrameText() const;
    std::string MemoText() const;

private:
    void ReadMemory();
    void Draw();
    int _frame = 0;
    float _lastTime = 0;
    float _memoLastTime = 0;
};

class GameDebugPanel : public MonoBehaviour {
    KESH_OBJECT(GameDebugPanel, MonoBehaviour)
public:
    Ptr<CanvasGroup> debugGroup;
    Ptr<FrameRateDebug> _frameDebug;

    void Awake() override;

    void OnChapterBtnClick();
    void OnProfileBtnClick();
    void OnDiaryBtnClick();
    void OnYearBtnClick();
    void OnGameBtnClick();
    void OnShowFrameRate();
    void OnShowMemo();
    void OnSetFrame60();
    void OnSetFrame30();
    void OnSetFrameDefault();
    void OnNextYear();
    void OnLastYear();
    void OnYearScrollOpen();
    void OpenDebugColor();
    void CloseDebugColor();
};

// The in-game debug menu: a drop-down per table field (the status and survey ids), made from
// `dropdownPfb`, then one button per entry, made from `btnPfb`, under `contentTrans`.
class InGameDebugUI : public MonoBehaviour {
    KESH_OBJECT(InGameDebugUI, MonoBehaviour)
public:
    Ptr<GameObject> dropdownPfb;
    Ptr<GameObject> btnPfb;
    Ptr<Transform> contentTrans;
    // A row of the status and survey tables, chosen by content.
    std::string gameStatusId;
    std::string surveyId;

    void Awake() override;
    // Removes every control under `contentTrans` and builds the buttons again.
    void InitTool();
    void ClearTool();
    void SetConfig(Object* target);

    void OpenSurvey();
    void SpeedUp();
    // Never below 0: a time scale of 0 stops game time.
    void SpeedDown();
    void CleanGameData();
    void Show() {}
    void Fade() {}

    // The entries as labelled on their buttons, in order.
    struct Entry {
        const char* methodName;
        void (InGameDebugUI::*method)();
    };
    static const std::vector<Entry>& Entries();
    // The fields chosen from a table's ids by a drop-down each, in order.
    struct TableField {
        const char* name;
        std::string InGameDebugUI::*member;
        std::vector<std::string> (*ids)();
    };
    static const std::vector<TableField>& TableFields();
};

// Adds the first `count` props of the table to the inventory.
class PropGainTest : public MonoBehaviour {
    KESH_OBJECT(PropGainTest, MonoBehaviour)
public:
    int count = 0;
    void AutoAddProp();
};

class AutoShadow : public MonoBehaviour {
    KESH_OBJECT(AutoShadow, MonoBehaviour)
public:
    Ptr<SpriteRenderer> thisRenderer;
    void GetRenderer();
};

// Four blue strips along the screen's edges, for checking safe margins: the left and right ones
// `wp` of the width wide, the top and bottom ones `hp` of the height high. Its object's rectangle
// should fill the screen; the strips follow the shares every frame.
class GUIBoxTest : public MonoBehaviour {
    KESH_OBJECT(GUIBoxTest, MonoBehaviour)
public:
    float wp = 0.02f;
    float hp = 0.03f;
    static constexpr Color background{0, 0, 1, 1};

    void Start() override;
    void LateUpdate() override;
    // Left, right, bottom, top; empty before Start.
    std::vector<Ptr<Image>> boxes;
};

// An underline's look, kept for the text tools; nothing reads it yet.
class UnderlineProperty : public Record {
    KESH_OBJECT(UnderlineProperty, Record)
public:
    Color _color = Color::white();
    Vector2 _position;
    float _width = 0;
    float _height = 0;
    Vector2 _privot;
};

}  // namespace kesh
