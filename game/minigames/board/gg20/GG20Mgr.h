#pragma once
// GG20Mgr: the turning tiles. A click on a tile's area (GG20Obj) counts the marks that lie on the
// tile; with exactly two the tile comes to the top, takes the marks along and turns a quarter
// turn counter-clockwise over `turnSeconds`. `turnSeconds` after the click (the timed call
// "NotBusy") the marks return to the field where they now lie and the goals are tested; solved,
// Unlock of the BaseMiniGame on this object is called and no click is taken again. Clicks during
// the wait are ignored, also when nothing turned.

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gg20/Gg20Rules.h"

namespace kesh::gg20 {

class GG20Obj;

class GG20Mgr : public BaseObject {
    KESH_OBJECT(GG20Mgr, BaseObject)
public:
    // The marks: yellow first, red second.
    std::vector<Ptr<RectTransform>> targetLst;
    Ptr<RectTransform> goalRed;
    Ptr<RectTransform> goalYellow;
    float reach = Gg20Rules::DefaultReach;
    float tolerance = Gg20Rules::DefaultTolerance;
    float turnSeconds = 0.2f;
    std::string au_click;

    void OnClick(GG20Obj* tile);
    void NotBusy();
    bool IsGameClear() const;

    bool Busy() const { return _busy; }
    bool Unlocked() const { return _unlocked; }
    // How many marks lay on the tile of the last click.
    int LastCount() const { return lastCount_; }
    Vector2 GetPos(int mark) const;

private:
    Gg20Rules RulesFor(RectTransform* tile) const;
    void SetTargetParent();

    bool _busy = false;
    bool _unlocked = false;
    int lastCount_ = 0;
    // Where the turned marks end, in the field's space; empty when nothing turned.
    std::vector<Vector2> landing_;
};

}  // namespace kesh::gg20
