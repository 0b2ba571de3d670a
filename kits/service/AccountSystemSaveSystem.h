#pragma once
// The account-login kit's key/value store: keys "AccountSystem_<key>", or
// "AccountSystem_<account>_<key>" for a save file with an account. It never holds a password.

#include "kits/base/KitSaveStore.h"
#include "kits/service/ALKit.h"

namespace kesh {

using AccountSystemBaseSaveFile = KitBaseSaveFile<ALKit>;
using AccountSystemSaveFileForPreferences = KitSaveFileForPreferences<ALKit>;
using AccountSystemDictionarySaveFile = KitDictionarySaveFile<ALKit>;
using AccountSystemSaveSystem = KitSaveSystem<ALKit>;

extern template class KitBaseSaveFile<ALKit>;
extern template class KitSaveFileForPreferences<ALKit>;
extern template class KitDictionarySaveFile<ALKit>;
extern template class KitSaveSystem<ALKit>;

}  // namespace kesh
