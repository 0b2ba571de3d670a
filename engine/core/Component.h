#pragma once
// Component, Behaviour and MonoBehaviour: what game objects carry. MonoBehaviour has every
// lifecycle hook, timed calls by method name and routines.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Forward.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

// What a game object's components read of it on every frame, kept in the object and reached
// from each component without the object's full definition.
struct GameObjectCore {
    Transform* transform = nullptr;
    // The transform's world stamp while its cached matrix is current and read in one lookup (a
    // plain chain, not stale), else 0. Kept by the transform on every change of that state.
    mutable std::uint64_t cleanWorldStamp = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isTemplate = false;
    // The object's slot in ChangeVersions (0: none taken).
    mutable std::uint32_t changeSlot = 0;
};

class Component : public Object {
    KESH_OBJECT(Component, Object)
public:
    GameObject* gameObject() const { return owner; }
    Transform* transform() const { return ownerCore ? ownerCore->transform : nullptr; }
    // transform()->worldStamp() when that is a clean read, else 0 (then ask the transform).
    std::uint64_t CleanWorldStamp() const { return ownerCore ? ownerCore->cleanWorldStamp : 0; }
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Calls `method` on every component of this object that has it.
    void SendMessage(std::string_view method, const MethodArg& arg = {}) const;

protected:
    virtual void Internal_OnActiveChanged(bool /*active*/) {}
    virtual void Internal_OnDestroy() {}

private:
    friend struct EngineAccess;
    friend class Behaviour;
    GameObject* owner = nullptr;
    const GameObjectCore* ownerCore = nullptr;  // the owner's, set with it
};

class Behaviour : public Component {
    KESH_OBJECT(Behaviour, Component)
public:
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return isEnabled && ownerCore && ownerCore->activeInHierarchy; }

protected:
    virtual void Internal_OnEnabledChanged() {}

private:
    friend struct EngineAccess;
    friend struct BehaviourFields;
    bool isEnabled = true;
};

// Which per-frame hooks a behaviour type overrides.
struct HookFlags {
    bool update = false, lateUpdate = false, fixedUpdate = false;
};

class MonoBehaviour : public Behaviour {
    KESH_OBJECT(MonoBehaviour, Behaviour)
public:
    ~MonoBehaviour() override;

    // Lifecycle hooks: Awake when first active in the hierarchy, OnEnable after it and on every
    // enable, Start before the first Update (only while enabled), OnDisable, OnDestroy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Timed calls by method name, in game time; they run on a later pass even with no delay,
    // keep running while the object is inactive and are dropped when it is destroyed.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Routines run until done, stopped, or until the object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Where the behaviour stands in the lifecycle; kept by Lifecycle and GameObject.
    struct LifeState {
        bool awoken = false, started = false, enabledCalled = false;
        bool pendingStart = false;
        int pendingSlot = -1;  // index in the Start queue while pendingStart
        int updateSlot = -1, lateSlot = -1, fixedSlot = -1;
        HookFlags hooks;
        bool hooksKnown = false;
    };

private:
    friend struct EngineAccess;
    LifeState life;

protected:
    void Internal_OnActiveChanged(bool active) override;
    void Internal_OnDestroy() override;
    void Internal_OnEnabledChanged() override;
};

// Records which hooks T overrides, so the frame loop only calls those.
template <class T>
    requires std::is_base_of_v<MonoBehaviour, T>
constexpr HookFlags HookFlagsOf() {
    HookFlags f;
    f.update = !std::is_same_v<decltype(&T::Update), void (MonoBehaviour::*)()>;
    f.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (MonoBehaviour::*)()>;
    f.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (MonoBehaviour::*)()>;
    return f;
}

template <class T>
    requires std::is_base_of_v<MonoBehaviour, T>
void KeshDescribeHooks(T*, TypeInfo& info) {
    constexpr HookFlags f = HookFlagsOf<T>();
    info.hasUpdate = f.update;
    info.hasLateUpdate = f.lateUpdate;
    info.hasFixedUpdate = f.fixedUpdate;
}

}  // namespace kesh

// The component query templates above are defined in GameObject.h, which a file calling them includes.
