/*
 * Keeps a row of draggable objects laid out on places along x. While one is dragged, the others
 * are slid to their places, with busy_ spacing out these updates; a drop lays out all of them and
 * then tests for the solution. Drags are refused while moveable is off, which OnUseedLight ends,
 * and again once unlocked_ is set.
 */
#include "game/minigames/placement/gb24/GB24Mgr.h"

#include "engine/core/Debug.h"
#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gb24 {

void GB24Mgr::OnAwake() {
    BaseObject::OnAwake();
    // Empty entries go first, since the loops below and in UpdatePos use each object without a
    // null test.
    std::erase_if(objs, [](const Ptr<GB24Obj>& obj) {
        if (!obj) Debug::LogError("GB24Mgr: an object is missing");
        return !obj;
    });
    if (xPos.size() < objs.size()) Debug::LogError("GB24Mgr: fewer slots than objects");
    for (const auto& obj : objs) {
        obj->busy = Delegate<bool()>(this, "locked", [this] { return unlocked_ || !moveable; });
        obj->onMoved.Add(Delegate<void(GB24Obj*)>(this, &GB24Mgr::OnMoved));
        obj->onDropped.Add(Delegate<void(mgview::FreeDragPiece*)>(this, &GB24Mgr::OnDropped));
    }
}

void GB24Mgr::OnUseedLight() {
    moveable = true;
    if (lightOff) lightOff->SetActive(false);
}

int GB24Mgr::IndexOf(const GB24Obj* obj) const {
    for (size_t i = 0; i < objs.size(); ++i)
        if (objs[i].get() == obj) return static_cast<int>(i);
    // UpdatePos takes -1 as leaving no object out.
    return -1;
}

void GB24Mgr::OnMoved(GB24Obj* obj) { Move(IndexOf(obj)); }

void GB24Mgr::Move(int id) {
    if (busy_) return;
    busy_ = true;
    UpdatePos(id);
    // The string names the method registered with the type below, so the two must change together.
    Invoke("NotBusy", reflowSeconds);
}

void GB24Mgr::UpdatePos(int leftOut) {
    std::vector<float> world, local;
    for (const auto& obj : objs) {
        world.push_back(obj->transform()->position().x);
        local.push_back(obj->transform()->localPosition().x);
    }
    // The order is taken from world x, but the places are worked out in local x, which the tweens
    // use.
    order_ = Gb24Rules::Order(world);
    std::vector<float> places = Gb24Rules::Places(local, order_, xPos);
    for (size_t i = 0; i < objs.size(); ++i) {
        // The dragged object still counts in the order, but a tween would pull it away from the
        // finger.
        if (static_cast<int>(i) == leftOut) continue;
        Transform* t = objs[i]->transform();
        // Ends the tween of an earlier update, which would otherwise compete for the same
        // position.
        tweenlib::Tweens::Kill(t);
        tweenlib::DOLocalMoveX(t, places[i], tweenSeconds);
        // The clip goes along with its object.
        if (Transform* clip = objs[i]->bgClipT.get(); clip && clip->parent() == t->parent()) {
            tweenlib::Tweens::Kill(clip);
            // places[i] is a local x and suits the clip only because it shares the object's
            // parent.
            tweenlib::DOLocalMoveX(clip, places[i], tweenSeconds);
        }
    }
}

void GB24Mgr::OnDropped(mgview::FreeDragPiece*) {
    if (unlocked_ || !moveable || !KeshDragInput::Controllable()) return;
    MoveEnd();
}

void GB24Mgr::MoveEnd() {
    // Called directly and not through Move, so busy_ can't hold up the final layout, and order_ is
    // fresh before the test.
    UpdatePos(-1);
    if (!unlocked_ && IsGameClear()) {
        // Set before Unlock, so the game is told once.
        unlocked_ = true;
        if (BaseMiniGame* game = GetComponent<BaseMiniGame>()) game->Unlock();
    }
}

}  // namespace kesh::gb24

KESH_TYPE(kesh::gb24::GB24Mgr) {
    using T = kesh::gb24::GB24Mgr;
    KESH_FIELDS(T, xPos, objs, reflowSeconds, tweenSeconds, moveable, lightOff);
    t.Method("OnUseedLight", &T::OnUseedLight);
    t.Method("NotBusy", &T::NotBusy);
    t.Method("MoveEnd", &T::MoveEnd);
}
