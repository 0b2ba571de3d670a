#pragma once
// GG27Mgr: the stack. While an object is dragged the others re-flow around it at most every
// `reflowSeconds` (the timed call "NotBusy" ends the pause); when the drag ends the whole stack is
// packed again from `fixedPoint` (each object tweening to its place over `tweenSeconds`), judged
// against the order of `objs` (bottom to top) and the put sound plays. In order, the stack calls
// Unlock of the BaseMiniGame on its object and takes no more drags.

#include <string>
#include <vector>

#include "framework/core/app/BaseObject.h"
#include "game/minigames/placement/gg27/GG27Obj.h"
#include "game/minigames/placement/gg27/Gg27Rules.h"

namespace kesh::gg27 {

class GG27Mgr : public BaseObject {
    KESH_OBJECT(GG27Mgr, BaseObject)
public:
    Ptr<Transform> fixedPoint;
    // The target order, bottom to top.
    std::vector<Ptr<GG27Obj>> objs;
    std::string au_put;
    float reflowSeconds = 0.3f;
    float tweenSeconds = 0.2f;

    void OnAwake() override;

    // A drag moved object `id`: the others re-flow unless a re-flow ran less than reflowSeconds ago.
    void Move(int id);
    void NotBusy() { busy_ = false; }
    // Packs the stack; every object but `leftOut` (-1: none) tweens to its place.
    void UpdatePos(int leftOut);
    // The end of a drag: pack, judge, the put sound.
    void MoveEnd();
    bool IsGameClear() const { return Gg27Rules::InOrder(order_); }

    bool Busy() const { return busy_; }
    bool Unlocked() const { return unlocked_; }
    // Object indices bottom to top, as last packed.
    const std::vector<int>& Order() const { return order_; }

private:
    int IndexOf(const GG27Obj* obj) const;
    void OnMoved(GG27Obj* obj);
    void OnDropped(mgview::FreeDragPiece* obj);

    std::vector<int> order_;
    bool busy_ = false;
    bool unlocked_ = false;
};

}  // namespace kesh::gg27
