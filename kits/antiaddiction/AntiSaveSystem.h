#pragma once
// The anti-addiction kit's key/value store: keys "Anti_<key>", or "Anti_<account>_<key>" for a
// save file with an account.

#include "kits/antiaddiction/AntiKit.h"
#include "kits/base/KitSaveStore.h"

namespace kesh {

using AntiBaseSaveFile = KitBaseSaveFile<AntiKit>;
using AntiSaveFileForPreferences = KitSaveFileForPreferences<AntiKit>;
using AntiDictionarySaveFile = KitDictionarySaveFile<AntiKit>;
using AntiSaveSystem = KitSaveSystem<AntiKit>;

extern template class KitBaseSaveFile<AntiKit>;
extern template class KitSaveFileForPreferences<AntiKit>;
extern template class KitDictionarySaveFile<AntiKit>;
extern template class KitSaveSystem<AntiKit>;

}  // namespace kesh
