#pragma once
// GG21Data: the pieces of the boxes game, each registered when it starts, and the board area
// between `minSidePoint` (lower left) and `maxSidePoint` (upper right). The game is solved when at
// least 27 pieces have registered and every one lies inside its own box.

#include <vector>

#include "framework/core/app/BaseObject.h"

namespace kesh::gg21 {

class DragGG21;

class GG21Data : public BaseObject {
    KESH_OBJECT(GG21Data, BaseObject)
public:
    Ptr<Transform> minSidePoint;
    Ptr<Transform> maxSidePoint;

    void Register(DragGG21* piece);
    int Registered() const { return static_cast<int>(goLst_.size()); }
    // Anywhere but strictly inside the board area (everywhere without its corners).
    bool OutOfGrid(Vector3 position) const;
    bool IsClearGame() const;

private:
    std::vector<Ptr<DragGG21>> goLst_;
};

}  // namespace kesh::gg21
