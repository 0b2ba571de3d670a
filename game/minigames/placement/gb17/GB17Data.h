#pragma once
// GB17Data: the pieces of the board game (`objs`) and their key points, index-matched; solved
// when every piece lies within 70 units of its key point on x and on y (in this object's space,
// whatever parent a piece lies under).

#include <vector>

#include "framework/core/app/BaseObject.h"

namespace kesh::gb17 {

class GB17Data : public BaseObject {
    KESH_OBJECT(GB17Data, BaseObject)
public:
    std::vector<Ptr<Transform>> objs;
    std::vector<Ptr<Transform>> keyPoints;

    bool IsClearGame() const;
};

}  // namespace kesh::gb17
