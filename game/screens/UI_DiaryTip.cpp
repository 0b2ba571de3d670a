/*
 * Shows toasts for new diary entries, one after another. An added entry, a changed level, a
 * "DiaryTipAdd" event and a closed screen all end in CheckTip, which takes a tip from the queue or
 * refills it from the pending tips in PlayerData. PlayTip shows the tip and calls CheckTip again
 * at its end, so a run of tips needs no further event. Listeners exist only from a short delay
 * after enabling until disabling.
 */
#include "game/screens/UI_DiaryTip.h"

#include "engine/time/Timers.h"
#include "framework/core/events/GameEventCenter.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/progression/ChapterLevel.h"
#include "game/screens/UI_Coin.h"
#include "game/progression/VellicorGameManager.h"
#include "game/world/status/PlayerData.h"

namespace kesh {

namespace {

bool SameTip(const DiaryTipArgs& a, const DiaryTipArgs& b) {
    return a.id == b.id && a.level == b.level && a.tipId == b.tipId && a.gender == b.gender;
}

// The event's argument is dropped on purpose: CheckTip reads the pending tips from PlayerData, so
// the event is only a prompt to look.
EventHandle<DiaryTipArgs> AddedHandle(UI_DiaryTip* t) {
    return EventHandle<DiaryTipArgs>(t, "CheckTip", [t](DiaryTipArgs) { t->CheckTip(); });
}
EventHandle<> ResumedHandle(UI_DiaryTip* t) { return EventHandle<>(t, &UI_DiaryTip::CheckTip); }
Delegate<void(std::string, std::string)> YearHandle(UI_DiaryTip* t) {
    return Delegate<void(std::string, std::string)>(t, "CheckTip", [t](std::string, std::string) { t->CheckTip(); });
}
KeshScreen::ScreenHandle ClosedHandle(UI_DiaryTip* t) {
    return KeshScreen::ScreenHandle(t, "CheckTip", [t](KeshScreen*) { t->CheckTip(); });
}

}  // namespace

UI_DiaryTip::UI_DiaryTip() = default;
UI_DiaryTip::~UI_DiaryTip() = default;

void UI_DiaryTip::OnAwake() {
    BaseObject::OnAwake();
    spineEntity = std::make_unique<SpineEntity>(transform());
}

void UI_DiaryTip::OnEnabled() {
    BaseObject::OnEnabled();
    Timers::Add(Ptr<Object>(this), "RegisterListeners", listenDelay);
}

void UI_DiaryTip::OnDisabled() {
    BaseObject::OnDisabled();
    // Timed calls run on inactive objects: a toast hidden within the delay must not start listening.
    Timers::Cancel(this, "RegisterListeners");
    RemoveListeners();
    // Disabling stopped a playing toast's routine; the next one must not wait for it.
    _busy = false;
    ClearText();
}

// The skeleton fades only its own drawing: the text, a child label, goes with the toast.
void UI_DiaryTip::ClearText() {
    if (label) label->ChangeText("");
}

void UI_DiaryTip::RegisterListeners() {
    // The flag prevents double registration, and the second test refuses a call that arrives while
    // the object is inactive.
    if (listening || !isActiveAndEnabled()) return;
    listening = true;
    GameEventCenter::AddListener(EventId::DiaryAdd, AddedHandle(this));
    if (LevelChangeController* controller = LevelChangeController::instance()) {
        // Remembers the controller that was subscribed to, so RemoveListeners detaches from that
        // same one even if instance() has changed or become null.
        levels = Ptr<LevelChangeController>(controller);
        controller->onLevelChanged.Add(YearHandle(this));
    }
    KeshEventCenter::AddListener("DiaryTipAdd", ResumedHandle(this));
    KeshScreen::On_ClosedHandle().Add(ClosedHandle(this));
}

void UI_DiaryTip::RemoveListeners() {
    if (!listening) return;
    listening = false;
    GameEventCenter::RemoveListener(EventId::DiaryAdd, AddedHandle(this));
    if (levels) levels->onLevelChanged.Remove(YearHandle(this));
    levels = nullptr;
    KeshEventCenter::RemoveListener("DiaryTipAdd", ResumedHandle(this));
    KeshScreen::On_ClosedHandle().Remove(ClosedHandle(this));
}

void UI_DiaryTip::CheckTip() {
    if (_busy || !VellicorGameManager::Controllable() || !GUIControl::CurrentWindowList().empty()) return;
    if (_queue.empty()) {
        // Shown tips must leave the pending list before AddTip reads it, or they would be queued
        // again and repeat without end. The nested CheckTip runs only with a filled queue, so it
        // does not come back to this branch.
        RemoveTipId();
        AddTip();
        if (!_queue.empty()) CheckTip();
        return;
    }
    DiaryTipArgs tip = _queue.front();
    _queue.pop_front();
    // Another character's tip stays pending for a later round.
    if (tip.gender != UI_Coin::StoredGender()) return;
    // Recorded as the toast starts, not as it ends, so one cut short by disabling still counts as
    // shown.
    showedTipList.push_back(tip.id);
    StartCoroutine(PlayTip(tip));
    if (!au_tip.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(au_tip);
}

void UI_DiaryTip::AddTip() {
    if (_busy) return;
    // Tips are copied, not moved: they stay pending until RemoveTipId erases them. The comparison
    // with the queue keeps a tip from being queued twice.
    for (const auto& [id, tip] : PlayerData::Instance().diaryDatas) {
        bool queued = false;
        for (const DiaryTipArgs& q : _queue) queued = queued || SameTip(q, tip);
        if (!queued) _queue.push_back(tip);
    }
}

void UI_DiaryTip::RemoveTipId() {
    auto& pending = PlayerData::Instance().diaryDatas;
    for (const std::string& id : showedTipList) pending.erase(id);
    showedTipList.clear();
}

Routine UI_DiaryTip::PlayTip(DiaryTipArgs tip) {
    if (!label) co_return;
    // Set before the first wait, so events arriving during the toast return early from CheckTip;
    // their tips remain pending.
    _busy = true;
    _tipDone = false;
    label->ChangeLocalization(tip.tipId);
    if (spineEntity && spineEntity->Controller())
        spineEntity->PlayAnimation(playAnim, false, SpineCompleteCallback(this, "TipDone", [this] {
                                       if (spineEntity) spineEntity->PlayAnimation(restAnim, false);
                                       _tipDone = true;
                                   }));
    else
        _tipDone = true;  // without a skeleton nothing would ever end the toast
    // Waits at least one frame even when _tipDone is already true, so the CheckTip below does not
    // run inside the CheckTip that started this routine.
    do {
        co_await NextFrame{};
    } while (!_tipDone);
    ClearText();
    // Must be cleared before CheckTip, which returns at once while it is set.
    _busy = false;
    CheckTip();
}

}  // namespace kesh

KESH_TYPE(kesh::UI_DiaryTip) {
    KESH_FIELDS(kesh::UI_DiaryTip, label, au_tip);
    // OnEnabled gives the timer the name "RegisterListeners" as a string, so the two spellings
    // have to stay the same.
    t.Method("RegisterListeners", &kesh::UI_DiaryTip::RegisterListeners).Method("CheckTip", &kesh::UI_DiaryTip::CheckTip);
}
