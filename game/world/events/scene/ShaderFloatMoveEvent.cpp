#include "game/world/events/scene/ShaderFloatMoveEvent.h"

#include "framework/tween/components/TweenField.h"

namespace kesh {

void ShaderFloatMoveEvent::Awake() {
    if (!go) go = gameObject();
}

void ShaderFloatMoveEvent::EventAction() {
    if (!go) return;
    // The step writes through handles of its own, so a material unloaded mid-tween is skipped.
    auto step = [materials = material, name = valueName](float v) {
        for (const auto& m : materials)
            if (m) m->SetFloat(name, v);
    };
    TweenField::Begin(go.get(), totalTime, to, step, from);
}

}  // namespace kesh

KESH_TYPE(kesh::ShaderFloatMoveEvent) { KESH_FIELDS(kesh::ShaderFloatMoveEvent, go, totalTime, material, valueName, from, to); }
