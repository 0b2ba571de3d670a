/*
 * Holds the single structure count, which starts at zero.
 */
#include "engine/core/StructureVersion.h"

namespace kesh {

std::uint64_t StructureVersion::value = 0;

}  // namespace kesh
