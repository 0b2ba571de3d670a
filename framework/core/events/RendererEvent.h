#pragma once
// RendererEvent: turns its object's renderer becoming visible or invisible (to any camera) into
// two events.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"

namespace kesh {

using SimpleHandle = Delegate<void()>;

class RendererEvent : public MonoBehaviour {
    KESH_OBJECT(RendererEvent, MonoBehaviour)
public:
    Event<void()> On_BecameVisible;
    Event<void()> On_BecameInvisible;

    // Messages the renderer sends to its object.
    void OnBecameVisible() { On_BecameVisible.Invoke(); }
    void OnBecameInvisible() { On_BecameInvisible.Invoke(); }
};

}  // namespace kesh
