/*
 * Advances a dial or the moon on a click, refreshes its picture and then asks the manager to
 * judge. The counter has to change before OnClick, because the manager reads it from the piece.
 * Both kinds look up their manager at start and ignore clicks when there is none.
 */
#include "game/minigames/skill/gb29/GB29Obj.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/skill/gb29/GB29Mgr.h"
#include "game/minigames/skill/gb29/Gb29Rules.h"

namespace kesh::gb29 {

namespace {

void Gb29Sound(const std::string& id) {
    if (!id.empty()) AudioSystem::PlayAudioWith(id);
}

}  // namespace

void GB29Obj::OnStart() {
    BaseObject::OnStart();
    gMgr_ = GetComponentInParent<GB29Mgr>();
}

void GB29Obj::Click() {
    if (!gMgr_ || gMgr_->unlocked) return;
    counter = Gb29Rules::Next(counter, numLitmit);
    if (bg) {
        bg->sprite = gMgr_->NumSprite(counter);
        bg->SetNativeSize();
    }
    // OnClick can unlock the game, and the piece might not outlive that, so the handle is tested
    // before au_click is read.
    Ptr<GB29Obj> self(this);
    gMgr_->OnClick();
    if (self) Gb29Sound(au_click);
}

void GB29MoonObj::OnStart() {
    BaseObject::OnStart();
    gMgr_ = GetComponentInParent<GB29Mgr>();
    // Overrides any counter set through the registered fields; from 3 with limit 4, clicks give 4,
    // then 0.
    counter = originValue;
}

void GB29MoonObj::Click() {
    if (!gMgr_ || gMgr_->unlocked) return;
    counter = Gb29Rules::Next(counter, numLitmit);
    const auto at = static_cast<size_t>(counter);
    if (bg) {
        // A value past the picture list clears the picture, while one past posLst leaves the moon
        // where it was.
        bg->sprite = at < sprites.size() ? sprites[at].get() : nullptr;
        bg->SetNativeSize();
        if (RectTransform* rect = bg->rectTransform(); rect && at < posLst.size()) rect->anchoredPosition = posLst[at];
    }
    Ptr<GB29MoonObj> self(this);
    gMgr_->OnClick();
    if (self) Gb29Sound(au_click);
}

}  // namespace kesh::gb29

KESH_TYPE(kesh::gb29::GB29Obj) {
    using T = kesh::gb29::GB29Obj;
    KESH_FIELDS(T, numLitmit, targetValue, bg, counter, au_click);
    t.Method("Click", &T::Click);
}
KESH_TYPE(kesh::gb29::GB29MoonObj) {
    using T = kesh::gb29::GB29MoonObj;
    KESH_FIELDS(T, numLitmit, targetValue, originValue, bg, posLst, sprites, au_click, counter);
    t.Method("Click", &T::Click);
}
