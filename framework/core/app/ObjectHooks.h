#pragma once
// ObjectHooks: the engine's callbacks as hooks with a fixed order, shared by the framework's
// BaseObject and the kits' component bases: OnReadyAwake, OnAwake when created; OnReadyStart,
// then isStarted, then OnStart before the first frame; OnEnabled, OnDisabled and OnDestroyed.
// It carries no state beyond isStarted.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class ObjectHooks : public MonoBehaviour {
public:
    // False until the component's first frame: set after OnReadyStart and before OnStart.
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
    void OnDestroy() final {
        OnDestroyed();
        AfterDestroyed();
    }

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

protected:
    // After OnDestroyed: what a base still lets go of once its subclass is done.
    virtual void AfterDestroyed() {}
};

}  // namespace kesh
