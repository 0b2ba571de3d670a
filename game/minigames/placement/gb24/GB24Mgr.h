#pragma once
// GB24Mgr: the row of slots. Nothing moves until OnUseedLight switches the game on. While an
// object is dragged the others re-flow onto the slots of their ranks at most every
// `reflowSeconds` (the timed call "NotBusy" ends the pause); when the drag ends every object
// tweens to the slot of its rank from the left (local x `xPos`[rank], over `tweenSeconds`) and
// the row is judged against the order of `objs`. In order, it calls Unlock of the BaseMiniGame on
// its object and takes no more drags.

#include <vector>

#include "framework/core/app/BaseObject.h"
#include "game/minigames/placement/gb24/GB24Obj.h"
#include "game/minigames/placement/gb24/Gb24Rules.h"

namespace kesh::gb24 {

class GB24Mgr : public BaseObject {
    KESH_OBJECT(GB24Mgr, BaseObject)
public:
    // Local x of each slot, left to right.
    std::vector<float> xPos;
    // The target order, left to right.
    std::vector<Ptr<GB24Obj>> objs;
    float reflowSeconds = 0.3f;
    float tweenSeconds = 0.2f;
    bool moveable = false;
    // Shown while the row is dark; hidden once the light is on (may be absent).
    Ptr<GameObject> lightOff;

    void OnAwake() override;

    // Switches the game on (bound to the room's light in the template).
    void OnUseedLight();
    // A drag moved object `id`: the others re-flow unless a re-flow ran less than reflowSeconds ago.
    void Move(int id);
    void NotBusy() { busy_ = false; }
    // Ranks the row; every object but `leftOut` (-1: none) tweens to the slot of its rank.
    void UpdatePos(int leftOut);
    // The end of a drag: rank, judge.
    void MoveEnd();
    bool IsGameClear() const { return Gb24Rules::InOrder(order_); }

    bool Busy() const { return busy_; }
    bool Unlocked() const { return unlocked_; }
    // Object indices left to right, as last ranked.
    const std::vector<int>& Order() const { return order_; }

private:
    int IndexOf(const GB24Obj* obj) const;
    void OnMoved(GB24Obj* obj);
    void OnDropped(mgview::FreeDragPiece* obj);

    std::vector<int> order_;
    bool busy_ = false;
    bool unlocked_ = false;
};

}  // namespace kesh::gb24
