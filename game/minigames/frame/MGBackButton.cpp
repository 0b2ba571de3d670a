/*
 * Hands a button's call, bound by method name, to the replay loader.
 */
#include "game/minigames/frame/MGBackButton.h"

#include "game/minigames/frame/MGLoadMgr.h"

namespace kesh {

void MGBackButton::Back() { MGLoadMgr::Instance().Back(); }

}  // namespace kesh

KESH_TYPE(kesh::MGBackButton) { t.Method("Back", &kesh::MGBackButton::Back); }
