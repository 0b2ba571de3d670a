/*
 * Turns authored JSON entries into call records, runs them by name and writes them back out.
 * ReadAuthoredCalls stores type and method names unchecked and leaves object references to
 * callbacks given to the ReadContext. The names are looked up in the registry at each Call, which
 * logs an error and returns false when a lookup fails. A constant stays JSON until then, when
 * FromJson converts it to the argument kind the found method declares.
 */
#include "engine/core/CallbackList.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace kesh {

namespace {
MethodArg FromJson(const Json& j, ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return {};
        // A number counts as true unless it is zero; any other kind, even the string "true", gives
        // false.
        case ArgKind::Bool: return j.is_boolean() ? j.get<bool>() : (j.is_number() && j.get<double>() != 0);
        // Goes through double, so a fractional constant is truncated toward zero: 2.9 becomes 2.
        case ArgKind::Int: return j.is_number() ? static_cast<int>(j.get<double>()) : 0;
        case ArgKind::Float: return j.is_number() ? j.get<float>() : 0.f;
        case ArgKind::String: return j.is_string() ? j.get<std::string>() : (j.is_null() ? std::string() : j.dump());
        case ArgKind::Vector2: {
            Vector2 v;
            static const char* const k[] = {"x", "y"};
            ReadFloats(j, &v.x, k, 2);
            return v;
        }
        case ArgKind::Vector3: {
            Vector3 v;
            static const char* const k[] = {"x", "y", "z"};
            ReadFloats(j, &v.x, k, 3);
            return v;
        }
        case ArgKind::Object: return Ptr<Object>();
    }
    return {};
}
}  // namespace

bool AuthoredCall::Call(const MethodArg& eventArg) const {
    Object* o = target.get();
    if (!o) {
        Debug::LogError("callback target is missing for method " + type + "." + method);
        return false;
    }
    Reflectable* receiver = o;
    if (!type.empty()) {
        const TypeInfo* t = TypeRegistry::Get().Find(type);
        if (!t) {
            Debug::LogError("callback type not found: " + type + "." + method);
            return false;
        }
        // The target may be a game object or a component on it. When it is not itself of the named
        // type, the search moves to its game object: first for a component of that type, then to
        // the game object itself if that is the type asked for.
        if (!o->GetType().IsA(*t)) {
            GameObject* go = dynamic_cast<GameObject*>(o);
            if (auto* c = dynamic_cast<Component*>(o)) go = c->gameObject();
            receiver = go ? go->GetComponent(*t) : nullptr;
            if (!receiver && t->IsA(GameObject::StaticType())) receiver = go;
        }
        if (!receiver) {
            Debug::LogError("callback target has no " + type + " for method " + type + "." + method);
            return false;
        }
    }
    const MethodInfo* m = receiver->GetType().FindMethod(method);
    if (!m) {
        Debug::LogError("callback method not found: " + receiver->GetType().name + "." + method);
        return false;
    }
    // The event's argument is passed as it comes, without conversion to the kind in m->arg.
    if (dynamic) m->call(*receiver, eventArg);
    else if (m->arg == ArgKind::Object) m->call(*receiver, MethodArg(objectArg));
    else m->call(*receiver, FromJson(arg, m->arg));
    return true;
}

void ReadAuthoredCalls(std::vector<AuthoredCall>& out, const Json& j, ReadContext& ctx) {
    const Json* list = &j;
    if (j.is_object() && j.contains("calls")) list = &j["calls"];
    // Anything but an array leaves the existing calls as they were; an empty array clears them.
    if (!list->is_array()) return;
    out.clear();
    // Sized in full before any reference is requested, because the lambdas below capture the
    // address of an element. Growing the vector inside the loop could move the elements and leave
    // those captures dangling.
    out.resize(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& c = (*list)[i];
        AuthoredCall& call = out[i];
        call.type = c.value("type", std::string());
        call.method = c.value("method", std::string());
        call.dynamic = c.value("dynamic", false);
        if (auto a = c.find("arg"); a != c.end()) call.arg = *a;
        if (auto t = c.find("target"); t != c.end() && !t->is_null())
            ctx.RequestRef(*t, Object::StaticType(), [&call](Object* o) { call.target = Ptr<Object>(o); });
        if (auto a = c.find("objectArg"); a != c.end() && !a->is_null())
            ctx.RequestRef(*a, Object::StaticType(), [&call](Object* o) { call.objectArg = Ptr<Object>(o); });
    }
}

Json WriteAuthoredCalls(const std::vector<AuthoredCall>& calls, WriteContext& ctx) {
    Json a = Json::array();
    for (const auto& c : calls) {
        Json j;
        j["target"] = c.target ? ctx.WriteRef(c.target.get()) : Json();
        j["type"] = c.type;
        j["method"] = c.method;
        j["arg"] = c.arg;
        j["dynamic"] = c.dynamic;
        if (c.objectArg) j["objectArg"] = ctx.WriteRef(c.objectArg.get());
        a.push_back(std::move(j));
    }
    return a;
}

}  // namespace kesh
