/*
 * Builds and drives an in-game debug window. Awake creates the lasting parts once, Update measures
 * the frame rate, and OnGUIPass shows, sizes and refreshes the window. A press changes _expansion
 * or _debugType or runs one of the current tab's actions, and the next GUI pass displays the
 * effect. Refresh compares a text of the displayed state with the previous one and rebuilds the
 * lines and action buttons only when they differ. Dragging only moves _windowRect, which OnGUIPass
 * then applies.
 */
#include "framework/core/debug/KeshDebugger.h"

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Application.h"
#include "engine/scene/ContentReader.h"
#include "engine/text/Font.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/debug/LogConsoleView.h"
#include "framework/core/settings/KeshSetting.h"

namespace kesh {

namespace {

constexpr float TitleHeight = 30, RowHeight = 36, Pad = 6;
constexpr int ConsoleLines = 10;

// Decimal megabytes, rounded down: 1999999 bytes reads as 1MB.
std::string MB(int64_t bytes) { return std::to_string(bytes / 1000000) + "MB"; }

// Takes the first word of the Linux machine id. A missing or empty file falls back to the device
// name, which two machines may share.
std::string DeviceUniqueId() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    if (in >> id) return id;
    return SystemInfo::deviceName();
}

RectTransform* MakeRect(Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent, true);
    // The cast is unchecked and relies on Create having made the object with a RectTransform.
    auto* rect = static_cast<RectTransform*>(go->transform());
    // Every part is placed from its parent's top-left corner.
    rect->anchorMin = rect->anchorMax = rect->pivot = Vector2(0, 1);
    return rect;
}

// Unchecked as well, so use it only for components on objects that came from MakeRect.
RectTransform* RectOf(Component* c) { return static_cast<RectTransform*>(c->transform()); }

// Callers count y downwards from the parent's top edge, while anchoredPosition grows upwards,
// hence the sign: y 30 is stored as -30.
void Place(RectTransform* rect, float x, float y, Vector2 size) {
    rect->anchoredPosition = Vector2(x, -y);
    rect->sizeDelta = size;
}

}  // namespace

GameObject* KeshDebugger::Create() {
    GameObject* go = GameObject::Create("Debugger");
    DontDestroyOnLoad(go);
    go->AddComponent<KeshDebugger>();
    return go;
}

void KeshDebugger::Awake() { BuildView(); }

// Full width and 60% of the height: a 1280 x 720 screen gives an expanded window of 1280 x 432.
void KeshDebugger::Start() { Expansion_Size = Vector2(static_cast<float>(Screen::width()), 0.6f * static_cast<float>(Screen::height())); }

void KeshDebugger::Update() {
    if (!AllowDebugging) return;
    ++_frameNumber;
    // Real time, so the figure keeps moving while the game's time scale is 0.
    float now = Time::realtimeSinceStartup();
    float elapsed = now - _lastShowFPSTime;
    if (elapsed < 1.0f) return;
    // Divides by the time that really passed, since the interval ends on the first frame past one
    // second: 150 frames in 1.25 seconds give 120.
    _fps = static_cast<int>(static_cast<float>(_frameNumber) / elapsed);
    _frameNumber = 0;
    _lastShowFPSTime = now;
}

// The text built in Refresh contains separators and so is never empty. Clearing this one forces a
// full redraw on the first pass after the debugger is enabled again.
void KeshDebugger::OnDisable() { shownState.clear(); }

// Creates the parts that last as long as the debugger. The FPS button and the tabs get their final
// places here, because they do not move within their parents; what depends on the window's size is
// placed by OnGUIPass and Refresh. Action buttons are left to Refresh, since they differ by tab.
void KeshDebugger::BuildView() {
    GameObject* canvasObject = GameObject::Create("DebuggerCanvas", transform(), true);
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 32000;  // over every game canvas
    canvasObject->AddComponent<GraphicRaycaster>();
    window = Ptr<RectTransform>(MakeRect(canvasObject->transform(), "Window"));
    windowImage = Ptr<Image>(window->gameObject()->AddComponent<Image>());
    // The drag handler sits on the window object and reports back through this reference, so it
    // must be set before the first drag.
    window->gameObject()->AddComponent<DebuggerWindowDrag>()->debugger = Ptr<KeshDebugger>(this);

    title = Ptr<Text>(MakeText(window.get(), "Title", 20));
    title->alignment = TextAnchor::MiddleCenter;
    title->SetText("DEBUGGER");
    fpsButton = Ptr<Button>(MakeButton(window.get(), "FPS", "FPS:0", Vector2(170, RowHeight)));
    Place(RectOf(fpsButton.get()), Pad, TitleHeight, Vector2(170, RowHeight));

    tabBar = Ptr<RectTransform>(MakeRect(window.get(), "Tabs"));
    for (size_t i = 0; i < std::size(TabLabels); ++i) {
        Button* tab = MakeButton(tabBar.get(), TabLabels[i], TabLabels[i], Vector2(110, RowHeight));
        // The step of 116 is the button's width of 110 plus a gap of 6, so the third tab starts at
        // 232.
        Place(RectOf(tab), static_cast<float>(i) * 116, 0, Vector2(110, RowHeight));
        tabButtons.emplace_back(tab);
    }
    content = Ptr<Text>(MakeText(window.get(), "Content", 18));
    content->verticalOverflow = Text::VerticalWrapMode::Truncate;
    RectTransform* consoleRect = MakeRect(window.get(), "Console");
    Text* consoleText = consoleRect->gameObject()->AddComponent<Text>();
    consoleText->fontSize = 16;
    console = Ptr<LogConsoleView>(consoleRect->gameObject()->AddComponent<LogConsoleView>());
    console->maxLines = ConsoleLines;
    actions = Ptr<RectTransform>(MakeRect(window.get(), "Actions"));
}

Text* KeshDebugger::MakeText(RectTransform* parent, const std::string& name, int fontSize) {
    RectTransform* rect = MakeRect(parent, name);
    Text* text = rect->gameObject()->AddComponent<Text>();
    text->fontSize = fontSize;
    // A label lies over its button's image, so it is kept out of pointer hits and the button
    // receives them.
    text->raycastTarget = false;
    return text;
}

Button* KeshDebugger::MakeButton(RectTransform* parent, const std::string& name, const std::string& label, Vector2 size) {
    RectTransform* rect = MakeRect(parent, name);
    rect->sizeDelta = size;
    Image* back = rect->gameObject()->AddComponent<Image>();
    Button* button = rect->gameObject()->AddComponent<Button>();
    button->targetGraphic = Ptr<Graphic>(back);
    Text* text = MakeText(rect, "Label", 18);
    text->alignment = TextAnchor::MiddleCenter;
    text->SetText(label);
    auto* textRect = text->rectTransform();
    // Anchors on opposite corners with a zero size difference stretch the label over the whole
    // button.
    textRect->anchorMin = Vector2(0, 0);
    textRect->anchorMax = Vector2(1, 1);
    textRect->sizeDelta = Vector2(0, 0);
    textRect->anchoredPosition = Vector2(0, 0);
    // The label is captured by value and stays what it was at creation. The FPS button therefore
    // still sends "FPS:0" when it reads "FPS:60", and Press matches labels, not what is displayed.
    button->onClick.AddListener(Delegate<void()>(button, "KeshDebugger.Press", [this, label] { Press(label); }));
    return button;
}

// With 6 levels, 0 is marked lowest, 5 highest, and 3 gets no mark. A single level counts as
// lowest, because that test comes first.
std::string KeshDebugger::QualityMark(int level, int levelCount) {
    if (level == 0) return " [最低]";
    if (level == levelCount - 1) return " [最高]";
    return "";
}

std::vector<std::string> KeshDebugger::TabLines() const {
    std::vector<std::string> lines;
    switch (_debugType) {
        case DebugType::Console:
            lines = {"Log Console"};
            break;
        case DebugType::Memory: {
            int64_t reserved = SystemInfo::usedMemoryBytes(), allocated = SystemInfo::heapInUseBytes();
            // The two figures are measured separately, so the heap figure may exceed the process
            // figure; the spare amount then reads 0, not a negative number. With 300MB and 120MB
            // it is 180MB.
            int64_t spare = reserved > allocated ? reserved - allocated : 0;
            lines = {"Memory Information",       "总内存：" + MB(reserved), "已占用内存：" + MB(allocated),
                     "空闲中内存：" + MB(spare), "堆内存：" + MB(reserved), "已使用堆内存：" + MB(allocated)};
            break;
        }
        case DebugType::System: {
            Resolution size = Display::windowSize();
            lines = {"System Information",
                     "操作系统：" + SystemInfo::operatingSystem(),
                     "系统内存：" + std::to_string(SystemInfo::systemMemorySizeMB()) + "MB",
                     "处理器：" + SystemInfo::deviceModel(),
                     "处理器数量：" + std::to_string(SystemInfo::processorCount()),
                     "显卡：SDL2 " + std::string(Display::hasWindow() ? "window" : "offscreen") + " renderer",
                     "显卡类型：SDL2",
                     "显存：0MB",
                     "显卡标识：0",
                     "显卡供应商：",
                     "显卡供应商标识码：0",
                     "设备模式：" + SystemInfo::deviceModel(),
                     "设备名称：" + SystemInfo::deviceName(),
                     "设备类型：Desktop",
                     "设备标识：" + DeviceUniqueId(),
                     "窗口：" + std::to_string(size.width) + "x" + std::to_string(size.height)};
            break;
        }
        case DebugType::Screen: {
            DisplayResolution r = Application::currentResolution();
            lines = {
                "Screen Information", "DPI：" + std::to_string(static_cast<int>(Screen::dpi())),
                "分辨率：" + std::to_string(r.width) + " x " + std::to_string(r.height) + " @ " + std::to_string(r.refreshRate) + "Hz"};
            break;
        }
        case DebugType::Quality: {
            int level = QualitySettings::GetQualityLevel();
            const auto& names = QualitySettings::names();
            // A level outside the list of names gives an empty name in place of an invalid index.
            std::string name = level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<size_t>(level)] : "";
            lines = {"Quality Information", "图形质量：" + name + QualityMark(level, static_cast<int>(names.size()))};
            break;
        }
        case DebugType::Environment:
            lines = {"Environment Information",           "项目名称：" + Application::productName(),         "项目ID：kesh",
                     "项目版本：" + Application::version(), "引擎版本：Kesh engine " + Application::version(), "公司名称：Kesh"};
            break;
    }
    return lines;
}

// Builds the current tab's list afresh on each call. Refresh makes the buttons from it and Press
// finds the action again by its label, so labels must be unique within a tab; of two equal ones
// only the first would run.
std::vector<KeshDebugger::Action> KeshDebugger::Actions() const {
    switch (_debugType) {
        case DebugType::Memory:
            return {{"卸载未使用的资源", &KeshDebugger::UnloadUnused}, {"使用GC垃圾回收", &KeshDebugger::CollectGarbage}};
        case DebugType::Screen: {
            std::vector<Action> list{{"全屏", &KeshDebugger::ToggleFullScreen}};
            // Resolution buttons are labelled by their size and handled in Press.
            for (const Resolution& r : Display::resolutions())
                list.push_back({std::to_string(r.width) + "x" + std::to_string(r.height), nullptr});
            return list;
        }
        case DebugType::Quality:
            return {{"降低一级图形质量", &KeshDebugger::LowerQuality}, {"提升一级图形质量", &KeshDebugger::RaiseQuality}};
        case DebugType::Console:
        case DebugType::Environment:
            return {{"打开Log", &KeshDebugger::ShowLog},
                    {"关闭Log", &KeshDebugger::CloseLog},
                    {"关闭Debugger", &KeshDebugger::CloseDebugger, 10},
                    {"退出程序", &KeshDebugger::Quit, 10}};
        case DebugType::System:
            break;
    }
    return {};
}

std::vector<std::string> KeshDebugger::ActionLabels() const {
    std::vector<std::string> labels;
    for (const Action& a : Actions()) labels.push_back(a.label);
    return labels;
}

// Handles a button by its label and tells whether anything matched. The FPS toggle and the tabs
// are tried first and work in either window state; actions are looked up only in the expanded
// window and only for the current tab.
bool KeshDebugger::Press(const std::string& label) {
    if (label.rfind("FPS:", 0) == 0 || label == "FPS") {
        _expansion = !_expansion;
        return true;
    }
    for (size_t i = 0; i < std::size(TabLabels); ++i)
        if (label == TabLabels[i]) {
            // Relies on TabLabels following the order of DebugType with values from 1, so index 0
            // selects value 1. Refresh uses the same offset to find the open tab.
            _debugType = static_cast<DebugType>(i + 1);
            return true;
        }
    if (!_expansion) return false;
    // The loop holds its own list, so an action that changes _debugType does not disturb it.
    for (const Action& a : Actions()) {
        if (a.label != label) continue;
        if (a.run) {
            (this->*a.run)();
        } else {
            // Only resolution entries have no function, so the label has the form "1280x720": the
            // text before the x gives 1280, the text after it 720. The full-screen mode is kept as
            // it is.
            auto x = label.find('x');
            Display::SetResolution(std::stoi(label.substr(0, x)), std::stoi(label.substr(x + 1)), Display::fullScreen());
        }
        return true;
    }
    return false;
}

void KeshDebugger::DragWindow(Vector2 delta) {
    _windowRect.x += delta.x;
    // Dragging up by 10 from y 50 gives 40, which is nearer to the top.
    _windowRect.y -= delta.y;  // the window's place counts down from the top
}

void KeshDebugger::OnGUIPass() {
    // The flag limits the load to one attempt even if no skin is found, so a missing asset is not
    // looked up on every pass. ApplySkin runs either way and then uses the defaults.
    if (!_debuggerSkin && !_hasGetSkin) {
        _hasGetSkin = true;
        _debuggerSkin = Ptr<DebuggerSkin>(Resources::Load<DebuggerSkin>("DebuggerSkin"));
        ApplySkin();
    }
    if (!window) return;
    // Set before the return below; otherwise a window already open would stay visible once
    // AllowDebugging is turned off.
    window->gameObject()->SetActive(AllowDebugging);
    if (!AllowDebugging) return;
    Vector2 size = _expansion ? Expansion_Size : UnExpansion_Size;
    _windowRect.width = size.x;
    _windowRect.height = size.y;
    Place(window.get(), _windowRect.x, _windowRect.y, size);
    Place(title->rectTransform(), 0, 0, Vector2(size.x, TitleHeight));
    Refresh();
}

void KeshDebugger::ApplySkin() {
    // A default-constructed skin supplies the colours when none was loaded; it needs to live only
    // until this method ends.
    DebuggerSkin fallback;
    const DebuggerSkin& skin = _debuggerSkin ? *_debuggerSkin : fallback;
    if (windowImage) windowImage->color = skin.windowColor;
    // The argument includes inactive objects, so parts hidden at the moment are styled too.
    for (Text* text : GetComponentsInChildren<Text>(true)) {
        text->color = skin.textColor;
        if (skin.font) text->font = skin.font;
    }
    for (Button* button : GetComponentsInChildren<Button>(true))
        if (auto* back = button->GetComponent<Image>()) back->color = skin.buttonColor;
}

void KeshDebugger::Refresh() {
    // _lastShowFPSTime changes about once a second even when the frame rate stays equal, so
    // figures such as memory use are renewed at that pace. Anything new that Refresh displays must
    // be added here, or its change appears only with the next such update.
    std::string state = std::to_string(_expansion) + "|" + std::to_string(static_cast<int>(_debugType)) + "|" + std::to_string(_fps) + "|" +
                        std::to_string(_lastShowFPSTime) + "|" + std::to_string(QualitySettings::GetQualityLevel());
    if (state == shownState) return;
    shownState = state;

    Text* fpsLabel = fpsButton->GetComponentInChildren<Text>();
    fpsLabel->SetText("FPS:" + std::to_string(_fps));
    fpsLabel->color = _fpsColor;
    tabBar->gameObject()->SetActive(_expansion);
    content->gameObject()->SetActive(_expansion && _debugType != DebugType::Console);
    console->gameObject()->SetActive(_expansion && _debugType == DebugType::Console);
    actions->gameObject()->SetActive(_expansion);
    // The parts below belong to the expanded window and were just hidden, so laying them out can
    // wait.
    if (!_expansion) return;

    // The 176 is the FPS button's width of 170 plus a gap of 6, so the tabs start at 182. The
    // width leaves room for six steps of 116.
    Place(tabBar.get(), Pad + 176, TitleHeight, Vector2(6 * 116, RowHeight));
    for (size_t i = 0; i < tabButtons.size(); ++i) {
        bool open = static_cast<int>(_debugType) == static_cast<int>(i) + 1;
        tabButtons[i]->GetComponentInChildren<Text>()->color = open ? Color::white() : Color(1, 1, 1, 0.5f);
    }
    // For an expanded window of 1280 x 432, top is 30 + 36 + 6 = 72, bottom is 432 - 36 - 6 = 390,
    // and the area between is 1268 x 312. The lower limit of 0 keeps a very low window from
    // getting a negative height.
    float top = TitleHeight + RowHeight + Pad;
    float bottom = Expansion_Size.y - RowHeight - Pad;
    Vector2 area(Expansion_Size.x - 2 * Pad, std::max(bottom - top - Pad, 0.0f));
    Place(content->rectTransform(), Pad, top, area);
    Place(static_cast<RectTransform*>(console->transform()), Pad, top, area);
    if (_debugType == DebugType::Console) console->Refresh();
    std::string text;
    for (const std::string& line : TabLines()) text += (text.empty() ? "" : "\n") + line;
    content->SetText(text);

    // Press leaves the rebuild to the GUI pass, so a button is not destroyed while its own click
    // handler is running.
    for (auto& old : actionButtons)
        if (old) DestroyImmediate(old->gameObject());
    actionButtons.clear();
    Place(actions.get(), Pad, bottom, Vector2(area.x, RowHeight));
    float x = 0;
    for (const Action& a : Actions()) {
        x += a.gapBefore;
        // size() counts bytes, and a Chinese character takes three in UTF-8, so this allows 22 for
        // each plus 24 of margin. Eight characters are 24 bytes and give 200; two give 68, which
        // is raised to 120.
        float width = std::max(120.0f, 22.0f * static_cast<float>(a.label.size()) / 3 + 24);
        Button* button = MakeButton(actions.get(), a.label, a.label, Vector2(width, RowHeight));
        Place(RectOf(button), x, 0, Vector2(width, RowHeight));
        actionButtons.emplace_back(button);
        x += width + Pad;
    }
    // The action buttons were only just created and have none of the skin's colours or font yet.
    ApplySkin();
}

void KeshDebugger::UnloadUnused() { Resources::UnloadUnusedAssets(); }
void KeshDebugger::CollectGarbage() { SystemInfo::CollectGarbage(); }
void KeshDebugger::ToggleFullScreen() {
    Resolution size = Display::windowSize();
    // Passes the present size back, so that only the mode changes.
    Display::SetResolution(size.width, size.height, !Display::fullScreen());
}
void KeshDebugger::LowerQuality() { QualitySettings::SetQualityLevel(QualitySettings::GetQualityLevel() - 1); }
void KeshDebugger::RaiseQuality() { QualitySettings::SetQualityLevel(QualitySettings::GetQualityLevel() + 1); }

void KeshDebugger::ShowLog() {
    KeshSetting* setting = KeshSetting::Instance();
    if (setting && setting->logSetting.logPrefab) {
        setting->logSetting.ShowLog();
        return;
    }
    // Without a log template the console opens inside the debugger.
    _debugType = DebugType::Console;
}

// Closes both forms of the log: the one opened from the settings and the debugger's own console
// tab. The latter gives way to Environment, which offers the same four actions.
void KeshDebugger::CloseLog() {
    if (KeshSetting* setting = KeshSetting::Instance()) setting->logSetting.CloseLog();
    if (_debugType == DebugType::Console) _debugType = DebugType::Environment;
}

// Deactivating the object also leads to OnDisable, so the view is drawn anew if something
// activates it again.
void KeshDebugger::CloseDebugger() { gameObject()->SetActive(false); }
void KeshDebugger::Quit() { Application::Quit(0); }

void DebuggerWindowDrag::OnDrag(PointerEventData& eventData) {
    if (debugger) debugger->DragWindow(eventData.delta);
}

}  // namespace kesh

KESH_TYPE(kesh::DebuggerSkin) {
    using kesh::DebuggerSkin;
    KESH_FIELDS(DebuggerSkin, font, fontSize, windowColor, buttonColor, textColor, verticalScrollbarColor);
}

KESH_TYPE(kesh::KeshDebugger) {
    using kesh::KeshDebugger;
    // Only these two can be set from content. The view's parts are made by BuildView and need no
    // stored value.
    KESH_FIELDS(KeshDebugger, AllowDebugging, _expansion);
}

// Has no content fields, because BuildView sets the debugger reference at run time.
KESH_TYPE(kesh::DebuggerWindowDrag) {}
