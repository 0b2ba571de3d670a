/*
 * Multiplies the transform's existing local scale once at start, so a scale set beforehand is kept
 * proportionally.
 */
#include "game/screens/TextSizeScaler.h"

#include "engine/core/Transform.h"
#include "engine/scene/Application.h"

namespace kesh {

void TextSizeScaler::Start() {
    if (!Application::isMobilePlatform()) return;
    transform()->SetLocalScale(transform()->localScale() * mobileScale);
}

}  // namespace kesh

KESH_TYPE(kesh::TextSizeScaler) {}
