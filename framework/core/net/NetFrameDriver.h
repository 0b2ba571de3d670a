#pragma once
// NetFrameDriver: the scene object "_NetFrameDriver_" that runs the networking layer's per-frame
// and per-physics-step handlers; kept across scene loads, made again after it was destroyed.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunState.h"

namespace kesh {

class NetFrameDriver : public MonoBehaviour {
    KESH_OBJECT(NetFrameDriver, MonoBehaviour)
public:
    static NetFrameDriver* Instance();
    static NetFrameDriver* Existing() { return m_instance().get(); }

    void AddFrameUpdate(Delegate<void()> handler) { updateHandle.Add(std::move(handler)); }
    void RemoveFrameUpdate(const Delegate<void()>& handler) { updateHandle.Remove(handler); }
    void AddFixedUpdate(Delegate<void()> handler) { fixedUpdateHandle.Add(std::move(handler)); }
    void RemoveFixedUpdate(const Delegate<void()>& handler) { fixedUpdateHandle.Remove(handler); }
    size_t FrameUpdateCount() const { return updateHandle.Count(); }
    void DestroySelf();

    void Update() override { updateHandle.Invoke(); }
    void FixedUpdate() override { fixedUpdateHandle.Invoke(); }
    void OnDestroy() override;

private:
    Event<void()> updateHandle;
    Event<void()> fixedUpdateHandle;
    static Ptr<NetFrameDriver>& m_instance() { return Run().m_instance; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<NetFrameDriver> m_instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
