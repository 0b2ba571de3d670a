#pragma once
// DoEventWhenWindowClosing: a small behaviour of UI objects in the content.

#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

namespace kesh {

// Raises its event when a screen (any, or the one named) starts closing.
class DoEventWhenWindowClosing : public MonoBehaviour {
    KESH_OBJECT(DoEventWhenWindowClosing, MonoBehaviour)
public:
    CallbackList<> _closingEvent;
    std::string screenName;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClosing(class KeshScreen* screen);
};

}  // namespace kesh
