/*
 * Keeps a vertical stack packed while one of its objects is dragged. A move reaches OnMoved and
 * Move, which repack the others with a pause in between; a drop reaches MoveEnd, which repacks the
 * whole stack and then tests it. UpdatePos reads the current heights, leaves the arithmetic to
 * Gg27Rules and stores the order that IsGameClear judges, so it has to run before that test.
 */
#include "game/minigames/placement/gg27/GG27Mgr.h"

#include "engine/core/Debug.h"
#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gg27 {

void GG27Mgr::OnAwake() {
    BaseObject::OnAwake();
    // UpdatePos dereferences every object, so null entries go first. Erasing closes the gaps: the
    // target ranks are the indices left after this step.
    std::erase_if(objs, [](const Ptr<GG27Obj>& obj) {
        if (!obj) Debug::LogError("GG27Mgr: an object is missing");
        return !obj;
    });
    for (const auto& obj : objs) {
        obj->busy = Delegate<bool()>(this, "unlocked", [this] { return unlocked_; });
        obj->onMoved.Add(Delegate<void(GG27Obj*)>(this, &GG27Mgr::OnMoved));
        obj->onDropped.Add(Delegate<void(mgview::FreeDragPiece*)>(this, &GG27Mgr::OnDropped));
    }
}

int GG27Mgr::IndexOf(const GG27Obj* obj) const {
    for (size_t i = 0; i < objs.size(); ++i)
        if (objs[i].get() == obj) return static_cast<int>(i);
    // UpdatePos takes -1 as leaving no object out.
    return -1;
}

void GG27Mgr::OnMoved(GG27Obj* obj) { Move(IndexOf(obj)); }

void GG27Mgr::Move(int id) {
    // Moves within the pause are dropped, not queued. MoveEnd does not look at busy_, so the final
    // packing still happens.
    if (busy_) return;
    busy_ = true;
    UpdatePos(id);
    Invoke("NotBusy", reflowSeconds);
}

void GG27Mgr::UpdatePos(int leftOut) {
    std::vector<float> at;
    std::vector<Gg27Item> items;
    for (const auto& obj : objs) {
        float y = obj->transform()->position().y;
        at.push_back(y);
        // A missing marker falls back to the object's own y; with both missing it has no height
        // and raises nothing above it.
        items.push_back({y, obj->bottom ? obj->bottom->position().y : y, obj->top ? obj->top->position().y : y});
    }
    order_ = Gg27Rules::Order(at);
    float base = fixedPoint ? fixedPoint->position().y : 0;
    std::vector<float> packed = Gg27Rules::Pack(base, items, order_);
    for (size_t i = 0; i < objs.size(); ++i) {
        // The dragged object still took part in the packing, so its gap stays open; it just gets
        // no tween that would pull against the finger.
        if (static_cast<int>(i) == leftOut) continue;
        Transform* t = objs[i]->transform();
        tweenlib::Tweens::Kill(t);
        tweenlib::DOMoveY(t, packed[i], tweenSeconds);
    }
}

void GG27Mgr::OnDropped(mgview::FreeDragPiece*) {
    if (unlocked_ || !KeshDragInput::Controllable()) return;
    MoveEnd();
}

void GG27Mgr::MoveEnd() {
    UpdatePos(-1);
    // Judges the order taken at release, without waiting for the tweens.
    if (!unlocked_ && IsGameClear()) {
        unlocked_ = true;
        if (BaseMiniGame* game = GetComponent<BaseMiniGame>()) game->Unlock();
    }
    if (!au_put.empty()) AudioSystem::PlayAudioWith(au_put);
}

}  // namespace kesh::gg27

KESH_TYPE(kesh::gg27::GG27Mgr) {
    using T = kesh::gg27::GG27Mgr;
    KESH_FIELDS(T, fixedPoint, objs, au_put, reflowSeconds, tweenSeconds);
    // Invoke looks the timed call up by this name.
    t.Method("NotBusy", &T::NotBusy);
    t.Method("MoveEnd", &T::MoveEnd);
}
