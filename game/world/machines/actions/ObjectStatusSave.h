#pragma once
// ObjectStatusSave: an action or fade on what a room shows and sounds like (see BaseAction).

#include "engine/core/Component.h"

namespace kesh {

// Remembers whether its object was ever shown and ever hidden; the first time of each fades.
class ObjectStatusSave : public MonoBehaviour {
    KESH_OBJECT(ObjectStatusSave, MonoBehaviour)
public:
    static constexpr float FadeSeconds = 1;

    bool HasActive(bool isActive, bool setStatus);
    // Fades over 1 s the first time (or every time with `alwaysTween`), switches at once after.
    void SetActive(bool isActive, bool alwaysTween);
};

}  // namespace kesh
