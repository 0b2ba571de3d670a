/*
 * Decides when a guide shows and dresses the bar that shows it. GuideCtrl reacts to status
 * changes, scrolling and being enabled; its Open makes sure the overlay exists, and the overlay
 * finds or copies the bar for the guide's id and sets its text, place and animation. The overlay
 * pointer and the bar map live in the run's shared data, so controllers reach a bar by id and hold
 * no pointer to it. A plain Close removes the bar and lets the guide open again, while CheckClose
 * also writes the completion status.
 */
#include "game/screens/GuidingPop.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/ContentReader.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/time/Routine.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/util/KeshTool.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/screens/UI_HintForm.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh {

namespace {

// Every test holds; an empty list holds.
bool AllHold(const std::vector<StatusArgs>& tests) {
    for (const StatusArgs& test : tests)
        if (!test.Holds()) return false;
    return true;
}

}  // namespace

// ---- GuidingBar ----------------------------------------------------------------------------------

GuidingBar::GuidingBar() = default;
GuidingBar::~GuidingBar() = default;

// Null when there are too few children, so a template may lack the pointer or the tip panel. The
// index must not be negative.
Transform* GuidingBar::Child(int index) const { return transform()->childCount() > index ? transform()->GetChild(index) : nullptr; }

void GuidingBar::Start() {
    if (!audioId.empty()) AudioSystem::PlayAudioWith(audioId);
}

void GuidingBar::SetTip(const std::string& key) {
    // Comes before the empty-key return, because a guide without text still shows its pointer.
    gameObject()->SetActive(true);
    if (key.empty()) return;
    if (Transform* panel = Child(1)) panel->gameObject()->SetActive(true);
    // The text changes before the size is taken, since the background's height follows from the
    // text's.
    if (label) label->ChangeLocalization(key);
    SetTipSize();
}

void GuidingBar::SetTipSize() {
    if (!tmpUI || !bg) return;
    // Lays the text out now; otherwise the height read below could still belong to the previous
    // text.
    if (auto* fitter = tmpUI->GetComponent<ContentSizeFitter>()) fitter->SetLayoutVertical();
    RectTransform* rect = tmpUI->rectTransform();
    const float h = rect ? rect->rect().height : 0;
    bg->SetSizeWithCurrentAnchors(1, PaddedHeight(minHeight, h, tipMargin));
}

void GuidingBar::SetTipPos(Vector2 p) {
    if (!bg) return;
    // Moves the panel that holds the background rather than the background itself.
    if (auto* panel = dynamic_cast<RectTransform*>(bg->parent())) panel->anchoredPosition = p;
}

void GuidingBar::SetPos(float eulerZ, Vector3 p, bool ui, Vector2 anchorMin, Vector2 anchorMax) {
    if (ui) {
        // The anchors are set first because anchoredPosition is measured from them. The z of `p`
        // is not used here.
        if (auto* rect = dynamic_cast<RectTransform*>(transform())) {
            rect->anchorMin = anchorMin;
            rect->anchorMax = anchorMax;
            rect->anchoredPosition = {p.x, p.y};
        }
    } else {
        transform()->SetPosition(p);
    }
    // Turns the pointer child alone, so the tip panel beside it stays upright.
    if (Transform* pointerNode = Child(0)) pointerNode->SetLocalEulerAngles({0, 0, eulerZ});
}

// An empty loop name leaves the pointer child as it is. The skeleton wrapper is made at the first
// use and kept, so dressing the bar again reuses it.
void GuidingBar::SetAnim(const std::string& loop, const std::string& act, const std::string& skin) {
    if (loop.empty()) return;
    Transform* pointerNode = Child(0);
    if (!pointerNode) return;
    pointerNode->gameObject()->SetActive(true);
    if (!pointer)
        if (auto* graphic = pointerNode->gameObject()->GetComponent<SkeletonGraphic>()) pointer = std::make_unique<SpineEntity>(graphic);
    if (!pointer) return;
    if (!skin.empty()) {
        pointer->ChangeSkin(skin);
        // Changing a skin does not by itself reset the slots, so attachments of the old skin could
        // remain without the setup pose.
        if (BaseSkCtl* ctl = pointer->Controller()) ctl->SetToSetupPose();
    }
    if (act.empty()) {
        pointer->SetAnimation(0, loop, true);
        return;
    }
    // Plays `act` once with `loop` queued behind it on the same track, so the pointer goes on
    // looping after its one-time action.
    pointer->SetAnimation(0, act, false);
    pointer->AddAnimation(0, loop, true, 0);
}

// ---- GuidingPop ----------------------------------------------------------------------------------

void GuidingPop::Show() {
    // One overlay per run: further calls do nothing while it lives, so Open can call this each
    // time.
    if (Run()._instance) return;
    KeshManager* root = KeshManager::Current();
    GameObject* made = GUIControl::LoadInstancePrefab(templatePath, root ? root->windowLayer.get() : nullptr);
    if (!made) return;
    auto* pop = made->GetComponent<GuidingPop>();
    if (!pop) {
        Debug::LogError(std::string(templatePath) + " has no GuidingPop");
        // Removes the useless copy and leaves _instance unset, so a later Show tries again.
        KeshTool::DestroyObject(made);
        return;
    }
    Run()._instance = Ptr<GuidingPop>(pop);
    pop->Init();
}

void GuidingPop::Init() {
    // Guards against adding the handler twice. The flag also tells CleanEvent whether there is
    // anything to remove.
    if (listening) return;
    listening = true;
    KeshScreen::On_ShowingHandle().Add(KeshScreen::ScreenHandle(this, &GuidingPop::OnScreenShowing));
}

void GuidingPop::CleanEvent() {
    if (!listening) return;
    listening = false;
    // Has to name the same object and method as Init did, or the handler would stay registered.
    KeshScreen::On_ShowingHandle().Remove(KeshScreen::ScreenHandle(this, &GuidingPop::OnScreenShowing));
}

void GuidingPop::OnScreenShowing(KeshScreen* screen) {
    if (!screen) return;
    // Screens without a screenName are matched by their object's name.
    const std::string& name = screen->screenName.empty() ? screen->gameObject()->name : screen->screenName;
    if (GUIControl::IsMatchScreen(name, ScreenName::Menu)) CloseAll();
}

void GuidingPop::CloseAll() {
    for (auto& [guide, bar] : Dic())
        if (bar) KeshTool::DestroyObject(bar->gameObject());
    Dic().clear();
}

// A bar is keyed by guide id, and an entry whose bar is gone counts as none. `prefabId` matters
// just for a new bar: an existing one keeps its template and is only dressed again. Controllers
// sharing an id therefore share one bar, the last to open it setting its looks.
GuidingBar* GuidingPop::CreateBar(const std::string& id, int prefabId, const std::string& tipKey, bool ui, const std::string& loop,
                                  const std::string& act, const std::string& skin, Vector3 pos, float eulerZ, Vector2 tipPos,
                                  Vector2 anchorMin, Vector2 anchorMax) {
    auto& dic = Dic();
    auto found = dic.find(id);
    GuidingBar* bar = found != dic.end() ? found->second.get() : nullptr;
    if (!bar) {
        if (prefabId < 0 || prefabId >= transform()->childCount()) {
            Debug::LogError("GuidingPop: no bar template " + std::to_string(prefabId) + " for the guide " + id);
            return nullptr;
        }
        // The copy hangs under the overlay, next to the templates, so it goes when the overlay is
        // destroyed.
        GameObject* made = Instantiate(transform()->GetChild(prefabId)->gameObject(), transform());
        bar = made ? made->GetComponent<GuidingBar>() : nullptr;
        if (!bar) {
            Debug::LogError("GuidingPop: bar template " + std::to_string(prefabId) + " has no GuidingBar");
            if (made) KeshTool::DestroyObject(made);
            return nullptr;
        }
        made->name = id;
        // Entered once the component is known to exist, so a failed copy leaves no entry behind.
        dic[id] = Ptr<GuidingBar>(bar);
    }
    bar->SetTip(tipKey);
    bar->SetTipPos(tipPos);
    bar->SetPos(eulerZ, pos, ui, anchorMin, anchorMax);
    bar->SetAnim(loop, act, skin);
    return bar;
}

// Harmless without an overlay or for an unknown id, which lets callers close without asking
// whether a bar is there. The entry is dropped even if its bar is already gone.
void GuidingPop::Close(const std::string& id) {
    if (!Run()._instance) return;
    auto& dic = Dic();
    auto found = dic.find(id);
    if (found == dic.end()) return;
    if (found->second) KeshTool::DestroyObject(found->second->gameObject());
    dic.erase(found);
}

void GuidingPop::DestroyThis() {
    if (!Run()._instance) return;
    // Stops listening before the object goes, so a screen shown afterwards does not reach it.
    // _instance is reset last because the lines above still use it.
    Run()._instance->CleanEvent();
    KeshTool::DestroyObject(Run()._instance->gameObject());
    Dic().clear();
    Run()._instance = nullptr;
}

// The map is cleared only while this overlay is the current one; an overlay replaced by a newer
// one must not drop that one's bars.
void GuidingPop::OnDestroyed() {
    CleanEvent();
    // Gone with its scene or layer: its bars went with it.
    if (Run()._instance.get() == this) Dic().clear();
    BaseObject::OnDestroyed();
}

// ---- GuideCtrl -----------------------------------------------------------------------------------

bool GuideCtrl::OpenCondition() const { return AllHold(openStatus); }
// Without close tests this is true, so the first CheckClose after opening completes the guide.
bool GuideCtrl::CloseCondition() const { return AllHold(closeStatus); }

// Gates opening by data changes and on enabling; the scroll handlers call CheckOpen directly. A
// linked guide passes only with lintToScrollAndData and if the last scroll went its opening way.
// scrollUp starts false, so before any scroll CloseOnUpAndOpenOnDown passes and
// OpenOnUpAndCloseOnDown does not.
bool GuideCtrl::CheckLinkToScroll() const {
    if (linkToScroll == LinkScrollType::None) return true;
    if (!lintToScrollAndData) return false;
    return linkToScroll == LinkScrollType::OpenOnUpAndCloseOnDown ? scrollUp : !scrollUp;
}

void GuideCtrl::CheckOpen() {
    if (!isOpened && !GameStatusExtension::TypeToBool(completedStatus) && OpenCondition()) Open();
}

void GuideCtrl::CheckClose() {
    // Needs an open guide, so close tests that already hold cannot complete one that was not
    // shown.
    if (!CloseCondition() || !isOpened) return;
    // Closes before writing the status: if that write leads back to OnDataChanged, the nested
    // CheckClose finds the guide closed and stops.
    Close();
    GameStatusExtension::SetStatus(completedStatus);
}

// Drops the depth, which has no use on the overlay. Without a main camera the world coordinates
// are passed on as they are.
Vector3 GuideCtrl::GetUiPos(Vector3 world) {
    Camera* camera = Camera::main();
    Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y, 0};
}

void GuideCtrl::Open() {
    GuidingPop::Show();
    // A world position is projected once, at opening, so the bar does not follow later camera
    // movement.
    const Vector3 at = ui ? pos : GetUiPos(pos);
    if (GuidingPop* pop = GuidingPop::instance())
        pop->CreateBar(id, prefabId, tipId, ui, loop, act, skin, at, eulerZ, tipPos, anchorMin, anchorMax);
    AutoClose();
    isOpened = true;
}

// Writes no completion status and does not look at isOpened, so it may be called at any time.
void GuideCtrl::Close() {
    GuidingPop::Close(id);
    isOpened = false;
}

void GuideCtrl::AutoClose() {
    if (autoClose) StartCoroutine(CloseLater());
}

Routine GuideCtrl::CloseLater() {
    // The delay ends in a check, not a forced close: if the close tests fail then, the guide stays
    // until a data change or another event closes it.
    co_await WaitForSeconds{delta};
    CheckClose();
}

void GuideCtrl::OnDataChanged() {
    // Opening is checked first, so a guide whose open and close tests both hold opens and
    // completes within one call. The scroll link restrains opening but not closing.
    if (CheckLinkToScroll()) CheckOpen();
    CheckClose();
}

// The direction is stored first, for later data changes. Opening still goes through the tests,
// while closing is direct and unrecorded, so scrolling back can show the guide again.
void GuideCtrl::OnScrollUp() {
    scrollUp = true;
    if (linkToScroll == LinkScrollType::OpenOnUpAndCloseOnDown) CheckOpen();
    if (linkToScroll == LinkScrollType::CloseOnUpAndOpenOnDown) Close();
}

void GuideCtrl::OnScrollDown() {
    scrollUp = false;
    if (linkToScroll == LinkScrollType::OpenOnUpAndCloseOnDown) Close();
    if (linkToScroll == LinkScrollType::CloseOnUpAndOpenOnDown) CheckOpen();
}

void GuideCtrl::OnEnable() {
    // Before start-up has finished nothing is registered, and this object does not retry until it
    // is enabled again.
    if (!KeshManager::Inited()) return;
    // A completed guide stays without listeners for as long as it is enabled.
    noRegister = GameStatusExtension::TypeToBool(completedStatus);
    if (noRegister) return;
    listening = true;
    KeshEventCenter::AddListener("SaveDataChenged", EventHandle<>(this, &GuideCtrl::OnDataChanged));
    if (linkToScroll != LinkScrollType::None) {
        KeshEventCenter::AddListener("ScrollUp", EventHandle<>(this, &GuideCtrl::OnScrollUp));
        KeshEventCenter::AddListener("ScrollDown", EventHandle<>(this, &GuideCtrl::OnScrollDown));
    }
    // The tests may hold already, with no event to follow, so they are checked once here.
    if (CheckLinkToScroll()) CheckOpen();
}

void GuideCtrl::OnDisable() {
    // Nothing was registered: before start-up finished, or completed when enabled.
    if (!listening) return;
    listening = false;
    KeshEventCenter::RemoveListener("SaveDataChenged", EventHandle<>(this, &GuideCtrl::OnDataChanged));
    // Mirrors OnEnable, so linkToScroll must not change while the object is enabled, or the scroll
    // listeners would not match.
    if (linkToScroll != LinkScrollType::None) {
        KeshEventCenter::RemoveListener("ScrollUp", EventHandle<>(this, &GuideCtrl::OnScrollUp));
        KeshEventCenter::RemoveListener("ScrollDown", EventHandle<>(this, &GuideCtrl::OnScrollDown));
    }
    // A last check without waiting for `delta`. It comes before the plain closes, which would
    // clear isOpened and so prevent the completion from being recorded.
    if (autoClose) CheckClose();
    // A guide placed in the world goes with its object; a ui guide stays on the overlay unless
    // alwaysCloseOnDisable is set.
    if (!ui && isOpened) Close();
    if (alwaysCloseOnDisable) Close();
}

}  // namespace kesh

KESH_TYPE(kesh::GuidingBar) { KESH_FIELDS(kesh::GuidingBar, label, tmpUI, bg, minHeight, audioId); }
KESH_TYPE(kesh::GuidingPop) {}
KESH_TYPE(kesh::GuideCtrl) {
    KESH_FIELDS(kesh::GuideCtrl, ui, id, pos, prefabId, tipId, tipPos, loop, act, skin, eulerZ, anchorMin, anchorMax, linkToScroll,
                lintToScrollAndData, autoClose, alwaysCloseOnDisable, delta, completedStatus, openStatus, closeStatus);
    // Open called by name skips the tests and the completion status; CheckOpen respects both.
    t.Method("Open", &kesh::GuideCtrl::Open).Method("Close", &kesh::GuideCtrl::Close).Method("CheckOpen", &kesh::GuideCtrl::CheckOpen);
    t.Method("CheckClose", &kesh::GuideCtrl::CheckClose);
}
