#include "game/world/machines/actions/SetStatusAction.h"

#include "game/world/status/GameStatusExtension.h"

namespace kesh::world {

void SetStatusAction::RunningLogic() {
    InvokeBound();
    // A listener may destroy this action; the writes go on from a copy.
    const std::vector<StatusParam> list = statusParams;
    Ptr<SetStatusAction> self(this);
    for (const StatusParam& param : list) GameStatusExtension::SetStatus(param);
    if (self) RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::SetStatusAction) { KESH_FIELDS(SetStatusAction, statusParams); }
