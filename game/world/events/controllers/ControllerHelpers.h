#pragma once
// Helpers that the files of this folder share.

#include <string>

#include "game/world/events/EventAbstract.h"

namespace kesh::controllers {

inline std::string OwnerName(const Component* c) { return c->gameObject() ? c->gameObject()->name : std::string(); }

// A slider's new value for one event of its group: a slider event stores it, unless a single-track
// slider moved back, which asks for the slider to go back to the stored value and fires nothing.
inline bool Slide(EventAbstract* event, bool singleTrack, float v, float& springBack) {
    auto* slider = dynamic_cast<SliderEvent*>(event);
    if (!slider) return true;
    if (singleTrack && !(v > slider->value)) {
        springBack = slider->value;
        return false;
    }
    slider->value = v;
    return true;
}

}  // namespace kesh::controllers
