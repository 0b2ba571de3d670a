#pragma once
// CallCounter: counts calls to Count (bound to a button, a toggle or an event trigger in content)
// and shows the count in a label; demos and scripted checks read it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class LabelGraphic;

class CallCounter : public MonoBehaviour {
    KESH_OBJECT(CallCounter, MonoBehaviour)
public:
    Ptr<LabelGraphic> label;
    // "{0}" stands for the count.
    std::string format = "{0}";
    int count = 0;

    void Count();
    void Start() override { Show(); }

private:
    void Show();
};

}  // namespace kesh
