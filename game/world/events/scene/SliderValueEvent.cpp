/*
 * Sets a slider to the event's value when the event fires.
 */
#include "game/world/events/scene/SliderValueEvent.h"

#include "engine/core/Debug.h"
#include "game/world/events/scene/SceneEventHelpers.h"

namespace kesh {

using scene_event::OwnerName;

void SliderValueEvent::Start() {
    // A slider assigned beforehand wins; only an empty reference falls back to the one on this
    // object.
    if (!slider) slider = GetComponent<Slider>();
}

void SliderValueEvent::EventAction() {
    if (!slider) {
        Debug::Log(OwnerName(this) + "没有找到Slider", this);
        return;
    }
    slider->SetValue(value);
}

}  // namespace kesh

KESH_TYPE(kesh::SliderValueEvent) { KESH_FIELDS(kesh::SliderValueEvent, slider); }
