/*
 * Relays the engine's Update and FixedUpdate to two handler events and hosts routines for code
 * that has no component. The static calls share m_instance and isDestroy: Awake fills the first
 * and OnDestroy sets the second. After that, adding or removing handlers and starting or stopping
 * routines does nothing.
 */
#include "framework/core/app/KeshFrameManager.h"

#include "engine/scene/ContentReader.h"
#include "engine/scene/Engine.h"

namespace kesh {

KeshFrameManager* KeshFrameManager::Instance() {
    if (!Engine::IsInitialised() || isDestroy()) return nullptr;
    // The result of AddComponent is not needed: Awake runs inside it and stores the hub in
    // m_instance, which the next line reads.
    if (!m_instance()) GameObject::Create("_KeshFrameManager_")->AddComponent<KeshFrameManager>();
    return m_instance().get();
}

void KeshFrameManager::AddFrameUpdate(Action handler) {
    if (auto* hub = Instance()) hub->updateHandle.Add(std::move(handler));
}

void KeshFrameManager::RemoveFrameUpdate(const Action& handler) {
    if (auto* hub = Instance()) hub->updateHandle.Remove(handler);
}

void KeshFrameManager::AddFixedUpdate(Action handler) {
    if (auto* hub = Instance()) hub->fixedUpdateHandle.Add(std::move(handler));
}

void KeshFrameManager::RemoveFixedUpdate(const Action& handler) {
    if (m_instance() && !isDestroy()) m_instance()->fixedUpdateHandle.Remove(handler);
}

RoutineHandle KeshFrameManager::StartOneRoutine(Routine routine) {
    if (!routine.Valid()) return {};
    auto* hub = Instance();
    if (!hub) return {};
    return hub->StartCoroutine(std::move(routine));
}

void KeshFrameManager::StopOneRoutine(const RoutineHandle& handle) {
    // Does not go through Instance, since a hub made only now would have no routine to stop.
    if (!handle || !m_instance() || isDestroy()) return;
    m_instance()->StopCoroutine(handle);
}

void KeshFrameManager::Awake() {
    m_instance() = this;
    isDestroy() = false;
    DontDestroyOnLoad(gameObject());
}

void KeshFrameManager::Update() {
    if (!updateHandle.IsEmpty()) updateHandle.Invoke();
}

void KeshFrameManager::FixedUpdate() {
    if (!fixedUpdateHandle.IsEmpty()) fixedUpdateHandle.Invoke();
}

void KeshFrameManager::OnDestroy() { isDestroy() = true; }

}  // namespace kesh

KESH_TYPE(kesh::KeshFrameManager) {}
