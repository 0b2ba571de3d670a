/*
 * Creates the frame driver on first use, on its own game object marked to survive scene loads, and
 * caches it for later calls.
 */
#include "framework/core/net/NetFrameDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/scene/ContentReader.h"

namespace kesh {

NetFrameDriver* NetFrameDriver::Instance() {
    if (m_instance()) return m_instance().get();
    GameObject* go = GameObject::Create("_NetFrameDriver_");
    DontDestroyOnLoad(go);
    m_instance() = Ptr<NetFrameDriver>(go->AddComponent<NetFrameDriver>());
    return m_instance().get();
}

void NetFrameDriver::DestroySelf() { Destroy(gameObject()); }

// Clears the cached pointer only if it refers to this object, so the next Instance call builds a
// new driver.
void NetFrameDriver::OnDestroy() {
    if (m_instance().get() == this) m_instance() = {};
}

}  // namespace kesh

KESH_TYPE(kesh::NetFrameDriver) { t.Method("DestroySelf", &kesh::NetFrameDriver::DestroySelf); }
