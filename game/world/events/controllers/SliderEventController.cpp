/*
 * Links each complete slider entry to the events of its group. Every event gets a listener of its
 * own, which asks Slide whether the new value may stand and then either fires the event or puts
 * the slider back.
 */
#include "game/world/events/controllers/SliderEventController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/world/events/controllers/ControllerHelpers.h"

namespace kesh {

using controllers::OwnerName;
using controllers::Slide;

void SliderEventController::Init() {
    for (const SliderEventInfo& entry : events) {
        if (!entry.slider || !entry.eventInfo) {
            Debug::Log(OwnerName(this) + "有未设置好的滑动事件", this);
            continue;
        }
        Ptr<Slider> slider = entry.slider;
        for (const auto& e : GroupOf(entry.eventInfo.get()))
            Bind(slider.get(), slider->onValueChanged, [e, slider, single = entry.singleTrack](float v) {
                if (!e) return;
                float back = 0;
                // On a refusal, Slide leaves in back the value the slider must return to, and the
                // event does not fire.
                if (!Slide(e.get(), single, v, back)) {
                    if (slider) slider->SetValue(back);
                    return;
                }
                e->EventOn();
            });
    }
}

}  // namespace kesh

KESH_TYPE(kesh::SliderEventInfo) { KESH_FIELDS(kesh::SliderEventInfo, singleTrack, slider, eventInfo); }
KESH_TYPE(kesh::SliderEventController) { KESH_FIELDS(kesh::SliderEventController, events); }
