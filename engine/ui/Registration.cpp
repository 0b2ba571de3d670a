// Registration of the engine_ui library: its types, engine modules.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kesh {

// Defined beside the code they start.
void RegisterUiModule();

// Does its work only when BeginLibrary returns true; otherwise neither the types nor the run data
// nor the module are registered by this call. New types go inside the same guarded block.
void RegisterEngineUiTypes() {
    if (!TypeRegistry::Get().BeginLibrary("engine_ui")) return;
    RegisterType<kesh::Canvas>();
    RegisterType<kesh::CanvasScaler>();
    RegisterType<kesh::CanvasGroup>();
    RegisterType<kesh::GraphicRaycaster>();
    RegisterType<kesh::Graphic>();
    RegisterType<kesh::MaskableGraphic>();
    RegisterType<kesh::Image>();
    RegisterType<kesh::RawImage>();
    RegisterType<kesh::Mask>();
    RegisterType<kesh::RectMask2D>();
    RegisterType<kesh::BaseMeshEffect>();
    RegisterType<kesh::Shadow>();
    RegisterType<kesh::Outline>();
    RegisterType<kesh::InputField>();
    RegisterType<kesh::RectOffset>();
    RegisterType<kesh::LayoutElement>();
    RegisterType<kesh::LayoutGroup>();
    RegisterType<kesh::HorizontalOrVerticalLayoutGroup>();
    RegisterType<kesh::HorizontalLayoutGroup>();
    RegisterType<kesh::VerticalLayoutGroup>();
    RegisterType<kesh::GridLayoutGroup>();
    RegisterType<kesh::ContentSizeFitter>();
    RegisterType<kesh::ScrollRect>();
    // ColorBlock is listed beside the components because it has a KESH_TYPE of its own in
    // Selectable.cpp.
    RegisterType<kesh::ColorBlock>();
    RegisterType<kesh::Selectable>();
    RegisterType<kesh::Button>();
    RegisterType<kesh::Toggle>();
    RegisterType<kesh::Dropdown>();
    RegisterType<kesh::ToggleGroup>();
    RegisterType<kesh::Slider>();
    RegisterType<kesh::Scrollbar>();
    RegisterType<kesh::LabelGraphic>();
    RegisterType<kesh::Text>();
    RegisterType<kesh::TextMeshLabelUI>();
    // RunData goes to RunState, not to the type registry, so it is a separate kind of entry from
    // the list above.
    RunState::Register<LayoutRebuilder::RunData>();
    // Runs last, when the types above have been registered, and shares their guard. The function
    // is only declared in this file, so its definition must keep this name and namespace to link.
    RegisterUiModule();
}

}  // namespace kesh
