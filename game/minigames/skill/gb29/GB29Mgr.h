#pragma once
// GB29Mgr: the judge of the number dials and the moon. After every click it calls Unlock of the
// BaseMiniGame on its object once every dial and the moon show their targets; the pieces then take
// no more clicks.

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb29 {

class GB29Obj;
class GB29MoonObj;

class GB29Mgr : public BaseObject {
    KESH_OBJECT(GB29Mgr, BaseObject)
public:
    Ptr<GB29MoonObj> moonObj;
    std::vector<Ptr<GB29Obj>> objs;
    // The dials' digits by value.
    std::vector<Ptr<Sprite>> numSps;
    bool unlocked = false;

    void OnClick();
    Sprite* NumSprite(int value) const;
};

}  // namespace kesh::gb29
