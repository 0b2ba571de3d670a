/*
 * Passes the entrance's id to the replay loader; the flag goes up first, so later clicks do
 * nothing.
 */
#include "game/minigames/frame/MGEntrance.h"

#include "game/minigames/frame/MGLoadMgr.h"

namespace kesh {

void MGEntrance::Load() {
    if (_busy) return;
    _busy = true;
    MGLoadMgr::Instance().Load(id);
}

}  // namespace kesh

KESH_TYPE(kesh::MGEntrance) {
    KESH_FIELDS(kesh::MGEntrance, id);
    t.Method("Load", &kesh::MGEntrance::Load);
}
