/*
 * Drives the pages, buttons and click areas of a diary whose motions are played by a separate
 * object, diaryGM. An action passes only if that object is idle and pages_ allows the step; the
 * control then starts its own fades and hands diaryGM a callback. The callback finishes the step
 * and shows what belongs to the new page, so pages_ stays locked until diaryGM calls back. Unlike
 * a timer of fixed length, this lets the diary object decide when a motion has ended.
 */
#include "game/minigames/skill/viewers/DiaryGameControl.h"

#include "engine/tweenlib/Shortcuts.h"
#include "framework/core/screens/GUIControl.h"
#include "game/progression/VellicorGameManager.h"
#include "game/world/areas/SpineAreas.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh::viewers {

void DiaryGameControl::OnStart() {
    BaseMiniGame::OnStart();
    if (pageGroup) pageGroup->alpha = 0;
    if (pageGroup2) pageGroup2->alpha = 0;
    if (spread) spread->alpha = 0;
    SetButtons(false, false);
    Show(bgClose, false);
    Show(mapGetArea, false);
    // The cover is the only click area shown at first; the page buttons and bgClose wait until the
    // opening has finished.
    Show(cover, true);
}

bool DiaryGameControl::DiaryIdle() const {
    // The order matters: diaryGM is tested for null before _seDiary and Lock are read through it.
    return VellicorGameManager::Controllable() && diaryGM && diaryGM->_seDiary && !diaryGM->Lock;
}

void DiaryGameControl::SetButtons(bool left, bool right) {
    Show(leftBtn, left);
    Show(rightBtn, right);
}

void DiaryGameControl::Show(const Ptr<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void DiaryGameControl::Fade(CanvasGroup* group, float to, float seconds) {
    if (group) tweenlib::DOFade(group, to, seconds);
}

void DiaryGameControl::OnClickCover() {
    if (!DiaryIdle()) return;
    // The beads decide what a click on the shut diary does: open it, or only play the lock, which
    // leaves pages_ untouched.
    if (diaryGM->BeadsCanOpen()) {
        OpenDiary();
    } else {
        OnClickLock();
    }
}

void DiaryGameControl::OpenDiary() {
    // Tested again although OnClickCover has just done so, because OpenDiary is also registered as
    // a method that can be called directly. DiaryIdle comes before Open so that a refused call
    // does not lock the pages.
    if (!DiaryIdle() || !pages_.Open()) return;
    Show(cover, false);
    Fade(spread.get(), 1, fadeSeconds);
    Ptr<DiaryGameControl> self(this);
    diaryGM->OpenDiary([self] {
        // The control may be gone by the time the motion ends, so self is tested before anything
        // is touched.
        if (!self) return;
        self->pages_.Finish();
        Fade(self->pageGroup.get(), 1, self->fadeSeconds);
        self->SetButtons(false, true);
        Show(self->bgClose, true);
    });
}

void DiaryGameControl::OnClickLock() {
    if (DiaryIdle()) diaryGM->OnClickLock();
}

void DiaryGameControl::OnClickRight() {
    if (!DiaryIdle() || !pages_.TurnRight()) return;
    Fade(pageGroup.get(), 0, fadeSeconds);
    Show(rightBtn, false);
    // The map area is switched on as the turn starts, while the second page and its left button
    // wait for the callback. OnClickLeft mirrors this and takes the area away at the start of the
    // turn back.
    Show(mapGetArea, true);
    // turnSeconds times only the leaf. The page change waits for diaryGM, so the two durations
    // have to agree for the leaf to land as the page appears.
    if (leaf) tweenlib::DOScaleX(leaf.get(), -1, turnSeconds);
    Ptr<DiaryGameControl> self(this);
    diaryGM->OnClickRight([self] {
        if (!self) return;
        self->pages_.Finish();
        Fade(self->pageGroup2.get(), 1, self->fadeSeconds);
        Show(self->leftBtn, true);
    });
}

void DiaryGameControl::OnClickLeft() {
    if (!DiaryIdle() || !pages_.TurnLeft()) return;
    Fade(pageGroup2.get(), 0, fadeSeconds);
    Show(leftBtn, false);
    Show(mapGetArea, false);
    if (leaf) tweenlib::DOScaleX(leaf.get(), 1, turnSeconds);
    Ptr<DiaryGameControl> self(this);
    diaryGM->OnClickLeft([self] {
        if (!self) return;
        self->pages_.Finish();
        Fade(self->pageGroup.get(), 1, self->fadeSeconds);
        Show(self->rightBtn, true);
    });
}

void DiaryGameControl::CloseDiary() {
    if (!DiaryIdle() || !pages_.Close()) return;
    Fade(pageGroup.get(), 0, closeFadeSeconds);
    Fade(pageGroup2.get(), 0, closeFadeSeconds);
    // Everything clickable goes before the closing motion starts, and no later step brings it
    // back, since the Closed state accepts no further request.
    SetButtons(false, false);
    Show(mapGetArea, false);
    Show(bgClose, false);
    Fade(spread.get(), 0, fadeSeconds);
    Ptr<DiaryGameControl> self(this);
    diaryGM->CloseDiary([self] {
        if (!self) return;
        self->pages_.Finish();
        // Closed by other means already: nothing to close.
        if (GUIControl::IsWindowShow(ScreenName::MiniGame)) GUIControl::CloseWindow(ScreenName::MiniGame);
    });
}

// Read once, replacing any earlier value of canOpen; a status that changes after this does not
// reach the flag.
void DiaryClasp::Awake() { canOpen = GameStatusExtension::TypeToBool(openStatus); }

}  // namespace kesh::viewers

KESH_TYPE(kesh::viewers::DiaryGameControl) {
    using T = kesh::viewers::DiaryGameControl;
    KESH_FIELDS(T, diaryGM, mapGetArea, pageGroup, pageGroup2, leftBtn, rightBtn, bgClose, cover, spread, leaf, fadeSeconds,
                closeFadeSeconds, turnSeconds);
    t.Method("OnClickCover", &T::OnClickCover);
    t.Method("OpenDiary", &T::OpenDiary);
    t.Method("OnClickLock", &T::OnClickLock);
    t.Method("OnClickRight", &T::OnClickRight);
    t.Method("OnClickLeft", &T::OnClickLeft);
    t.Method("CloseDiary", &T::CloseDiary);
}

KESH_TYPE(kesh::viewers::DiaryClasp) {
    using T = kesh::viewers::DiaryClasp;
    KESH_FIELDS(T, openStatus, canOpen);
}
