/*
 * Latches one flag on the first click and never clears it.
 */
#include "game/minigames/template/NullRules.h"

namespace kesh::tpl {

bool NullRules::Click() {
    if (solved) return false;
    solved = true;
    return true;
}

}  // namespace kesh::tpl
