#pragma once
// AntiBaseObject: the component base of the anti-addiction kit (hooks in a fixed order).

#include "kits/base/KitBaseObject.h"

namespace kesh {

class AntiBaseObject : public KitBaseObject {
    KESH_OBJECT(AntiBaseObject, MonoBehaviour)
};

}  // namespace kesh
