/*
 * Turns a fixed piece a quarter at a time and has the manager retrace the beam. An accepted click
 * goes from OnPointerClick to OnClick, which changes the direction and the picture together.
 * Further clicks are refused while busy_ is set, until the timed NotBusy, and while
 * dataMgr->unlocked is set, which the manager does on a solve.
 */
#include "game/minigames/board/gb26/GB26Obj.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/gb26/GB26Data.h"
#include "game/minigames/board/gb26/GB26Mgr.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb26 {

void GB26Obj::OnStart() {
    KeshUIInput::OnStart();
    if (!bg && transform()->childCount() > 0) bg = transform()->GetChild(0);
    if (bg) bgZEuler_ = bg->eulerAngles().z;
}

void GB26Obj::OnPointerClick(PointerEventData& data) {
    KeshUIInput::OnPointerClick(data);
    const bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (firstPointer && IsLeftMouse(data) && VellicorGameManager::Controllable()) OnClick();
}

void GB26Obj::OnClick() {
    if ((dataMgr && dataMgr->unlocked) || busy_) return;
    busy_ = true;
    direction = direction >= 3 ? 0 : direction + 1;
    UpdateBg();
    // Begin reads direction at once, so the turn has to come first.
    if (mgr) mgr->Begin();
    Invoke("NotBusy", 0.3f);
    if (!au_click.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(au_click);
}

void GB26Obj::UpdateBg() {
    bgZEuler_ -= 90;
    // From 0 the angle runs -90, -180, -270 and is back at 0 on the fourth turn.
    if (bgZEuler_ <= -360) bgZEuler_ = 0;
    if (bg) bg->SetEulerAngles({0, 0, bgZEuler_});
}

}  // namespace kesh::gb26

KESH_TYPE(kesh::gb26::GB26Obj) {
    KESH_FIELDS(kesh::gb26::GB26Obj, dataMgr, mgr, bg, id, colorType, direction, au_click);
    t.Method("NotBusy", &kesh::gb26::GB26Obj::NotBusy);
}
