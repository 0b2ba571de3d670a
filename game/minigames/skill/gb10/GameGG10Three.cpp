/*
 * A click sets elapsed_ to 0, Update runs both fades from that one clock, and the end passes
 * control to statusCtrl. A negative elapsed_ means nothing is running.
 */
#include "game/minigames/skill/gb10/GameGG10Three.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/minigames/skill/gb10/GameGG10.h"
#include "game/minigames/skill/gb10/GameGG10StatusCtrl.h"

namespace kesh::gb10 {

void GameGG10Three::OnPointerClick(PointerEventData& data) {
    if (elapsed_ >= 0 || !GameGG10::Accepts(data)) return;
    if (_cover) _cover->SetActive(true);
    elapsed_ = 0;
}

void GameGG10Three::Update() {
    if (elapsed_ < 0) return;
    elapsed_ += Time::deltaTime();
    if (creamBtnGroup && creamBtnGroup->gameObject()->activeSelf()) {
        // At 0.15 s the button is at alpha 0.5 and the cream at about 0.19.
        creamBtnGroup->alpha = std::max(0.f, 1.f - elapsed_ / buttonSeconds);
        // The group may sit on this very object; switching it off would stop Update before the
        // cream is done.
        if (elapsed_ >= buttonSeconds && creamBtnGroup->gameObject() != gameObject()) creamBtnGroup->gameObject()->SetActive(false);
    }
    if (creamGroup) creamGroup->alpha = std::min(1.f, elapsed_ / creamSeconds);
    if (elapsed_ >= creamSeconds) {
        elapsed_ = -2;  // done: no second spread
        if (statusCtrl) statusCtrl->OnNext("fruit");
    }
}

}  // namespace kesh::gb10

KESH_TYPE(kesh::gb10::GameGG10Three) { KESH_FIELDS(kesh::gb10::GameGG10Three, statusCtrl, _cover, creamGroup, creamBtnGroup); }
