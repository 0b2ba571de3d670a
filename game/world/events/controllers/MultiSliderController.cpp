/*
 * Passes slider movement to event groups: each event gets its own listener, which lets Slide store
 * the value or refuse it before EventOn runs.
 */
#include "game/world/events/controllers/MultiSliderController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/world/events/controllers/ControllerHelpers.h"

namespace kesh {

using controllers::OwnerName;
using controllers::Slide;

void MultiSliderController::Init() {
    for (const DragSliderEventInfo& entry : events) {
        if (!entry.slider || !entry.eventInfo) {
            Debug::Log(OwnerName(this) + "有未设置好的滑动事件", this);
            continue;
        }
        Ptr<DragSlider> slider = entry.slider;
        for (const auto& e : GroupOf(entry.eventInfo.get()))
            Bind(slider.get(), slider->onValueChanged, [e, slider, single = entry.singleTrack](float v) {
                if (!e) return;
                float back = 0;
                // With 0.6 stored on a single track, a move to 0.4 sets back to 0.6, returns the
                // slider there and fires nothing; 0.7 is stored and fires.
                if (!Slide(e.get(), single, v, back)) {
                    if (slider) slider->value = back;
                    return;
                }
                e->EventOn();
            });
    }
}

}  // namespace kesh

KESH_TYPE(kesh::DragSliderEventInfo) { KESH_FIELDS(kesh::DragSliderEventInfo, singleTrack, slider, eventInfo); }
KESH_TYPE(kesh::MultiSliderController) { KESH_FIELDS(kesh::MultiSliderController, events); }
