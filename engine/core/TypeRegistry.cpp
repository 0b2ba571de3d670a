/*
 * Holds the table from type names to type descriptions and applies those descriptions: it reads
 * and writes fields as JSON, calls methods by name and creates records. Lookups of a method or
 * field climb from the derived type to its bases, while reading and writing fields run from the
 * base down. The parsing helpers leave their output as it was where the input does not fit.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Debug.h"

namespace kesh {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "none";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Vector2: return "Vector2";
        case ArgKind::Vector3: return "Vector3";
        case ArgKind::Object: return "object";
    }
    // Reached only by a value outside the enumerators; leaving out a default case lets compilers
    // warn when a new kind is not handled.
    return "?";
}

TypeRegistry& TypeRegistry::Get() {
    // Built on the first call, so types that register while the program loads find it ready
    // whatever the order of source files.
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Register(const TypeInfo& info) {
    // The first registration of a name stays; a different type under the same name is only logged.
    // The table keeps the pointer, so `info` must live as long as the registry.
    auto [it, added] = types.emplace(info.name, &info);
    if (!added && it->second != &info) Debug::LogError("type registered twice: " + info.name);
}

bool TypeRegistry::BeginLibrary(std::string_view library) {
    if (std::find(libraries.begin(), libraries.end(), library) != libraries.end()) return false;
    libraries.emplace_back(library);
    return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

// Sorted by name, as the map is, not in registration order.
std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    for (auto& [n, t] : types) all.push_back(t);
    return all;
}

// Starts at the type itself, so its own method hides one of the same name in a base. The pointer
// goes into the `methods` vector and is invalidated if that vector grows.
const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

// A key missing from `values` leaves the field at its current value, and keys that match no field
// are ignored.
void TypeInfo::ReadFields(Reflectable& target, const Json& values, ReadContext& ctx) const {
    if (!values.is_object()) return;
    if (base) base->ReadFields(target, values, ctx);
    for (const auto& f : fields) {
        auto it = values.find(f.name);
        if (it != values.end()) f.read(target, *it, ctx);
    }
}

Json TypeInfo::WriteFields(const Reflectable& target, WriteContext& ctx) const {
    Json out = base ? base->WriteFields(target, ctx) : Json::object();
    // Base values are already in `out`, so a field with the same name as a base field replaces
    // that value.
    for (const auto& f : fields) out[f.name] = f.write(target, ctx);
    return out;
}

bool InvokeMethod(Reflectable& target, std::string_view method, const MethodArg& arg) {
    // Uses the object's actual type, so methods registered by a derived class are found through a
    // base reference.
    const TypeInfo& type = target.GetType();
    const MethodInfo* m = type.FindMethod(method);
    if (!m) {
        Debug::LogError("method not found: " + type.name + "." + std::string(method));
        return false;
    }
    m->call(target, arg);
    return true;
}

// `out` must have room for `n` floats and `keys` must hold `n` names. Entries that are missing or
// not numbers keep their old value: [1, null, 3] read over (7, 8, 9) gives (1, 8, 3). A bare
// number sets the first float alone.
void ReadFloats(const Json& j, float* out, const char* const* keys, int n) {
    if (j.is_array()) {
        for (int i = 0; i < n && i < static_cast<int>(j.size()); ++i)
            if (j[i].is_number()) out[i] = j[i].get<float>();
    } else if (j.is_object()) {
        for (int i = 0; i < n; ++i) {
            auto it = j.find(keys[i]);
            if (it != j.end() && it->is_number()) out[i] = it->get<float>();
        }
    } else if (j.is_number() && n > 0) {
        out[0] = j.get<float>();
    }
}

bool ParseHtmlColor(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
    // 255, or about (1, 0.5, 0, 1).
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        // strtoul needs a terminated string, which a view into the text does not provide.
        std::string byte(text.substr(i * 2, 2));
        char* end = nullptr;
        v[i] = static_cast<unsigned>(std::strtoul(byte.c_str(), &end, 16));
        // Both characters must be used up: "1G" stops after one and is refused, before `out` is
        // written.
        if (end != byte.c_str() + 2) return false;
    }
    out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
    return true;
}

// Only creates the object; the shared_ptr serialiser reads its fields afterwards. Without a string
// "$type" the wanted type itself is made, and null is returned after logging when no record can be
// made.
std::unique_ptr<Reflectable> CreateRecord(const Json& j, const TypeInfo& want) {
    const TypeInfo* type = &want;
    auto it = j.find("$type");
    if (it != j.end() && it->is_string()) {
        type = TypeRegistry::Get().Find(it->get<std::string>());
        if (!type) {
            Debug::LogError("unknown record type: " + it->get<std::string>());
            return nullptr;
        }
        // The serialiser casts the result to the wanted type with static_cast, which is valid only
        // because of this check.
        if (!type->IsA(want)) {
            Debug::LogError("record type " + type->name + " is not a " + want.name);
            return nullptr;
        }
    }
    if (!type->factory) {
        Debug::LogError("record type cannot be created: " + type->name);
        return nullptr;
    }
    return type->factory();
}

void LogUnknownEnumName(std::string_view text) { Debug::LogError("unknown enum value: " + std::string(text)); }

namespace detail {
// Drops spaces and turns "::" into ".", so "kesh::Transform" becomes "kesh.Transform" and then
// "Transform". A single colon is kept.
std::string NormaliseTypeName(std::string_view written) {
    std::string name;
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i] == ' ') continue;
        if (written[i] == ':' && i + 1 < written.size() && written[i + 1] == ':') {
            name += '.';
            ++i;
            continue;
        }
        name += written[i];
    }
    // Engine types are known by their bare names.
    if (name.rfind("kesh.", 0) == 0) name.erase(0, 5);
    return name;
}

// Numbers follow the order of the list from 0: {"A", "B"} gives A = 0 and B = 1. The names must
// therefore match the enum's declaration order without gaps.
std::vector<std::pair<std::string, long long>> NumberNames(std::initializer_list<const char*> names) {
    std::vector<std::pair<std::string, long long>> out;
    long long i = 0;
    for (const char* n : names) out.emplace_back(n, i++);
    return out;
}
}  // namespace detail

}  // namespace kesh

KESH_TYPE(kesh::Record) { t.Info().isRecord = true; }
// Written out by hand for the base record; a type declared with KESH_OBJECT gets its own override
// from that macro.
const kesh::TypeInfo& kesh::Record::GetType() const { return StaticType(); }
