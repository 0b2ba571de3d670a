#pragma once
// ControllerForm: connects one kind of room input to event groups (see ControllerForm).

#include <functional>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "game/world/events/EventAbstract.h"
#include "game/world/events/EventPoints.h"

namespace kesh {

class ControllerForm : public MonoBehaviour {
    KESH_OBJECT(ControllerForm, MonoBehaviour)
public:
    void Start() override { Init(); }
    virtual void Init() {}
    void OnDestroy() override;

    // Listeners this controller has on inputs (for tests and tools).
    size_t BoundCount() const { return unbinders.size(); }

protected:
    // Adds `fn` to an input's list, owned by this controller, and keeps how to take it off.
    template <class... A, class F>
    void Bind(Object* input, CallbackList<A...>& list, F&& fn) {
        Delegate<void(A...)> d(this, NextKey(), std::function<void(A...)>(std::forward<F>(fn)));
        list.AddListener(d);
        unbinders.push_back([in = Ptr<Object>(input), &list, d] {
            if (in) list.RemoveListener(d);
        });
    }
    template <class... A, class F>
    void BindEvent(Object* input, Event<void(A...)>& event, F&& fn) {
        Delegate<void(A...)> d(this, NextKey(), std::function<void(A...)>(std::forward<F>(fn)));
        event.Add(d);
        unbinders.push_back([in = Ptr<Object>(input), &event, d] {
            if (in) event.Remove(d);
        });
    }
    // Adds the skeleton callback a point names; a point whose skeleton is not ready stays unbound.
    void BindSpinePoint(SpineEventPoint* point, EventAbstract* eventInfo);
    // Keeps a custom way to take a listener off.
    void KeepUnbinder(std::function<void()> unbind) { unbinders.push_back(std::move(unbind)); }
    std::string NextKey() { return "bind" + std::to_string(bindCount++); }

    // The events of the group `eventInfo` names, as they sit on its object now.
    static std::vector<Ptr<EventAbstract>> GroupOf(EventAbstract* eventInfo);

private:
    std::vector<std::function<void()>> unbinders;
    int bindCount = 0;
};

}  // namespace kesh
