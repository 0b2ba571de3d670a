#pragma once
// ScrollNum: a wheel of symbols shown in three slots (edge, middle, edge). A step up brings the
// next symbol into the middle, a step down the previous one, both wrapping around the list; the
// slots glide between the three fixed positions on their own position tweens.

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class ScrollNum : public BaseObject {
    KESH_OBJECT(ScrollNum, BaseObject)
public:
    // The symbols in order; a symbol's number is its index.
    std::vector<Ptr<Sprite>> numSprites;
    // The three slots in their current order: 0 an edge, 1 the middle, 2 the other edge.
    std::vector<Ptr<Transform>> numTransforms;
    // The fixed slot positions, index-matched to the slot order.
    std::vector<Ptr<Transform>> numPos;
    bool isPlaying = false;

    void OnAwake() override;

    int CurrentNum() const { return GetNum(1); }
    // The index of the sprite the slot's image shows; -1 for none of them (or no such slot).
    int GetNum(int slot) const;
    void SetNum(int slot, int sprite);
    void OnScrollUp() { MoveNum(1); }
    void OnScrollDown() { MoveNum(-1); }
    // One step in direction +1 or -1; ignored while a step runs.
    void MoveNum(int direction);
    void OnTweenFinished();
    // Refills the edge slots around the middle number.
    void ChangeEdgeNum();
};

}  // namespace kesh
