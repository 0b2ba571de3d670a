#pragma once
// ObjectActive: an action or fade on what a room shows and sounds like (see BaseAction).

#include "engine/core/Component.h"

namespace kesh {

// Fades its object in or out on every call, over the caller's duration.
class ObjectActive : public MonoBehaviour {
    KESH_OBJECT(ObjectActive, MonoBehaviour)
public:
    void SetActive(bool isActive, float duration);
};

}  // namespace kesh
