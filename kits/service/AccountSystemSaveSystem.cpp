/*
 * Compiles the ALKit save templates once, here, for the header's extern declarations.
 */
#include "kits/service/AccountSystemSaveSystem.h"

namespace kesh {
template class KitBaseSaveFile<ALKit>;
template class KitSaveFileForPreferences<ALKit>;
template class KitDictionarySaveFile<ALKit>;
template class KitSaveSystem<ALKit>;
}  // namespace kesh
