/*
 * Drives a behaviour through its lifecycle hooks and ties its timers and routines to its lifetime.
 * Activation, changes of the enabled flag and destruction arrive through the Internal_ methods,
 * which compare the current state with life.awoken and life.enabledCalled to decide which hooks
 * are due. Timed calls and routines are handed to Timers and Scheduler with the behaviour as their
 * owner: deactivation stops the routines but leaves the timers, while destruction ends both.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/StructureVersion.h"
#include "engine/time/Routine.h"
#include "engine/time/Timers.h"

namespace kesh {

const std::string& Component::tag() const { return owner->tag; }
bool Component::CompareTag(std::string_view t) const { return owner && owner->tag == t; }
void Component::SendMessage(std::string_view method, const MethodArg& arg) const {
    if (owner) owner->SendMessage(method, arg);
}

void Behaviour::SetEnabled(bool value) {
    // Setting the same value again does nothing, so no hook runs and no structure change is
    // counted.
    if (isEnabled == value) return;
    isEnabled = value;
    StructureVersion::Bump();
    Internal_OnEnabledChanged();
}

MonoBehaviour::~MonoBehaviour() = default;

namespace {
void EnterEnabled(MonoBehaviour& b) {
    // Set before OnEnable runs, so a behaviour that disables itself inside OnEnable is seen as
    // entered and gets its matching OnDisable.
    EngineAccess::Life(&b).enabledCalled = true;
    Lifecycle::Register(&b);
    b.OnEnable();
}
void LeaveEnabled(MonoBehaviour& b) {
    EngineAccess::Life(&b).enabledCalled = false;
    Lifecycle::Unregister(&b);
    b.OnDisable();
}
}  // namespace

void MonoBehaviour::Internal_OnActiveChanged(bool active) {
    if (active) {
        if (!life.awoken) {
            // Marked before the call, so a nested activation from inside Awake cannot run Awake a
            // second time.
            life.awoken = true;
            Awake();
        }
        // Awake is user code and may have disabled the behaviour, deactivated its object or
        // destroyed it, so everything is checked again here. A disabled behaviour still gets
        // Awake, but not OnEnable.
        if (enabled() && !life.enabledCalled && gameObject()->activeInHierarchy() && !IsDestroyPending()) EnterEnabled(*this);
    } else {
        if (life.enabledCalled) LeaveEnabled(*this);
        StopAllCoroutines();
    }
}

void MonoBehaviour::Internal_OnEnabledChanged() {
    // While the object is inactive only the flag changes; Internal_OnActiveChanged acts on it at
    // the next activation.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    if (enabled() && !life.enabledCalled) EnterEnabled(*this);
    else if (!enabled() && life.enabledCalled) LeaveEnabled(*this);
}

void MonoBehaviour::Internal_OnDestroy() {
    if (life.enabledCalled) LeaveEnabled(*this);
    StopAllCoroutines();
    CancelInvoke();
    // A behaviour that was never active has had no Awake, so it gets no OnDestroy either.
    if (life.awoken) OnDestroy();
}

void MonoBehaviour::Invoke(std::string_view method, float delay) {
    // The name is checked now, so a misspelt method is reported at the call that asked for it and
    // not when the timer falls due.
    if (!GetType().FindMethod(method)) {
        Debug::LogError("Invoke: no method " + GetType().name + "." + std::string(method));
        return;
    }
    Timers::Add(Ptr<Object>(this), method, delay);
}

void MonoBehaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
    if (!GetType().FindMethod(method)) {
        Debug::LogError("Invoke: no method " + GetType().name + "." + std::string(method));
        return;
    }
    if (rate <= 0) {
        Debug::LogError("InvokeRepeating: the repeat rate must be greater than zero");
        return;
    }
    Timers::Add(Ptr<Object>(this), method, delay, rate);
}

void MonoBehaviour::CancelInvoke() { Timers::Cancel(this); }
void MonoBehaviour::CancelInvoke(std::string_view method) { Timers::Cancel(this, method); }
bool MonoBehaviour::IsInvoking() const { return Timers::IsPending(this); }
bool MonoBehaviour::IsInvoking(std::string_view method) const { return Timers::IsPending(this, method); }

RoutineHandle MonoBehaviour::StartCoroutine(Routine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("routine not started: game object '" + (gameObject() ? gameObject()->name : std::string()) + "' is inactive");
        return {};
    }
    return Scheduler::StartFor(std::move(routine), this);
}

void MonoBehaviour::StopCoroutine(const RoutineHandle& handle) { Scheduler::Stop(handle); }
void MonoBehaviour::StopAllCoroutines() { Scheduler::StopAllOf(this); }

RoutineHandle Scheduler::StartFor(Routine routine, MonoBehaviour* behaviour) {
    return Start(std::move(routine), Ptr<Object>(behaviour));
}

}  // namespace kesh

KESH_TYPE(kesh::Component) { t.Info().isComponent = true; }
namespace kesh {
struct BehaviourFields {
    static bool Get(const Behaviour& b) { return b.isEnabled; }
    static void Set(Behaviour& b, bool v) {
        // Writes the flag without Internal_OnEnabledChanged, so reading content runs neither
        // OnEnable nor OnDisable. The structure version still has to be bumped, as in SetEnabled.
        b.isEnabled = v;
        StructureVersion::Bump();
    }
};
}  // namespace kesh
KESH_TYPE(kesh::Behaviour) {
    // "enabled" is read before activation, so it is set directly.
    t.Info().fields.push_back(kesh::FieldInfo{
        "enabled",
        [](kesh::Reflectable& r, const kesh::Json& j, kesh::ReadContext&) {
            if (j.is_boolean()) kesh::BehaviourFields::Set(static_cast<kesh::Behaviour&>(r), j.get<bool>());
        },
        [](const kesh::Reflectable& r, kesh::WriteContext&) {
            return kesh::Json(kesh::BehaviourFields::Get(static_cast<const kesh::Behaviour&>(r)));
        }});
}
KESH_TYPE(kesh::MonoBehaviour) {}
