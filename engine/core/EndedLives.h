#pragma once
// The count of object lives ended so far (ObjectLives::End of a live id, Free included). While it
// holds still, every id found alive at some point is alive still: a holder of many ids may check
// them all once, and again only after the count moved.

#include <cstdint>

namespace kesh {

std::uint64_t EndedLives();

}  // namespace kesh
