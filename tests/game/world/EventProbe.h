#pragma once
// ProbeEvent: a scene event that writes its label into a journal shared by the test each time it
// acts, so a test reads which events acted and in which order.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/world/events/EventAbstract.h"

namespace kesh::test {

class ProbeEvent : public EventAbstract {
    KESH_OBJECT(ProbeEvent, EventAbstract)
public:
    std::string label;
    int acted = 0;

    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

protected:
    void EventAction() override {
        ++acted;
        Journal().push_back(label);
    }
};

// Adds a probe labelled `label` to `go`.
inline ProbeEvent* AddProbe(GameObject* go, const std::string& label, float delay = 0) {
    auto* p = go->AddComponent<ProbeEvent>();
    p->label = label;
    p->deltaTime = delay;
    return p;
}

}  // namespace kesh::test
