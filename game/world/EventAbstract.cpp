/*
 * Holds the base of the scene events and the shared parts of its switch, move, slider and skeleton
 * variants. An event is fired through EventOn, at once or after a delay, and both ways lead
 * through RunAction, which drops a repeat fired while the action is still running. A group is the
 * set of events on one object, and a switch fires one of two groups. The skeleton data must be
 * filled by ComponentsGet before its readiness check can pass.
 */
#include "game/world/EventAbstract.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace kesh {

namespace {

std::string OwnerName(const Component* c) { return c && c->gameObject() ? c->gameObject()->name : std::string(); }

}  // namespace

void EventAbstract::EventOn() {
    if (deltaTime <= 0)
        RunAction();
    else
        Invoke("EventAction", deltaTime);
}

// Fires each event component on the group's object, not just the one passed in.
void EventAbstract::EventOn(EventAbstract* group) {
    if (!group || !group->gameObject()) return;
    // The list is copied into checked pointers first, because an action may destroy events that
    // are still to come.
    std::vector<Ptr<EventAbstract>> events;
    for (EventAbstract* e : group->gameObject()->GetComponents<EventAbstract>()) events.emplace_back(e);
    for (const auto& e : events)
        if (e) e->EventOn();
}

void EventAbstract::RunAction() {
    if (running) {
        if (!loopLogged) {
            // This flag is not cleared here, so an event stuck in a loop warns once and does not
            // flood the log.
            loopLogged = true;
            Debug::LogWarning(OwnerName(this) + " (" + GetType().name + "): fired again while it is running; the repeat is dropped", this);
        }
        return;
    }
    // The action may destroy this very object; the flag is written only if it still exists.
    Ptr<EventAbstract> self(this);
    running = true;
    EventAction();
    if (self) running = false;
}

void EventAbstract::Start() {
    if (isInitiative) EventOn();
}

// Setting the current state again fires nothing.
void SwitchEvent::Switch(bool on) {
    if (on == switchOn) return;
    // The state changes before the events run, so an event that switches to the same state again
    // returns early and one that reads it sees the new value.
    switchOn = on;
    EventAbstract::EventOn(on ? onEvents.get() : offEvents.get());
    onSwitchChange.Invoke(on);
}

void TransMoveEvent::Awake() {
    // A transform set in the content is kept; only an empty one falls back to the object's own.
    if (!trans) trans = transform();
}

bool TransSliderEvent::Lerped(Vector3& out) {
    if (!trans) {
        Debug::Log(OwnerName(this) + "的Transform没有找到", this);
        return false;
    }
    // From 0 to 10, a value of 0.25 gives 2.5. The value is not clamped here, so 1.5 gives 15.
    out = startV + (endV - startV) * value;
    return true;
}

// Looks up the skeleton component on the target, the owner's own transform by default. A world
// skeleton wins over a skeleton graphic when both are present.
void SpineAssetData::ComponentsGet(Component* owner) {
    if (!owner) return;
    if (!trans) trans = owner->transform();
    // Earlier results are cleared so that a repeated call cannot keep a component of a former
    // target.
    state = nullptr;
    skeleton = nullptr;
    if (trans) {
        GameObject* go = trans->gameObject();
        Component* found = go->GetComponent<WorldSkeleton>();
        if (!found) found = go->GetComponent<SkeletonGraphic>();
        // Both fields refer to the same component; State and Skeleton later take the matching part
        // from it.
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
    // Without an asset GetSpineReady answers false.
    asset = nullptr;
}

bool SpineAssetData::GetSpineReady(Component* asker) const {
    if (trans && state && skeleton && asset) return true;
    Debug::LogWarning(OwnerName(asker) + " (" + (asker ? asker->GetType().name : std::string()) +
                          "): no skeleton animation or skeleton graphic was added",
                      asker);
    return false;
}

// The animation state is fetched from the component at each call and not stored; the result is
// null when the component is neither kind.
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
    t.Field("isInitiative", &kesh::EventAbstract::isInitiative);
    t.Field("deltaTime", &kesh::EventAbstract::deltaTime);
    // EventOn is overloaded, so the cast picks the form without arguments.
    t.Method("EventOn", static_cast<void (kesh::EventAbstract::*)()>(&kesh::EventAbstract::EventOn));
    // The name EventAction leads to the guarded RunAction; binding the action itself would bypass
    // the repeat check.
    t.Method("EventAction", &kesh::EventAbstract::RunAction);
}

KESH_TYPE(kesh::SwitchEvent) {
    t.Field("onEvents", &kesh::SwitchEvent::onEvents);
    t.Field("offEvents", &kesh::SwitchEvent::offEvents);
    t.Field("onSwitchChange", &kesh::SwitchEvent::onSwitchChange);
    t.Field("switchOn", &kesh::SwitchEvent::switchOn);
    t.Method("Switch", &kesh::SwitchEvent::Switch);
    t.Method("ChangeSwitch", &kesh::SwitchEvent::ChangeSwitch);
}

KESH_TYPE(kesh::SliderEvent) { t.Field("value", &kesh::SliderEvent::value); }

KESH_TYPE(kesh::TransMoveEvent) {
    t.Field("trans", &kesh::TransMoveEvent::trans);
    t.Field("initPos", &kesh::TransMoveEvent::initPos);
    t.Field("tarPos", &kesh::TransMoveEvent::tarPos);
    t.Field("initTrans", &kesh::TransMoveEvent::initTrans);
    t.Field("tarTrans", &kesh::TransMoveEvent::tarTrans);
    t.Field("totalTime", &kesh::TransMoveEvent::totalTime);
    t.Method("MoveStart", &kesh::TransMoveEvent::MoveStart);
    t.MethodFn("SetInitPos", kesh::ArgKind::Vector3, [](kesh::TransMoveEvent& e, const kesh::MethodArg& a) {
        // An argument of another type leaves the position as it was.
        if (const auto* v = std::get_if<kesh::Vector3>(&a)) e.initPos = *v;
    });
    t.MethodFn("SetTarPos", kesh::ArgKind::Vector3, [](kesh::TransMoveEvent& e, const kesh::MethodArg& a) {
        if (const auto* v = std::get_if<kesh::Vector3>(&a)) e.tarPos = *v;
    });
}

KESH_TYPE(kesh::TransSliderEvent) {
    t.Field("trans", &kesh::TransSliderEvent::trans);
    t.Field("startV", &kesh::TransSliderEvent::startV);
    t.Field("endV", &kesh::TransSliderEvent::endV);
}

KESH_TYPE(kesh::SpineAssetData) {
    t.Field("trans", &kesh::SpineAssetData::trans);
    t.Field("state", &kesh::SpineAssetData::state);
    t.Field("skeleton", &kesh::SpineAssetData::skeleton);
    t.Field("asset", &kesh::SpineAssetData::asset);
}
