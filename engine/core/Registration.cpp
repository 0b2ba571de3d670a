// Registration of the engine_core library: its types and run state.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/AnimationCurve.h"
#include "engine/core/ChangeVersions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "engine/core/RunState.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace kesh {

void RegisterEngineCoreTypes() {
    if (!TypeRegistry::Get().BeginLibrary("engine_core")) return;
    RegisterType<kesh::Keyframe>();
    RegisterType<kesh::AnimationCurve>();
    RegisterType<kesh::Component>();
    RegisterType<kesh::Behaviour>();
    RegisterType<kesh::MonoBehaviour>();
    RegisterType<kesh::GameObject>();
    RegisterType<kesh::Object>();
    RegisterType<kesh::Transform>();
    RegisterType<kesh::RectTransform>();
    RegisterType<kesh::Record>();
    RegisterType<kesh::Asset>();
    RegisterType<kesh::TextAsset>();
    RegisterType<kesh::ScriptableObject>();
    RunState::Register<Time::State>();
    RunState::Register<ChangeVersions::RunData>();
    RunState::Register<Application::RunData>();
    RunState::Register<SceneManager::RunData>();
}

}  // namespace kesh
