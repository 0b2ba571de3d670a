/*
 * Resets play and consent values, leaving the birthday and spending totals alone.
 */
#include "kits/antiaddiction/AntiSaveDB.h"

namespace kesh {

void AntiSaveDB::CleanPlayInfo() {
    SetPlayDay("");
    SetPlaySeconds(0);
    SetGuestPlaySeconds(0);
    SetIsGuest(false);
    SetHasAgreePrivacy(false);
}

}  // namespace kesh
