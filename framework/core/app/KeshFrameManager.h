#pragma once
// KeshFrameManager: the frame hub for code that is not a component. One persistent object
// "_KeshFrameManager_", made on first use, calls the registered per-frame and per-physics-step
// handlers in the order added and hosts routines. Once the hub has been destroyed no hub is
// handed out or made again for the rest of the run.

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/time/Routine.h"

namespace kesh {

class KeshFrameManager : public MonoBehaviour {
    KESH_OBJECT(KeshFrameManager, MonoBehaviour)
public:
    using Action = Delegate<void()>;

    // The hub, made on first use; null while the engine is not running and after the hub was destroyed.
    static KeshFrameManager* Instance();

    static void AddFrameUpdate(Action handler);
    // Goes through Instance, so it makes the hub when there is none yet.
    static void RemoveFrameUpdate(const Action& handler);
    static void AddFixedUpdate(Action handler);
    // Only on a hub that already exists; never makes one.
    static void RemoveFixedUpdate(const Action& handler);

    // Starts the routine on the hub; an empty handle when the routine is empty or there is no hub.
    static RoutineHandle StartOneRoutine(Routine routine);
    static void StopOneRoutine(const RoutineHandle& handle);

    static bool IsDestroy() { return isDestroy(); }

    Event<void()> updateHandle;
    Event<void()> fixedUpdateHandle;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    static Ptr<KeshFrameManager>& m_instance() { return Run().m_instance; }
    static bool& isDestroy() { return Run().isDestroy; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<KeshFrameManager> m_instance;
        bool isDestroy = false;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
