/*
 * Turns clicks, screen events and status changes into hint bubbles that appear, wait and go. The
 * areas pass a key or id to the code that shows a bubble, and the later dismissal uses that same
 * key or id, so the two must match. Listeners for screens, for the bubble event and for statuses
 * are tracked by flags, so that what was added is what gets removed. Status tests decide whether a
 * bubble tip opens at all and whether the hint mark is destroyed. The type blocks at the end
 * publish fields and the methods that can be reached by name.
 */
#include "game/screens/HintAreas.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/time/Timers.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/util/KeshTool.h"
#include "framework/data/SerializeManager.h"
#include "framework/media/skeleton/SpineTweenAlpha.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh {

namespace {

// False for no tests; else every test holds.
bool CloseTestsHold(const std::vector<StatusArgs>& tests) {
    // Without this an empty list would run past the loop and count as holding. Both Open methods
    // return when the tests hold, so a bubble without tests could never be shown.
    if (tests.empty()) return false;
    for (const StatusArgs& test : tests)
        if (!test.Holds()) return false;
    return true;
}

// Both parameters are by value: the coroutine's frame keeps its own copies across the wait, where
// a reference to the caller's lambda would dangle once the caller has returned. `then` is called
// untested, so it must not be empty.
Routine WaitThen(float seconds, std::function<void()> then) {
    co_await WaitForSeconds{seconds};
    then();
}

// The skeleton on an object, world or UI.
Component* SkeletonOn(GameObject* go) {
    if (!go) return nullptr;
    // An object with both kinds gives its SkeletonGraphic. With neither the result is null, and
    // BubbleTipPlay::Open then shows its target without animating it.
    if (auto* graphic = go->GetComponent<SkeletonGraphic>()) return graphic;
    return go->GetComponent<WorldSkeleton>();
}

}  // namespace

// ---- HintArea01 ----------------------------------------------------------------------------------

void HintArea01::OnClickHandle(PointerEventData& e) {
    BaseArea::OnClickHandle(e);
    AutoCloseSet(VellicorKeshManager::ShowHints01(key, Target(), type, isUI));
}

// Arms the timed close of a bar just shown. The wait is a coroutine of the bar, and the key and
// time are copied into the lambda, so nothing reads the area later. With delta at 1, a bar whose
// show tween ends 0.4 s after the click is dismissed about 1.4 s after it.
void HintArea01::AutoCloseSet(HintBar01* bar) {
    if (!autoClose || !bar) return;
    // Held by Ptr because the lambda may run only when the show tween ends; if the bar has gone by
    // then, no wait is started.
    Ptr<HintBar01> shown(bar);
    const std::string hint = key;
    const float seconds = delta;
    auto startWait = [shown, hint, seconds] {
        if (!shown) return;
        shown->autoClose = shown->StartCoroutine(WaitThen(seconds, [hint] { UI_HintForm01::Dissipate(hint); }));
    };
    // Without a show tween nothing would ever report the end of the show: the wait starts now.
    if (!bar->tween) {
        startWait();
        return;
    }
    // Clearing the finished list from the callback makes this a one-time start: a later finish of
    // the same tween does not begin another wait. Other finished callbacks on the tween are
    // cleared too, so none that must last belong there.
    Ptr<KeshTweener> tween = bar->tween;
    bar->tween->AddOnFinished(TweenCallback(bar, "AutoClose",
                                            [tween, startWait] {
                                                if (tween) tween->RemoveAllOnFinished();
                                                startWait();
                                            }),
                              false);
}

// ---- HintArea02 ----------------------------------------------------------------------------------

void HintArea02::Start() { Timers::Add(Ptr<Object>(this), "Idle", busySeconds); }

void HintArea02::OnClickHandle(PointerEventData& e) {
    BaseArea::OnClickHandle(e);
    OnClick();
}

// isBusy starts true and is cleared by the timer set in Start, so a click 0.2 s after the start
// does nothing and one at 0.5 s gets through. The area switches itself off afterwards whether or
// not a bar came back.
void HintArea02::OnClick() {
    if (isBusy) return;
    AutoCloseSet(VellicorKeshManager::ShowHints02(key, Target(), type, isUI));
    gameObject()->SetActive(false);
}

// The wait is hosted by the bar, not by this area, which OnClick switches off right after. The
// show tween is not watched here; waitTime is added to delta instead, so with the defaults of 1
// and 1 the bubble is dismissed 2 s after the click.
void HintArea02::AutoCloseSet(HintBar02* bar) {
    if (!autoClose || !bar) return;
    const std::string hint = key;
    bar->autoClose = bar->StartCoroutine(WaitThen(delta + waitTime, [hint] { UI_HintForm02::Dissipate(hint); }));
}

// ---- SurveyHint ----------------------------------------------------------------------------------

// Subscribed again at every enable: a hint whose room was hidden and shown again still hears the
// screens.
void SurveyHint::OnEnable() {
    // A second enable with no disable between adds nothing, so one screen event gives one call.
    if (subscribed) return;
    subscribed = true;
    KeshScreen::On_ShowedHandle().Add(KeshScreen::ScreenHandle(this, "Showed", [this](KeshScreen* s) { Showed(s); }));
    KeshScreen::On_ClosingHandle().Add(KeshScreen::ScreenHandle(this, "Hide", [this](KeshScreen* s) { Hide(s); }));
}

// The handles built here have empty bodies, so the match has to come from the object and the name;
// both must stay the same as in OnEnable. The flag lets OnDisable and OnDestroy both call this,
// the second call doing nothing.
void SurveyHint::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    KeshScreen::On_ShowedHandle().Remove(KeshScreen::ScreenHandle(this, "Showed", [](KeshScreen*) {}));
    KeshScreen::On_ClosingHandle().Remove(KeshScreen::ScreenHandle(this, "Hide", [](KeshScreen*) {}));
}

// Listening stops before the bubble is dismissed, so a screen shown later cannot bring it back for
// a disabled hint.
void SurveyHint::OnDisable() {
    Unsubscribe();
    UI_HintForm01::Dissipate(key);
}

void SurveyHint::OnDestroy() { Unsubscribe(); }

// Reacts to whichever screen was shown: the argument is only logged, and a null one still shows
// the hint.
void SurveyHint::Showed(KeshScreen* screen) {
    if (screen) Debug::Log(screen->gameObject()->name);
    Show();
}

void SurveyHint::Show() { VellicorKeshManager::ShowHints01(key, Target.get(), type, isUI); }

void SurveyHint::Hide(KeshScreen*) { Hide(); }

void SurveyHint::Hide() { UI_HintForm01::Dissipate(key); }

// ---- BubbleTipArea -------------------------------------------------------------------------------

bool BubbleTipArea::CloseCondition() const { return CloseTestsHold(closeStatus); }

// Projects a world point to the screen and drops the depth. With no main camera x and y pass
// through unconverted, so (3, 4, 7) gives (3, 4, 0).
Vector3 BubbleTipArea::GetUiPos(Vector3 world) {
    Camera* camera = Camera::main();
    Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y, 0};
}

void BubbleTipArea::OnClickHandle(PointerEventData& e) {
    BaseArea::OnClickHandle(e);
    Open();
}

// The tests are read only at the moment of opening; a status that comes to hold later does not
// close the bubble from here. A UI target's position is used as it is, any other goes through the
// camera. The timed close starts only when Show reports success.
void BubbleTipArea::Open() {
    if (CloseCondition()) return;
    const Vector3 world = Target()->position();
    const Vector3 at = isUI ? world : GetUiPos(world);
    if (BubbleTipPop::Show(id, at.x, at.y, Skin()) && autoClose) AutoClose();
}

void BubbleTipArea::AutoClose() { StartCoroutine(DissipateLater()); }

// This wait runs on the area itself and reads `id` only afterwards. If the area is disabled first,
// OnDisable dismisses the bubble without waiting.
Routine BubbleTipArea::DissipateLater() {
    co_await WaitForSeconds{delta};
    BubbleTipPop::Dissipate(id);
}

void BubbleTipArea::OnClosed() { BubbleTipPop::Dissipate(id); }

void BubbleTipArea::OnEnable() {
    if (autoClose) return;
    listening = true;
    KeshEventCenter::AddListener("OnBubbleBoxClosed", EventHandle<>(this, &BubbleTipArea::OnClosed));
}

// Removal goes by `listening` and not by autoClose, which may have been changed since the enable.
void BubbleTipArea::OnDisable() {
    if (listening) {
        listening = false;
        KeshEventCenter::RemoveListener("OnBubbleBoxClosed", EventHandle<>(this, &BubbleTipArea::OnClosed));
    }
    if (autoClose) BubbleTipPop::Dissipate(id);
}

// ---- BubbleTipPlay -------------------------------------------------------------------------------

BubbleTipPlay::BubbleTipPlay() = default;
BubbleTipPlay::~BubbleTipPlay() = default;

bool BubbleTipPlay::CloseCondition() const { return CloseTestsHold(closeStatus); }

void BubbleTipPlay::Open() {
    if (CloseCondition() || !target) return;
    target->SetActive(true);
    // Dropping the entity here lets the next test build a new one from the target's present
    // skeleton. While the old component lives, the same entity is reused at each opening.
    if (!_seOwner) _se.reset();
    if (!_se)
        if (Component* skeleton = SkeletonOn(target.get())) {
            _se = std::make_unique<SpineEntity>(skeleton);
            _seOwner = Ptr<Component>(skeleton);
        }
    if (_se) {
        // The opening plays once, and the loop is queued behind it on the same track, 0. Swapping
        // that order would let the opening replace the loop and leave nothing to follow it.
        _se->ChangeSkin(Skin());
        _se->SetAnimation(0, "act-open", false);
        _se->AddAnimation(0, "loop", true, 0);
    }
    if (autoClose) AutoClose();
}

void BubbleTipPlay::AutoClose() { StartCoroutine(CloseLater()); }

Routine BubbleTipPlay::CloseLater() {
    co_await WaitForSeconds{delta};
    OnClosed();
}

// Plays the closing animation and switches the target off only when it completes. The lambda keeps
// its own Ptr to the target, so it acts on the bubble that was closing even if `target` is
// reassigned meanwhile.
void BubbleTipPlay::OnClosed() {
    if (!_se || !_seOwner) return;
    Ptr<GameObject> bubble = target;
    auto hide = [bubble] {
        if (bubble) bubble->SetActive(false);
    };
    // When the closing animation cannot be started its completion would never be reported, so the
    // target is hidden at once.
    if (!_se->SetAnimation(0, "act-close", false, SpineCompleteCallback(this, "Hide", hide))) hide();
}

void BubbleTipPlay::OnDisable() {
    if (autoClose) OnClosed();
}

// ---- HintEffectArea ------------------------------------------------------------------------------

bool HintEffectArea::HasClickStatus() const { return HintEffectSaveManager::Instance().HasClosedStatus(*gameObject()); }

// With the hint setting at 0 the mark is only switched off; a mark already recorded as closed, or
// with all its statuses met, is destroyed. The test for an empty list keeps a mark without
// statuses from being judged by them.
void HintEffectArea::Start() {
    if (Keshgame::SerializeManager::HintTipType() == 0) gameObject()->SetActive(false);
    if (HasClickStatus() || (!closeStatus.empty() && GameStatusExtension::TypeToAllBool(closeStatus)))
        KeshTool::DestroyObject(gameObject());
}

void HintEffectArea::OnEnable() {
    if (Keshgame::SerializeManager::HintTipType() != 0) RegisterSaveTypeEvent();
}

void HintEffectArea::OnDisable() { DeleteSaveTypeEvent(); }

// Each status whose id is not blank gets the same listener, so a change in one rechecks the whole
// list. The blank test must match the one in DeleteSaveTypeEvent, and closeStatus must not change
// in between, or a listener would stay behind.
void HintEffectArea::RegisterSaveTypeEvent() {
    if (registered) return;
    registered = true;
    for (const StatusParam& status : closeStatus)
        if (status.id.find_first_not_of(" \t") != std::string::npos)
            GameStatusExtension::AddConfigEvent(status, EventHandle<>(this, &HintEffectArea::CheckStatus));
}

void HintEffectArea::DeleteSaveTypeEvent() {
    // Whatever the setting is now: the listeners added at enable go.
    if (!registered) return;
    registered = false;
    for (const StatusParam& status : closeStatus)
        if (status.id.find_first_not_of(" \t") != std::string::npos)
            GameStatusExtension::RemoveConfigEvent(status, EventHandle<>(this, &HintEffectArea::CheckStatus));
}

void HintEffectArea::CheckStatus() {
    if (GameStatusExtension::TypeToAllBool(closeStatus)) Dissipate();
}

void HintEffectArea::OnClickHandle(PointerEventData& e) {
    BaseArea::OnClickHandle(e);
    Dissipate();
}

void HintEffectArea::Dissipate() {
    if (anim) {
        if (auto* fade = SpineShortcutExtensions::TweenFade(anim.get(), fadeSeconds, 1, 0)) {
            Ptr<GameObject> mark(gameObject());
            fade->OnComplete(TweenCallback(this, "Gone",
                                           [mark] {
                                               if (mark) KeshTool::DestroyObject(mark.get());
                                           }),
                             true);
        }
    }
    HintEffectSaveManager::Instance().SaveCloseStatus(*gameObject());
}

}  // namespace kesh

KESH_TYPE(kesh::HintArea01) { KESH_FIELDS(kesh::HintArea01, key, type, autoClose, delta); }
KESH_TYPE(kesh::HintArea02) {
    KESH_FIELDS(kesh::HintArea02, key, type, autoClose, delta, waitTime, isBusy);
    // Start gives the timer the method as the string "Idle", so this name must stay the same as
    // the one used there.
    t.Method("Idle", &kesh::HintArea02::Idle).Method("OnClick", &kesh::HintArea02::OnClick);
}
KESH_TYPE(kesh::SurveyHint) {
    KESH_FIELDS(kesh::SurveyHint, Target, isUI, key, type, autoClose, delta);
    // Show has one form, but Hide is overloaded; the cast on the next line picks the one without a
    // screen argument.
    t.Method("Show", static_cast<void (kesh::SurveyHint::*)()>(&kesh::SurveyHint::Show));
    t.Method("Hide", static_cast<void (kesh::SurveyHint::*)()>(&kesh::SurveyHint::Hide));
}
KESH_TYPE(kesh::BubbleTipArea) {
    KESH_FIELDS(kesh::BubbleTipArea, id, type, autoClose, delta, closeStatus);
    t.Method("Open", &kesh::BubbleTipArea::Open).Method("OnClosed", &kesh::BubbleTipArea::OnClosed);
}
KESH_TYPE(kesh::BubbleTipPlay) {
    KESH_FIELDS(kesh::BubbleTipPlay, type, autoClose, delta, target, closeStatus);
    t.Method("Open", &kesh::BubbleTipPlay::Open).Method("OnClosed", &kesh::BubbleTipPlay::OnClosed);
}
KESH_TYPE(kesh::HintEffectArea) { KESH_FIELDS(kesh::HintEffectArea, anim, closeStatus); }
