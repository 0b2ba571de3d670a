#pragma once
// GB28Grid: one node of the token board: its value, the nodes it links to (indexes into the
// manager's `grids`, tried in order) and whether it starts without a token.

#include <vector>

#include "framework/core/app/BaseObject.h"

namespace kesh::gb28 {

class GB28Grid : public BaseObject {
    KESH_OBJECT(GB28Grid, BaseObject)
public:
    int value = 0;
    std::vector<int> linkIds;
    bool empty = false;
};

}  // namespace kesh::gb28
