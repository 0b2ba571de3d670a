/*
 * Runs one counter's picture change as a chain of two timers. OnPointerClick gates the click, and
 * Change then takes the new value and slides the front slot out. Enter slides the other slot in,
 * makes it current and tells the manager. The busy flag is raised at the start of Change and
 * dropped by the last timer, so clicks cannot overlap two changes.
 */
#include "game/minigames/skill/gg28/Gg28Obj.h"

#include "engine/tweenlib/Shortcuts.h"
#include "framework/core/util/DOTimer.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/skill/gg28/Gg28Mgr.h"
#include "game/minigames/skill/gg28/Gg28Rules.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gg28 {

void Gg28Obj::OnStart() {
    BaseObject::OnStart();
    gMgr_ = GetComponentInParent<Gg28Mgr>();
}

Image* Gg28Obj::Slot(int index) const {
    // An index outside bgs gives null, and both callers then skip the animation while the value
    // still moves on.
    return index >= 0 && index < static_cast<int>(bgs.size()) ? bgs[static_cast<size_t>(index)].get() : nullptr;
}

void Gg28Obj::OnPointerClick(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    const bool first = data.pointerId == -1 || data.pointerId == 0;
    if (!first || data.button != InputButton::Left || busy || !VellicorGameManager::Controllable()) return;
    if (gMgr_ && gMgr_->unlocked) return;
    Change();
    if (!au_click.empty()) AudioSystem::PlayAudioWith(au_click);
}

void Gg28Obj::Change() {
    busy = true;
    // The value changes here at once, before its picture is loaded in Enter. With numLitmit 4, 3
    // gives 4 and 4 gives 0.
    counter = Gg28Rules::Next(counter, numLitmit);
    if (Image* front = Slot(curBgIndex)) {
        tweenlib::DOLocalMoveX(front->transform(), xRight, slideSeconds);
        tweenlib::DOFade(front, 0.f, slideSeconds);
    }
    DOTimer::Timer(enterDelay, this, [this] { Enter(); });
}

void Gg28Obj::Enter() {
    const int next = bgs.size() > 1 ? (curBgIndex + 1) % static_cast<int>(bgs.size()) : curBgIndex;
    if (Image* back = Slot(next)) {
        if (RectTransform* rect = back->rectTransform()) rect->anchoredPosition = {xLeft, 0};
        back->sprite = gMgr_ ? gMgr_->Bg(counter) : nullptr;
        back->SetNativeSize();
        // Starts transparent so that the fade below has something to bring in.
        back->color = {1, 1, 1, 0};
        tweenlib::DOLocalMoveX(back->transform(), 0.f, slideSeconds);
        tweenlib::DOFade(back, 1.f, slideSeconds);
    }
    curBgIndex = next;
    if (gMgr_) gMgr_->OnClick();
    DOTimer::Timer(slideSeconds, this, [this] { busy = false; });
}

}  // namespace kesh::gg28

KESH_TYPE(kesh::gg28::Gg28Obj) {
    using T = kesh::gg28::Gg28Obj;
    KESH_FIELDS(T, numLitmit, targetValue, xLeft, xRight, bgs, au_click, counter, curBgIndex, busy);
    t.Method("Change", &T::Change);
}
