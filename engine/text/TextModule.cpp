#include "engine/core/EngineAccess.h"
#include "engine/scene/Engine.h"
#include "engine/text/Font.h"

namespace kesh {

// Fonts keep their faces open between runs; each engine stop closes them so no file stays open.
// Part of the library's registration.
void RegisterTextModule() {
    Engine::RegisterModule({"text", -40, nullptr, nullptr, [] { EngineAccess::CloseAll<Font>(); }});
}

}  // namespace kesh
