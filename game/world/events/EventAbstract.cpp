/*
 * Fires scene events and finds the skeleton that skeletal ones work on. Either form of EventOn
 * leads to RunAction, at once or through a timed call, and RunAction guards the virtual
 * EventAction that subclasses fill in. A SwitchEvent's action flips its state, which fires one of
 * two further groups, so events can chain and come back to one still running. SpineAssetData is
 * filled by ComponentsGet, tested by GetSpineReady and then asked for the live animation state or
 * skeleton.
 */
#include "game/world/events/EventAbstract.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace kesh {

namespace {

std::string OwnerName(const Component* c) { return c && c->gameObject() ? c->gameObject()->name : std::string(); }

}  // namespace

void EventAbstract::EventOn() {
    // The timed call goes by the registered name "EventAction", which the type table below binds
    // to RunAction, so a delayed fire passes the same guard as a direct one.
    if (deltaTime <= 0)
        RunAction();
    else
        Invoke("EventAction", deltaTime);
}

void EventAbstract::EventOn(EventAbstract* group) {
    if (!group || !group->gameObject()) return;
    // Collected as checked pointers, since an action may destroy events later in the list; those
    // are skipped.
    std::vector<Ptr<EventAbstract>> events;
    for (EventAbstract* e : group->gameObject()->GetComponents<EventAbstract>()) events.emplace_back(e);
    for (const auto& e : events)
        if (e) e->EventOn();
}

void EventAbstract::RunAction() {
    // Covers chains within one call: if A fires B and B fires A without delays, the second A is
    // dropped. If B waits 0.5 seconds, A has finished by then and runs again.
    if (running) {
        if (!loopLogged) {
            loopLogged = true;
            Debug::LogWarning(OwnerName(this) + " (" + GetType().name + "): fired again while it is running; the repeat is dropped", this);
        }
        return;
    }
    // The action may destroy this event, so the flag is cleared only if the object is still there.
    Ptr<EventAbstract> self(this);
    running = true;
    EventAction();
    if (self) running = false;
}

void EventAbstract::Start() {
    if (isInitiative) EventOn();
}

void SwitchEvent::Switch(bool on) {
    if (on == switchOn) return;
    // Set before anything fires, so the group and the listeners read the new state, and a nested
    // call with the same value ends above.
    switchOn = on;
    EventAbstract::EventOn(on ? onEvents.get() : offEvents.get());
    onSwitchChange.Invoke(on);
}

void TransMoveEvent::Awake() {
    if (!trans) trans = transform();
}

bool TransSliderEvent::Lerped(Vector3& out) {
    if (!trans) {
        Debug::Log(OwnerName(this) + "的Transform没有找到", this);
        return false;
    }
    // Not clamped: from 2 to 6, value 0.25 gives 3 and value 1.5 gives 8.
    out = startV + (endV - startV) * value;
    return true;
}

void SpineAssetData::ComponentsGet(Component* owner) {
    if (!owner) return;
    if (!trans) trans = owner->transform();
    // Cleared first so that a repeated call keeps no earlier component. When the object has both
    // kinds, the world skeleton wins over the graphic.
    state = nullptr;
    skeleton = nullptr;
    if (trans) {
        GameObject* go = trans->gameObject();
        Component* found = go->GetComponent<WorldSkeleton>();
        if (!found) found = go->GetComponent<SkeletonGraphic>();
        state = found;
        skeleton = found;
    }
    if (state && skeleton) {
        if (auto* world = dynamic_cast<WorldSkeleton*>(skeleton.get()))
            asset = world->skeletonDataAsset;
        else if (auto* graphic = dynamic_cast<SkeletonGraphic*>(skeleton.get()))
            asset = graphic->skeletonDataAsset;
        return;
    }
    Debug::LogWarning(OwnerName(owner) + " (" + owner->GetType().name + "): no skeleton animation or skeleton graphic was added on " +
                          (trans ? trans->gameObject()->name : std::string("(none)")),
                      owner);
    asset = nullptr;
}

// True does not promise a non-null State(): the component can be present before it has built its
// animation state, so a caller tests both.
bool SpineAssetData::GetSpineReady(Component* asker) const {
    if (trans && state && skeleton && asset) return true;
    Debug::LogWarning(OwnerName(asker) + " (" + (asker ? asker->GetType().name : std::string()) +
                          "): no skeleton animation or skeleton graphic was added",
                      asker);
    return false;
}

skeleton::AnimationState* SpineAssetData::State() const {
    if (auto* world = dynamic_cast<WorldSkeleton*>(state.get())) return world->state();
    if (auto* graphic = dynamic_cast<SkeletonGraphic*>(state.get())) return graphic->state();
    return nullptr;
}

skeleton::Skeleton* SpineAssetData::Skeleton() const {
    if (auto* world = dynamic_cast<WorldSkeleton*>(skeleton.get())) return world->skeleton();
    if (auto* graphic = dynamic_cast<SkeletonGraphic*>(skeleton.get())) return graphic->skeleton();
    return nullptr;
}

}  // namespace kesh

KESH_TYPE(kesh::EventAbstract) {
    KESH_FIELDS(kesh::EventAbstract, isInitiative, deltaTime);
    t.Method("EventOn", static_cast<void (kesh::EventAbstract::*)()>(&kesh::EventAbstract::EventOn));
    t.Method("EventAction", &kesh::EventAbstract::RunAction);
}

KESH_TYPE(kesh::SwitchEvent) {
    KESH_FIELDS(kesh::SwitchEvent, onEvents, offEvents, onSwitchChange, switchOn);
    t.Method("Switch", &kesh::SwitchEvent::Switch);
    t.Method("ChangeSwitch", &kesh::SwitchEvent::ChangeSwitch);
}

KESH_TYPE(kesh::SliderEvent) { KESH_FIELDS(kesh::SliderEvent, value); }

KESH_TYPE(kesh::TransMoveEvent) {
    KESH_FIELDS(kesh::TransMoveEvent, trans, initPos, tarPos, initTrans, tarTrans, totalTime);
    t.Method("MoveStart", &kesh::TransMoveEvent::MoveStart);
    // By name the position arrives as one vector, not as the three floats of the member function;
    // an argument of another type is ignored.
    t.MethodFn("SetInitPos", kesh::ArgKind::Vector3, [](kesh::TransMoveEvent& e, const kesh::MethodArg& a) {
        if (const auto* v = std::get_if<kesh::Vector3>(&a)) e.initPos = *v;
    });
    t.MethodFn("SetTarPos", kesh::ArgKind::Vector3, [](kesh::TransMoveEvent& e, const kesh::MethodArg& a) {
        if (const auto* v = std::get_if<kesh::Vector3>(&a)) e.tarPos = *v;
    });
}

KESH_TYPE(kesh::TransSliderEvent) { KESH_FIELDS(kesh::TransSliderEvent, trans, startV, endV); }

KESH_TYPE(kesh::SpineAssetData) { KESH_FIELDS(kesh::SpineAssetData, trans, state, skeleton, asset); }
