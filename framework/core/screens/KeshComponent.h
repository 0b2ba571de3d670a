#pragma once
// KeshComponent: a pooled UI part that the screen manager hands out from templates.

#include "framework/core/pools/PoolObject.h"

namespace kesh {

class KeshComponent : public PoolObject {
    KESH_OBJECT(KeshComponent, PoolObject)
public:
    // Moves its node under the parent when its parent differs, keeping its world placement.
    void SetParent(Transform* parent);
};

}  // namespace kesh
