// Registration of the engine_text library: its types, engine modules and resource loaders.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "engine/text/Font.h"
#include "engine/text/TextMeshLabel.h"

namespace kesh {

// Defined beside the code they start.
void RegisterTextModule();
void RegisterFontLoader();

void RegisterEngineTextTypes() {
    if (!TypeRegistry::Get().BeginLibrary("engine_text")) return;
    RegisterType<kesh::Font>();
    RegisterType<kesh::TextMeshLabel>();
    RegisterType<kesh::RubyTextMeshLabel>();
    RegisterTextModule();
    RegisterFontLoader();
}

}  // namespace kesh
