/*
 * Opens a window over a room from the touched point, drops the content of the last show and
 * ignores closing input for a short busy time. The survey window builds on this: its show runs the
 * base first, then looks up the survey row, places a template through a prefab reader and records
 * status 1. Its close runs the one-time listeners, records status 2 and posts the event HintBar02
 * listens to. While the survey row is null, neither status is written.
 */
#include "game/screens/UI_FormWindow.h"

#include <charconv>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/Timers.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/assets/PrefabReaderController.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/util/KeshTool.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh {

namespace {
// The stored type must match exactly: a const char* is not found as std::string and gives null,
// just like an index past the end. The pointer looks into args and is valid no longer than args
// is.
template <class T>
const T* ArgAt(const ScreenArgs& args, size_t index) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

// Runs the listeners of one show and forgets them.
void RunOnce(Event<void()>& event) {
    // Copied and cleared before the call, so a listener that subscribes again while it runs is
    // kept for the next close.
    Event<void()> listeners = event;
    event.Clear();
    listeners.Invoke();
}
}  // namespace

void UI_FormWindow::OnShowIng(const ScreenArgs& args) {
    busying = true;
    rect = Ptr<RectTransform>(dynamic_cast<RectTransform*>(transform()));
    KeshWindow::OnShowIng(args);
    ClearPrefabTrans();
    if (args.size() < 2) {
        Debug::LogError("UI_FormWindow参数不正确");
        return;
    }
    Vector3 start{0, 0, 0};
    // Without a point, or when it cannot be mapped into the rectangle, the motion starts at the
    // origin.
    if (const auto* point = ArgAt<Vector2>(args, 2); point && rect) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(rect.get(), *point, local)) start = {local.x, local.y, 0};
    }
    if (tweenPos) tweenPos->from = start;
    // A timer left from a show less than half a second ago would end this show's busy time early.
    Timers::Cancel(this, "Idle");
    Timers::Add(Ptr<Object>(this), "Idle", busySeconds);
}

void UI_FormWindow::OnClickModalHandle() {
    if (!busying) CloseScreen();
}

void UI_FormWindow::OnBackScreenHandle() {
    if (!busying) KeshWindow::OnBackScreenHandle();
}

void UI_FormWindow::ClearPrefabTrans() { ClearPrefabTrans(child ? child->transform() : nullptr); }

void UI_FormWindow::ClearPrefabTrans(Transform* parent) {
    if (!parent) return;
    // Gathered first, because detaching a child shifts the indices GetChild counts by.
    std::vector<GameObject*> children;
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i)->gameObject());
    // Taken out at once: the new content is placed before the old is gone at the frame's end.
    for (GameObject* old : children) old->transform()->SetParent(nullptr, false);
    KeshTool::DestroyObjects(children);
}

void UI_FormWindow::OnClosing() {
    KeshWindow::OnClosing();
    RunOnce(closingAction);
}

void UI_FormWindow::OnClosed() {
    KeshWindow::OnClosed();
    RunOnce(closedAction);
}

// ---- survey close-up --------------------------------------------------------------------------------

std::string UI_SurveyWindow::TemplateName(const std::string& screenKey, const std::string& surveyId) {
    // The whole id must parse as an int: with key "Room", "12" gives "Room_12", while "12a" stops
    // before the end and stays "12a". An empty id or one too large for an int is also returned as
    // it is.
    int number = 0;
    const char* end = surveyId.data() + surveyId.size();
    auto [at, error] = std::from_chars(surveyId.data(), end, number);
    bool numeric = !surveyId.empty() && error == std::errc() && at == end;
    return numeric ? screenKey + "_" + surveyId : surveyId;
}

void UI_SurveyWindow::OnShowIng(const ScreenArgs& args) {
    UI_FormWindow::OnShowIng(args);
    // Nothing of the previous show is recorded again at this one's close.
    survey = nullptr;
    _id.clear();
    const auto* screenKey = ArgAt<std::string>(args, 0);
    const auto* surveyId = ArgAt<std::string>(args, 1);
    const auto* point = ArgAt<Vector2>(args, 2);
    const auto* playAudio = ArgAt<bool>(args, 3);
    if (!screenKey || !surveyId || !point || !playAudio) {
        Debug::LogError("UI_SurveyWindow: the open arguments are screen key, survey id, point and sound");
        return;
    }
    // A true result means the survey row was found, so its id can be read below.
    if (!LoadWindow(*screenKey, *surveyId, *point)) return;
    SurveySaveManager::Instance().SetStatus(survey->id, 1, true);
    if (*playAudio && !audioId.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(audioId);
}

bool UI_SurveyWindow::LoadWindow(const std::string& screenKey, const std::string& surveyId, Vector2) {
    survey = SurveyCfg::Instance().GetData(surveyId);
    if (!survey) {
        // Without its row the status would be recorded under no survey at all.
        Debug::LogError("UI_SurveyWindow: no survey " + surveyId);
        return false;
    }
    _id = surveyId;
    PrefabReaderController* reader = PrefabReaderController::GetPrefabController(screenKey);
    // A reader carried by the window registers now: the window's first show comes before its start.
    if (!reader)
        for (PrefabReaderController* own : gameObject()->GetComponentsInChildren<PrefabReaderController>(true))
            if (own->key == screenKey) own->Register(), reader = PrefabReaderController::GetPrefabController(screenKey);
    if (!reader) {
        Debug::LogError("UI_SurveyWindow: no template reader " + screenKey);
        // The row exists, so the survey still counts as opened although no template was placed.
        return true;
    }
    reader->GetPrefabInstance(TemplateName(screenKey, surveyId), child ? child->transform() : transform());
    return true;
}

void UI_SurveyWindow::OnClosing() {
    // The closing listeners run in here, before status 2 is stored and the event goes out.
    UI_FormWindow::OnClosing();
    if (survey) SurveySaveManager::Instance().SetStatus(survey->id, 2, true);
    KeshEventCenter::PostEvent("OnBubbleBoxClosed");
}

void UI_SurveyWindow::OnDisabled() {
    UI_FormWindow::OnDisabled();
    if (child && child->transform()->childCount() > 0) child->transform()->GetChild(0)->gameObject()->SetActive(false);
}

}  // namespace kesh

KESH_TYPE(kesh::UI_FormWindow) {
    using kesh::UI_FormWindow;
    KESH_FIELDS(UI_FormWindow, rect, tweenPos);
    t.Method("Idle", &UI_FormWindow::Idle);
}
KESH_TYPE(kesh::UI_SurveyWindow) { KESH_FIELDS(kesh::UI_SurveyWindow, audioId); }
