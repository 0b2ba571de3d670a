/*
 * Runs the developer tools: a frame-rate and memory overlay, a panel of cheat buttons, a menu
 * built while the game runs, and small test helpers. The overlay measures and redraws itself in
 * Update; the cheat panel only flips its show flags, and the change appears at the overlay's next
 * draw. The menu clones its controls from two prefabs, fed by static tables of fields and entries,
 * and the drop-downs write their choice into the id fields that later button handlers read. The
 * type blocks at the end list the fields and methods registered by name.
 */
#include "game/screens/GameDebugPanel.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/Application.h"
#include "engine/scene/ContentReader.h"
#include "engine/time/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/core/util/KeshTool.h"
#include "game/screens/SceneTool.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/world/status/GameStatusCfg.h"
#include "game/world/status/PropItemSaveManager.h"
#include "game/world/status/SaveDataStarter.h"
#include "game/world/tables/ItemCfg.h"
#include "game/world/tables/SurveyCfg.h"

namespace kesh {

namespace {

// Formats up to three numbers. Arguments the format does not use are ignored, so callers with one
// or two figures leave the rest at 0. Output longer than the 128-byte buffer is cut off, not
// overrun.
std::string Format(const char* format, double a, double b = 0, double c = 0) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

// A null label is skipped, so an overlay may have just one of the two. A hidden label keeps its
// old text, which is replaced in the same call that shows it again.
void ShowLabel(const Ptr<Text>& label, bool shown, const std::string& text) {
    if (!label) return;
    label->gameObject()->SetActive(shown);
    if (!shown) return;
    label->color = Color(0, 1, 0, 1);
    label->text = text;
}

// The panel and the menu go away at once when the developer tools are off.
bool KeepOnlyForDevelopers(MonoBehaviour* tool, const char* name) {
    // True tells the caller to go on with its setup; the menu builds its controls only on that
    // answer.
    if (SceneTool::DebugEnabled(name)) return true;
    tool->gameObject()->SetActive(false);
    return false;
}

}  // namespace

// ---- overlay ----------------------------------------------------------------------------------------

void FrameRateDebug::Start() {
    // Both timers start from the same moment. Memory is read here as well, since Update takes its
    // first reading only after _memoTimer seconds and the label would show zeros until then.
    _lastTime = _memoLastTime = Time::realtimeSinceStartup();
    ReadMemory();
}

// Counts frames and works out the averages once per interval, so the figures stay readable instead
// of jumping each frame. With 30 frames in 0.5 s, _frameDeltaTime is 0.5 / 30 = 0.0167 s and _Fps
// is 30 / 0.5 = 60, drawn as "60FPS 16.67ms". Between intervals the last result is drawn again.
void FrameRateDebug::Update() {
    ++_frame;
    const float now = Time::realtimeSinceStartup();
    const float elapsed = now - _lastTime;
    if (elapsed >= _timeInterval) {
        _frameDeltaTime = elapsed / static_cast<float>(_frame);
        _Fps = static_cast<float>(_frame) / elapsed;
        _frame = 0;
        _lastTime = now;
    }
    // Memory has its own slower timer and does not reset the frame counter.
    if (now - _memoLastTime >= _memoTimer) {
        _memoLastTime = now;
        ReadMemory();
    }
    Draw();
}

// Whole-number division by M drops the fraction: 157286400 bytes become 150, and MemoText then
// prints 150.0MB.
void FrameRateDebug::ReadMemory() {
    heapSize = SystemInfo::usedMemoryBytes() / M;
    monoSize = SystemInfo::heapInUseBytes() / M;
    allocatedSize = SystemInfo::heapInUseBytes() / M;
}

std::string FrameRateDebug::FrameText() const { return Format("%.0fFPS %.2fms", _Fps, _frameDeltaTime * 1000.0); }

std::string FrameRateDebug::MemoText() const {
    return Format("堆内存：%.1fMB\n", static_cast<double>(heapSize)) + Format("使用中：%.1fMB\n", static_cast<double>(monoSize)) +
           Format("已分配：%.1fMB", static_cast<double>(allocatedSize));
}

// Runs every frame even with both figures off, because this is also what hides the labels after a
// flag is cleared.
void FrameRateDebug::Draw() {
    ShowLabel(frameLabel, isShowFrame, FrameText());
    ShowLabel(memoLabel, isShowMemo, MemoText());
}

// ---- cheat panel ------------------------------------------------------------------------------------

void GameDebugPanel::Awake() { KeepOnlyForDevelopers(this, "GameDebugPanel"); }

// Needs a current manager as well as the debugger; without one the click does nothing.
void GameDebugPanel::OnChapterBtnClick() {
    if (!SceneTool::DebugEnabled("OnChapterBtnClick")) return;
    if (KeshManager* root = KeshManager::Current()) root->GotoLevel("NewAnimation");
}
void GameDebugPanel::OnProfileBtnClick() { SceneTool::ChangeCoin(); }
void GameDebugPanel::OnDiaryBtnClick() { SceneTool::UnlcokDiaryUI(); }
void GameDebugPanel::OnYearBtnClick() { SceneTool::UnlockAllYear(); }
void GameDebugPanel::OnGameBtnClick() { SceneTool::UnlockMiniGame(); }
// Only switches the figure on; a second click changes nothing. The same holds for OnShowMemo.
void GameDebugPanel::OnShowFrameRate() {
    if (_frameDebug) _frameDebug->IsShowFrame(true);
}
void GameDebugPanel::OnShowMemo() {
    if (_frameDebug) _frameDebug->IsShowMemo(true);
}
// The three frame-rate handlers write through the reference that targetFrameRate() returns, so the
// last button pressed wins.
void GameDebugPanel::OnSetFrame60() { Application::targetFrameRate() = 60; }
void GameDebugPanel::OnSetFrame30() { Application::targetFrameRate() = 30; }
void GameDebugPanel::OnSetFrameDefault() { Application::targetFrameRate() = -1; }
void GameDebugPanel::OnNextYear() {
    if (SceneTool::DebugEnabled("OnNextYear")) SceneTool::UnlockNextYear();
}
void GameDebugPanel::OnLastYear() {
    if (SceneTool::DebugEnabled("OnLastYear")) SceneTool::UnlockLastYear();
}
void GameDebugPanel::OnYearScrollOpen() { SceneTool::UnlockScroll(); }
// Changes only the group's alpha; the object stays active, so CloseDebugColor can be undone by
// this handler.
void GameDebugPanel::OpenDebugColor() {
    if (debugGroup) debugGroup->alpha = 1;
}
void GameDebugPanel::CloseDebugColor() {
    if (debugGroup) debugGroup->alpha = 0;
}

// ---- debug menu -------------------------------------------------------------------------------------

const std::vector<InGameDebugUI::Entry>& InGameDebugUI::Entries() {
    // Built once, on the first call. The order here is the order of the buttons, and each name
    // serves as the button's label, its object's name and the name given to its click delegate.
    static const std::vector<Entry> entries = {
        {"打开调查点", &InGameDebugUI::OpenSurvey},
        {"游戏加速", &InGameDebugUI::SpeedUp},
        {"游戏减速", &InGameDebugUI::SpeedDown},
    };
    return entries;
}

void InGameDebugUI::Awake() {
    if (KeepOnlyForDevelopers(this, "InGameDebugUI")) InitTool();
}

// The children are gathered before the first is destroyed, so that removing one cannot shift the
// indexes of those still to be visited.
void InGameDebugUI::ClearTool() {
    if (!contentTrans) return;
    std::vector<GameObject*> children;
    for (int i = 0; i < contentTrans->childCount(); ++i) children.push_back(contentTrans->GetChild(i)->gameObject());
    for (GameObject* child : children) KeshTool::DestroyObject(child);
}

// Clearing first lets the menu be rebuilt at will without doubling its controls.
void InGameDebugUI::InitTool() {
    ClearTool();
    SetConfig(this);
}

// Pairs each string field with a function that reads its table's ids. The list is static, but the
// ids are fetched anew whenever SetConfig runs, and a table without a row list gives an empty list
// instead of failing.
const std::vector<InGameDebugUI::TableField>& InGameDebugUI::TableFields() {
    static const std::vector<TableField> fields = {
        {"gameStatusId", &InGameDebugUI::gameStatusId,
         [] {
             std::vector<std::string> ids;
             if (auto rows = GameStatusCfg::Instance().ConfigList())
                 for (const auto& row : *rows) ids.push_back(row->id);
             return ids;
         }},
        {"surveyId", &InGameDebugUI::surveyId,
         [] {
             std::vector<std::string> ids;
             if (auto rows = SurveyCfg::Instance().ConfigList())
                 for (const auto& row : *rows) ids.push_back(row->id);
             return ids;
         }},
    };
    return fields;
}

void InGameDebugUI::SetConfig(Object* target) {
    // Only this object can be the target, since the fields are reached through member pointers of
    // this class.
    if (target != this || !contentTrans) return;
    // A drop-down per table field: its options the table's ids in table order; the field takes the
    // shown id at once (the field's own id when the table has it, else the first) and on every change.
    if (dropdownPfb)
        for (const TableField& field : TableFields()) {
            GameObject* made = Instantiate(dropdownPfb.get(), contentTrans.get());
            Dropdown* choice = made ? made->GetComponent<Dropdown>() : nullptr;
            // A clone without a Dropdown is left as it was made, unnamed and not wired up, and the
            // loop goes on to the next field.
            if (!choice) continue;
            made->name = field.name;
            made->SetActive(true);
            std::vector<std::string> ids = field.ids();
            auto at = std::find(ids.begin(), ids.end(), this->*field.member);
            // With ids a, b, c and a field holding c, the index is 2; a field holding an unknown
            // id gives 0, the first option.
            const int shown = at == ids.end() ? 0 : static_cast<int>(at - ids.begin());
            choice->SetOptions(ids);
            // Set without notifying, so the field is filled by hand on the next line rather than
            // through a listener.
            choice->SetValueWithoutNotify(shown);
            this->*field.member = choice->CaptionText();
            // The listener keeps its own copy of ids, because the local list ends with this pass
            // of the loop. An index outside the list leaves the field as it was.
            choice->onValueChanged.AddListener(Delegate<void(int)>(this, field.name, [this, member = field.member, ids](int index) {
                if (index >= 0 && index < static_cast<int>(ids.size())) this->*member = ids[static_cast<size_t>(index)];
            }));
        }
    // Without a button prefab the menu still keeps the drop-downs made above.
    if (!btnPfb) return;
    for (const Entry& entry : Entries()) {
        GameObject* made = Instantiate(btnPfb.get(), contentTrans.get());
        if (!made) continue;
        made->name = entry.methodName;
        made->SetActive(true);
        if (Text* label = made->GetComponentInChildren<Text>(true)) label->text = entry.methodName;
        // The entry's method pointer is captured by value and called on this menu, so a new button
        // needs only a new row in Entries().
        if (Button* button = made->GetComponent<Button>())
            button->onClick.AddListener(Delegate<void()>(this, entry.methodName, [this, method = entry.method] { (this->*method)(); }));
    }
}

// Opens the survey whose id the drop-down last put into surveyId, and only while the game is
// running.
void InGameDebugUI::OpenSurvey() {
    if (!SceneTool::DebugEnabled("OpenSurvey") || !SceneTool::IsRunning()) return;
    VellicorKeshManager::ShowSurvery(surveyId, nullptr, false, true);
}

// Adds a whole step of 1 to the current speed, with no upper limit here.
void InGameDebugUI::SpeedUp() {
    if (SceneTool::DebugEnabled("SpeedUp")) KeshManager::GameSpeed(KeshManager::GameSpeed() + 1);
}

void InGameDebugUI::SpeedDown() {
    // The floor matters for fractional speeds too: from 0.5 a step down would give -0.5, and 0 is
    // set instead.
    if (SceneTool::DebugEnabled("SpeedDown")) KeshManager::GameSpeed(std::max(0.0f, KeshManager::GameSpeed() - 1));
}

// The save is deleted before the level reloads, and the views change last. The view first goes to
// None and then to the settings' game view; with no settings object it stays at None.
void InGameDebugUI::CleanGameData() {
    if (!SceneTool::DebugEnabled("CleanGameData") || !SceneTool::IsRunning()) return;
    SaveDataGetter::DeleteSaveData();
    KeshManager::ReloadLevel();
    GUIControl::ChangeView(ScreenName::None);
    if (KeshSetting* setting = KeshSetting::Instance()) GUIControl::ChangeView(setting->gameView);
}

// ---- test helpers -----------------------------------------------------------------------------------

void GUIBoxTest::Start() {
    // This order must match the rows of the shares table in LateUpdate, which pairs strips and
    // shares by index.
    static const char* const names[] = {"Left", "Right", "Bottom", "Top"};
    for (const char* name : names) {
        GameObject* go = GameObject::Create(name, transform(), true);
        auto* box = go->AddComponent<Image>();
        box->color = background;
        // The strips are for looking at only, so they must not catch pointer hits meant for the
        // screen beneath.
        box->raycastTarget = false;
        boxes.emplace_back(box);
    }
    // Places the strips at once instead of leaving them at their created size until the next late
    // update.
    LateUpdate();
}

void GUIBoxTest::LateUpdate() {
    if (boxes.size() != 4) return;
    // Anchor shares of the parent rectangle (the screen): {min, max} per strip.
    const Vector2 shares[4][2] = {
        {{0, 0}, {wp, 1}}, {{1 - wp, 0}, {1, 1}}, {{0, 0}, {1, hp}}, {{0, 1 - hp}, {1, 1}}};
    // With wp 0.02 and hp 0.03 the right strip spans 0.98 to 1 across and the top one 0.97 to 1
    // upwards. Strips already at their shares are skipped, so a frame without changes writes
    // nothing.
    for (size_t i = 0; i < 4; ++i) {
        RectTransform* rect = boxes[i] ? boxes[i]->rectTransform() : nullptr;
        if (!rect) continue;
        if (rect->anchorMin == shares[i][0] && rect->anchorMax == shares[i][1]) continue;
        rect->anchorMin = shares[i][0];
        rect->anchorMax = shares[i][1];
        // Zero size and offset make the strip fill its anchors exactly, leaving the shares alone
        // to decide its place.
        rect->sizeDelta = {0, 0};
        rect->anchoredPosition = {0, 0};
    }
}

void PropGainTest::AutoAddProp() {
    if (!SceneTool::DebugEnabled("AutoAddProp")) return;
    auto rows = PropItemCfg::Instance().ConfigList();
    const int total = static_cast<int>(rows->size());
    Debug::Log("道具总数：" + std::to_string(total));
    // The limited value is written back to the field: with 12 rows, 50 becomes 12 and -3 becomes
    // 0, so the loop cannot run past the table.
    count = std::clamp(count, 0, total);
    for (int i = 0; i < count; ++i) PropItemSaveManager::Instance().AddPropItem((*rows)[static_cast<size_t>(i)]->id);
}

// Stores the sprite renderer found on this same object in the registered field.
void AutoShadow::GetRenderer() { thisRenderer = Ptr<SpriteRenderer>(GetComponent<SpriteRenderer>()); }

}  // namespace kesh

// The show flags and labels are registered; the two intervals are not and keep their defaults from
// the class.
KESH_TYPE(kesh::FrameRateDebug) { KESH_FIELDS(kesh::FrameRateDebug, isShowFrame, isShowMemo, frameLabel, memoLabel); }

KESH_TYPE(kesh::GameDebugPanel) {
    using P = kesh::GameDebugPanel;
    KESH_FIELDS(P, debugGroup, _frameDebug);
    // The strings are the names the handlers are registered under, so renaming a method in code
    // does not require changing its string.
    t.Method("OnChapterBtnClick", &P::OnChapterBtnClick)
        .Method("OnProfileBtnClick", &P::OnProfileBtnClick)
        .Method("OnDiaryBtnClick", &P::OnDiaryBtnClick)
        .Method("OnYearBtnClick", &P::OnYearBtnClick)
        .Method("OnGameBtnClick", &P::OnGameBtnClick)
        .Method("OnShowFrameRate", &P::OnShowFrameRate)
        .Method("OnShowMemo", &P::OnShowMemo)
        .Method("OnSetFrame60", &P::OnSetFrame60)
        .Method("OnSetFrame30", &P::OnSetFrame30)
        .Method("OnSetFrameDefault", &P::OnSetFrameDefault)
        .Method("OnNextYear", &P::OnNextYear)
        .Method("OnLastYear", &P::OnLastYear)
        .Method("OnYearScrollOpen", &P::OnYearScrollOpen)
        .Method("OpenDebugColor", &P::OpenDebugColor)
        .Method("CloseDebugColor", &P::CloseDebugColor);
}

KESH_TYPE(kesh::InGameDebugUI) {
    using U = kesh::InGameDebugUI;
    KESH_FIELDS(U, dropdownPfb, btnPfb, contentTrans, gameStatusId, surveyId);
    // CleanGameData has no row in Entries(), so the menu makes no button for it; it is offered by
    // name here.
    t.Method("InitTool", &U::InitTool)
        .Method("ClearTool", &U::ClearTool)
        .Method("OpenSurvey", &U::OpenSurvey)
        .Method("SpeedUp", &U::SpeedUp)
        .Method("SpeedDown", &U::SpeedDown)
        .Method("CleanGameData", &U::CleanGameData);
}

KESH_TYPE(kesh::GUIBoxTest) { KESH_FIELDS(kesh::GUIBoxTest, wp, hp); }

KESH_TYPE(kesh::UnderlineProperty) { KESH_FIELDS(kesh::UnderlineProperty, _color, _position, _width, _height, _privot); }

KESH_TYPE(kesh::PropGainTest) {
    KESH_FIELDS(kesh::PropGainTest, count);
    t.Method("AutoAddProp", &kesh::PropGainTest::AutoAddProp);
}

KESH_TYPE(kesh::AutoShadow) {
    KESH_FIELDS(kesh::AutoShadow, thisRenderer);
    t.Method("GetRenderer", &kesh::AutoShadow::GetRenderer);
}
