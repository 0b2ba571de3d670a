#pragma once
// GG29Mgr: the washing line. A pressed cloth (while no other is on its way up and the line is not
// done) goes up to its slot: a cloth hanging there comes down first, and the slot counts the new
// cloth only when its "act1" has ended. When every slot holds the cloth `targetIds` wants there
// (0: none) the manager calls Unlock of the BaseMiniGame on its object and takes no more presses.

#include <vector>

#include "framework/core/app/BaseObject.h"
#include "game/minigames/placement/gg29/ClothObj.h"
#include "game/minigames/placement/gg29/Gg29Rules.h"

namespace kesh::gg29 {

class GG29Mgr : public BaseObject {
    KESH_OBJECT(GG29Mgr, BaseObject)
public:
    // The id of the cloth wanted on each slot; 0 for none.
    std::vector<int> targetIds;

    void OnAwake() override;

    void Put(ClothObj* cloth);
    // Cloth `id` has gone up onto `slot`.
    void Begin(int slot, int id);

    bool Busy() const { return busy_; }
    bool Unlocked() const { return unlocked_; }
    const Gg29Rules& Rules() const { return rules_; }
    // Every cloth under the manager, gathered at creation.
    const std::vector<Ptr<ClothObj>>& Objs() const { return objs_; }

private:
    std::vector<Ptr<ClothObj>> objs_;
    Gg29Rules rules_;
    bool busy_ = false;
    bool unlocked_ = false;
};

}  // namespace kesh::gg29
