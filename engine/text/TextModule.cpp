#include "engine/scene/Engine.h"
#include "engine/text/Font.h"

namespace kesh {

namespace {
// Fonts keep their faces open between runs; each engine stop closes them so no file stays open.
[[maybe_unused]] const bool registered = [] {
    Engine::RegisterModule({"text", -40, nullptr, nullptr, [] { Font::Internal_CloseAll(); }});
    return true;
}();
}  // namespace

}  // namespace kesh
