/*
 * Instantiates the store templates here, matching the header's extern declarations, so including
 * units need not.
 */
#include "kits/antiaddiction/AntiSaveSystem.h"

namespace kesh {
template class KitBaseSaveFile<AntiKit>;
template class KitSaveFileForPreferences<AntiKit>;
template class KitDictionarySaveFile<AntiKit>;
template class KitSaveSystem<AntiKit>;
}  // namespace kesh
