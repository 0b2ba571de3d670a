#pragma once
// KeshDebugger: the on-screen debugger of development builds. A draggable "DEBUGGER" window drawn
// with the UI layer: shrunk it shows the frame rate, expanded it adds tabs of memory, system,
// screen, quality and environment figures, the log console and switches for the log, the
// debugger itself and quitting.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Resources.h"
#include "engine/text/Font.h"

namespace kesh {

class Button;
class GameObject;
class Image;
class LogConsoleView;
class RectTransform;
class Text;

enum class DebugType { Console, Memory, System, Screen, Quality, Environment };

// The debugger's look, read from the resource "DebuggerSkin" when there is one.
class DebuggerSkin : public ScriptableObject {
    KESH_OBJECT(DebuggerSkin, ScriptableObject)
public:
    Ptr<Font> font;
    int fontSize = 20;
    Color windowColor{0.08f, 0.09f, 0.12f, 0.88f};
    Color buttonColor{0.25f, 0.28f, 0.36f, 1};
    Color textColor = Color::white();
    Color verticalScrollbarColor{0.5f, 0.5f, 0.55f, 1};
};

class KeshDebugger : public MonoBehaviour {
    KESH_OBJECT(KeshDebugger, MonoBehaviour)
public:
    // The scene object "Debugger" with a debugger on it, kept across scene loads.
    static GameObject* Create();

    bool AllowDebugging = true;
    DebugType _debugType = DebugType::Memory;
    bool _expansion = false;
    Rect _windowRect{0, 0, 100, 60};
    Vector2 Expansion_Size{600, 360};
    Vector2 UnExpansion_Size{200, 100};
    int _fps = 0;
    Color _fpsColor = Color::white();
    int _frameNumber = 0;
    float _lastShowFPSTime = 0;
    Vector2 _scrollSystemView, _scrollScreenView;
    Ptr<DebuggerSkin> _debuggerSkin;
    bool _hasGetSkin = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override { OnGUIPass(); }
    void OnDisable() override;

    // One drawing pass: the skin's one load attempt, the window's size and its content.
    void OnGUIPass();
    // The open tab's lines as drawn (for the view and for checks).
    std::vector<std::string> TabLines() const;
    // The labels of the open tab's buttons, in order.
    std::vector<std::string> ActionLabels() const;
    // Presses the frame-rate button, a tab button or an action button by its label.
    bool Press(const std::string& label);
    // Moves the window by a pointer's movement in screen pixels (y up).
    void DragWindow(Vector2 delta);
    // " [最低]" at level 0, " [最高]" at the top level, "" otherwise.
    static std::string QualityMark(int level, int levelCount);
    static constexpr const char* TabLabels[] = {"内存", "系统", "分辨率", "质量", "系统环境"};

private:
    struct Action {
        std::string label;
        void (KeshDebugger::*run)();
        float gapBefore = 0;
    };
    std::vector<Action> Actions() const;
    void BuildView();
    void Refresh();
    Button* MakeButton(RectTransform* parent, const std::string& name, const std::string& label, Vector2 size);
    Text* MakeText(RectTransform* parent, const std::string& name, int fontSize);
    void ApplySkin();

    void UnloadUnused();
    void CollectGarbage();
    void ToggleFullScreen();
    void LowerQuality();
    void RaiseQuality();
    void ShowLog();
    void CloseLog();
    void CloseDebugger();
    void Quit();

    Ptr<RectTransform> window;
    Ptr<Image> windowImage;
    Ptr<Text> title;
    Ptr<Button> fpsButton;
    Ptr<RectTransform> tabBar;
    Ptr<Text> content;
    Ptr<RectTransform> actions;
    Ptr<LogConsoleView> console;
    std::vector<Ptr<Button>> tabButtons;
    std::vector<Ptr<Button>> actionButtons;
    std::string shownState;  // what the view last showed; rebuilt when it changes
};

// Lets the debugger's window be dragged in every state.
class DebuggerWindowDrag : public MonoBehaviour, public IDragHandler {
    KESH_OBJECT(DebuggerWindowDrag, MonoBehaviour)
public:
    Ptr<KeshDebugger> debugger;
    void OnDrag(PointerEventData& eventData) override;
};

}  // namespace kesh
