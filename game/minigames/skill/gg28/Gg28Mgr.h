#pragma once
// Gg28Mgr: the judge of the picture counters. It gathers the counters below it when it wakes,
// holds the pictures by value, and after every change calls Unlock of the BaseMiniGame on its
// object once every counter shows its target; the counters then take no more clicks.

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gg28 {

class Gg28Obj;

class Gg28Mgr : public BaseObject {
    KESH_OBJECT(Gg28Mgr, BaseObject)
public:
    // The pictures by value.
    std::vector<Ptr<Sprite>> bgs;
    bool unlocked = false;

    void OnAwake() override;
    // A counter changed: judge the row.
    void OnClick();
    // The picture of a value, none past the list.
    Sprite* Bg(int value) const;
    const std::vector<Ptr<Gg28Obj>>& Objs() const { return objs_; }

private:
    std::vector<Ptr<Gg28Obj>> objs_;
};

}  // namespace kesh::gg28
