#pragma once
// KitBaseObject: the component base of a kit's window layer. The engine's callbacks become hooks
// with a fixed order: OnReadyAwake, OnAwake when created; OnReadyStart, then isStarted, then
// OnStart before the first frame; OnEnabled, OnDisabled and OnDestroyed. Kits derive their own
// named base from it (AntiBaseObject, ...); it carries no state of any kit.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class KitBaseObject : public MonoBehaviour {
public:
    // False until the component's first frame.
    bool isStarted = false;

    void Awake() final {
        OnReadyAwake();
        OnAwake();
    }
    void Start() final {
        OnReadyStart();
        isStarted = true;
        OnStart();
    }
    void OnEnable() final { OnEnabled(); }
    void OnDisable() final { OnDisabled(); }
    void OnDestroy() final { OnDestroyed(); }

    virtual void OnReadyAwake() {}
    virtual void OnAwake() {}
    virtual void OnReadyStart() {}
    virtual void OnStart() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    // Editor gizmos; never called by this engine.
    virtual void OnGizmosHandle() {}
    virtual void OnGizmosSelectedHandle() {}

    bool IsDestroyed() const { return !IsAlive(); }
};

}  // namespace kesh
