// Registration of the engine_input library: its types, engine modules and run state.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Cursor.h"
#include "engine/input/DragGesture.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/Raycasters.h"

namespace kesh {

// Defined beside the code they start.
void RegisterInputModule();
void RegisterInputRun();

void RegisterEngineInputTypes() {
    if (!TypeRegistry::Get().BeginLibrary("engine_input")) return;
    RegisterType<kesh::EventTriggerEntry>();
    RegisterType<kesh::EventTrigger>();
    RegisterType<kesh::BaseRaycaster>();
    RegisterType<kesh::Physics2DRaycaster>();
    RunState::Register<Screen::RunData>();
    RunState::Register<Cursor::RunData>();
    RegisterInputRun();
    RunState::Register<DragGesture::RunData>();
    RunState::Register<EventSystem>();
    RegisterInputModule();
}

}  // namespace kesh
