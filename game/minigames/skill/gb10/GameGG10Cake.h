#pragma once
// GameGG10Cake: the turning cake of the fruit stage. Once unlocked it turns `speed` degrees a
// second about z; a thrown fruit lands on the first free point within the window around
// `checkPoint` (60 · r0 above and below, from 200 · r0 left of it), where that throw's fruit shows.

#include <vector>

#include "framework/core/app/BaseObject.h"

namespace kesh::gb10 {

class GameGG10Cake : public BaseObject {
    KESH_OBJECT(GameGG10Cake, BaseObject)
public:
    Ptr<RectTransform> checkPoint;
    std::vector<Ptr<RectTransform>> pointList;
    // The fruit shown for each throw, in order; placed on the point it hit.
    std::vector<Ptr<GameObject>> fruitList;
    float speed = 15;
    bool Lock = true;
    float r0 = 1;

    void OnStart() override;
    void Update() override;
    void Unlock() { Lock = false; }
    // The throw of fruit `index` landed: whether a free point took it.
    bool CheckToSetFruit(int index);
    bool Full(int point) const;

private:
    std::vector<bool> full_;
};

}  // namespace kesh::gb10
