#pragma once
// The type registry: every component, asset and record type registered by name with a factory,
// its serialised fields and its methods callable by name. The content reader, Instantiate,
// timed calls by name and authored callback lists all go through it.

#include "engine/core/JsonExtern.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Record.h"

namespace kesh {

using Json = nlohmann::json;

class GameObject;
class Component;

// The constant argument of a method called by name.
enum class ArgKind { None, Bool, Int, Float, String, Vector2, Vector3, Object };
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Ptr<Object>>;

const char* ArgKindName(ArgKind kind);

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Reflectable&, const MethodArg&)> call;
};

// Reading content: references inside the document are resolved after every object exists.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // Asks for `spec` (a reference value of the document) to be resolved to an object of type `want`;
    // `assign` runs once every object of the document has been created.
    virtual void RequestRef(const Json& spec, const TypeInfo& want, std::function<void(Object*)> assign) = 0;
};

// Writing objects back (Instantiate): references become document ids or outside links.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual Json WriteRef(const Object* target) = 0;
};

struct FieldInfo {
    std::string name;
    std::function<void(Reflectable&, const Json&, ReadContext&)> read;
    std::function<Json(const Reflectable&, WriteContext&)> write;
};

class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Reflectable>()> factory;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Which per-frame hooks the type overrides; types that don't are never called for them.
    bool hasUpdate = false, hasLateUpdate = false, hasFixedUpdate = false;
    bool isComponent = false, isAsset = false, isRecord = false;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
    const MethodInfo* FindMethod(std::string_view method) const;
    const FieldInfo* FindField(std::string_view field) const;
    // Reads every known field present in `fields` (a JSON object), base fields first.
    void ReadFields(Reflectable& target, const Json& fieldValues, ReadContext& ctx) const;
    Json WriteFields(const Reflectable& target, WriteContext& ctx) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();
    void Register(const TypeInfo& info);
    const TypeInfo* Find(std::string_view name) const;
    std::vector<const TypeInfo*> All() const;

    // A library's registration function starts with this: true the first time for `library`,
    // false when it has already registered (the function then returns at once).
    bool BeginLibrary(std::string_view library);
    // The libraries registered so far, in the order they registered.
    const std::vector<std::string>& Libraries() const { return libraries; }

private:
    std::map<std::string, const TypeInfo*, std::less<>> types;
    std::vector<std::string> libraries;
};

// Registers `T` (its registered bases come first on their own).
template <class T>
void RegisterType() {
    static_cast<void>(T::StaticType());
}

// Calls a method by name with a constant argument; false (and an error log) when it is unknown
// or the argument does not fit.
bool InvokeMethod(Reflectable& target, std::string_view method, const MethodArg& arg = {});

// ---- enum names -------------------------------------------------------------------------------

template <class E>
struct EnumNames {
    static constexpr bool known = false;
};

// Text form of an enum value: its name when named, else its number.
template <class E>
std::string EnumToString(E value);
template <class E>
bool EnumTryParse(std::string_view text, E& out);

// ---- serialisers --------------------------------------------------------------------------------

template <class T, class = void>
struct Serializer;

template <class T>
inline void ReadValue(T& out, const Json& j, ReadContext& ctx) {
    Serializer<T>::Read(out, j, ctx);
}
template <class T>
inline Json WriteValue(const T& v, WriteContext& ctx) {
    return Serializer<T>::Write(v, ctx);
}

template <>
struct Serializer<bool> {
    static void Read(bool& out, const Json& j, ReadContext&) {
        if (j.is_boolean()) out = j.get<bool>();
        else if (j.is_number()) out = j.get<double>() != 0;
        else if (j.is_string()) out = j.get<std::string>() == "true" || j.get<std::string>() == "1";
    }
    static Json Write(bool v, WriteContext&) { return v; }
};

template <class T>
struct Serializer<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(T& out, const Json& j, ReadContext&) {
        if (j.is_number()) out = static_cast<T>(j.get<double>());
        else if (j.is_boolean()) out = j.get<bool>() ? 1 : 0;
    }
    static Json Write(T v, WriteContext&) { return v; }
};

template <>
struct Serializer<std::string> {
    static void Read(std::string& out, const Json& j, ReadContext&) {
        if (j.is_string()) out = j.get<std::string>();
        else if (j.is_number_integer()) out = std::to_string(j.get<long long>());
        else if (j.is_null()) out.clear();
        else out = j.dump();
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <class E>
struct Serializer<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(E& out, const Json& j, ReadContext&);
    static Json Write(E v, WriteContext&) {
        if constexpr (EnumNames<E>::known) return EnumToString(v);
        else return static_cast<long long>(v);
    }
};

void ReadFloats(const Json& j, float* out, const char* const* keys, int n);

template <>
struct Serializer<Vector2> {
    static void Read(Vector2& v, const Json& j, ReadContext&) {
        static const char* const k[] = {"x", "y"};
        ReadFloats(j, &v.x, k, 2);
    }
    static Json Write(const Vector2& v, WriteContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct Serializer<Vector3> {
    static void Read(Vector3& v, const Json& j, ReadContext&) {
        static const char* const k[] = {"x", "y", "z"};
        ReadFloats(j, &v.x, k, 3);
    }
    static Json Write(const Vector3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct Serializer<Vector4> {
    static void Read(Vector4& v, const Json& j, ReadContext&) {
        static const char* const k[] = {"x", "y", "z", "w"};
        ReadFloats(j, &v.x, k, 4);
    }
    static Json Write(const Vector4& v, WriteContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};
template <>
struct Serializer<Quaternion> {
    static void Read(Quaternion& v, const Json& j, ReadContext&) {
        static const char* const k[] = {"x", "y", "z", "w"};
        ReadFloats(j, &v.x, k, 4);
    }
    static Json Write(const Quaternion& v, WriteContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};
template <>
struct Serializer<Rect> {
    static void Read(Rect& v, const Json& j, ReadContext&) {
        static const char* const k[] = {"x", "y", "width", "height"};
        ReadFloats(j, &v.x, k, 4);
    }
    static Json Write(const Rect& v, WriteContext&) { return Json::array({v.x, v.y, v.width, v.height}); }
};
// Colours: [r, g, b, a] in 0..1, {"r":..}, or "#RRGGBB" / "#RRGGBBAA".
bool ParseHtmlColor(std::string_view text, Color& out);
template <>
struct Serializer<Color> {
    static void Read(Color& v, const Json& j, ReadContext&) {
        if (j.is_string()) {
            ParseHtmlColor(j.get<std::string>(), v);
            return;
        }
        static const char* const k[] = {"r", "g", "b", "a"};
        ReadFloats(j, &v.r, k, 4);
    }
    static Json Write(const Color& v, WriteContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <class T>
struct Serializer<std::vector<T>> {
    static void Read(std::vector<T>& out, const Json& j, ReadContext& ctx) {
        if (!j.is_array()) return;
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) Serializer<T>::Read(out[i], j[i], ctx);
    }
    static Json Write(const std::vector<T>& v, WriteContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(Serializer<T>::Write(e, ctx));
        return a;
    }
};

// References to objects of the document, components on them, or assets by path.
template <class T>
struct Serializer<Ptr<T>> {
    static void Read(Ptr<T>& out, const Json& j, ReadContext& ctx) {
        out.reset();
        if (j.is_null()) return;
        ctx.RequestRef(j, T::StaticType(), [&out](Object* o) { out = Ptr<T>(dynamic_cast<T*>(o)); });
    }
    static Json Write(const Ptr<T>& v, WriteContext& ctx) {
        return v ? ctx.WriteRef(static_cast<const Object*>(v.get())) : Json();
    }
};

// A record held by value: its registered fields.
template <class T>
struct Serializer<T, std::enable_if_t<std::is_base_of_v<Record, T>>> {
    static void Read(T& out, const Json& j, ReadContext& ctx) {
        if (j.is_object()) T::StaticType().ReadFields(out, j, ctx);
    }
    static Json Write(const T& v, WriteContext& ctx) { return T::StaticType().WriteFields(v, ctx); }
};

// A polymorphic record: {"$type": name, fields...}; the type must derive from T.
std::unique_ptr<Reflectable> CreateRecord(const Json& j, const TypeInfo& want);
template <class T>
struct Serializer<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Record, T>>> {
    static void Read(std::shared_ptr<T>& out, const Json& j, ReadContext& ctx) {
        out.reset();
        if (!j.is_object()) return;
        auto made = CreateRecord(j, T::StaticType());
        if (!made) return;
        out.reset(static_cast<T*>(made.release()));
        out->GetType().ReadFields(*out, j, ctx);
    }
    static Json Write(const std::shared_ptr<T>& v, WriteContext& ctx) {
        if (!v) return Json();
        Json o = v->GetType().WriteFields(*v, ctx);
        o["$type"] = v->GetType().name;
        return o;
    }
};

// ---- registration -------------------------------------------------------------------------------

namespace detail {
template <class A>
constexpr ArgKind ArgKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgKind::String;
    else if constexpr (std::is_same_v<D, Vector2>) return ArgKind::Vector2;
    else if constexpr (std::is_same_v<D, Vector3>) return ArgKind::Vector3;
    else return ArgKind::Object;
}

template <class A>
bool ConvertArg(const MethodArg& arg, std::remove_cvref_t<A>& out);

std::string NormaliseTypeName(std::string_view written);
std::vector<std::pair<std::string, long long>> NumberNames(std::initializer_list<const char*> names);
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    template <class C, class F>
    TypeBuilder& Field(const char* fieldName, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info.fields.push_back(FieldInfo{
            fieldName,
            [member](Reflectable& r, const Json& j, ReadContext& ctx) { ReadValue(static_cast<C&>(static_cast<T&>(r)).*member, j, ctx); },
            [member](const Reflectable& r, WriteContext& ctx) { return WriteValue(static_cast<const C&>(static_cast<const T&>(r)).*member, ctx); }});
        return *this;
    }

    template <class C, class R>
    TypeBuilder& Method(const char* methodName, R (C::*fn)()) {
        info.methods.push_back(MethodInfo{methodName, ArgKind::None,
                                          [fn](Reflectable& r, const MethodArg&) { (static_cast<C&>(static_cast<T&>(r)).*fn)(); }});
        return *this;
    }
    template <class C, class R, class A>
    TypeBuilder& Method(const char* methodName, R (C::*fn)(A)) {
        info.methods.push_back(MethodInfo{methodName, detail::ArgKindOf<A>(), [fn](Reflectable& r, const MethodArg& arg) {
                                              std::remove_cvref_t<A> value{};
                                              if (detail::ConvertArg<A>(arg, value)) (static_cast<C&>(static_cast<T&>(r)).*fn)(value);
                                          }});
        return *this;
    }
    // Any callable taking (T&) or (T&, A).
    template <class F>
    TypeBuilder& MethodFn(const char* methodName, ArgKind kind, F fn) {
        info.methods.push_back(MethodInfo{methodName, kind, [fn](Reflectable& r, const MethodArg& arg) { fn(static_cast<T&>(r), arg); }});
        return *this;
    }

    TypeInfo& Info() { return info; }

    static const TypeInfo& Build(TypeInfo& info, const char* writtenName, void (*describe)(TypeBuilder<T>&));

private:
    TypeInfo& info;
};

}  // namespace kesh

// Inside a class body: declares the type's registry entry. `Base` is the direct registered base.
#define KESH_OBJECT(Type, Base)                                                  \
public:                                                                          \
    using Super = Base;                                                          \
    static const ::kesh::TypeInfo& StaticType();                                 \
    const ::kesh::TypeInfo& GetType() const override { return StaticType(); }    \
                                                                                 \
private:

#define KESH_CAT_(a, b) a##b
#define KESH_CAT(a, b) KESH_CAT_(a, b)

// At namespace scope in one source file: defines the registry entry of `Type` under `Name` and
// opens the body that describes its fields and methods through `t`. A library's registration
// function lists the type (RegisterType<Type>()); only a program's own types (a test's) may
// register when the program loads, by building with KESH_TYPES_REGISTER_ON_LOAD.
#define KESH_TYPE_NAMED(Type, Name) KESH_TYPE_IMPL(Type, Name, __COUNTER__)
#define KESH_TYPE(Type) KESH_TYPE_IMPL(Type, #Type, __COUNTER__)
#define KESH_TYPE_IMPL(Type, Name, N)                                                                                      \
    static void KESH_CAT(kesh_describe_, N)(::kesh::TypeBuilder<Type> & t);                                                \
    const ::kesh::TypeInfo& Type::StaticType() {                                                                           \
        static ::kesh::TypeInfo info;                                                                                      \
        static const ::kesh::TypeInfo& built = ::kesh::TypeBuilder<Type>::Build(info, Name, &KESH_CAT(kesh_describe_, N)); \
        return built;                                                                                                      \
    }                                                                                                                      \
    KESH_TYPE_ON_LOAD(Type, N)                                                                                             \
    static void KESH_CAT(kesh_describe_, N)([[maybe_unused]] ::kesh::TypeBuilder<Type> & t)
#ifdef KESH_TYPES_REGISTER_ON_LOAD
#define KESH_TYPE_ON_LOAD(Type, N) [[maybe_unused]] static const ::kesh::TypeInfo& KESH_CAT(kesh_registered_, N) = Type::StaticType();
#else
#define KESH_TYPE_ON_LOAD(Type, N)
#endif

// Inside a KESH_TYPE body: registers members of `Class` as fields saved under their own names, in
// the order given. KESH_FIELDS(T, speed, target) is t.Field("speed", &T::speed).Field("target", &T::target).
// A field saved under another key keeps the long form, t.Field("key", &T::member).
#define KESH_FIELDS(Class, ...) t KESH_FOR_EACH_(KESH_FIELD_ONE_, Class, __VA_ARGS__)
#define KESH_FIELD_ONE_(Class, member) .Field(#member, &Class::member)

// KESH_FOR_EACH_(m, c, a, b, ...) expands to m(c, a) m(c, b) ... (up to 256 items).
#define KESH_FOR_EACH_(macro, ctx, ...) __VA_OPT__(KESH_EXPAND_(KESH_FOR_EACH_STEP_(macro, ctx, __VA_ARGS__)))
#define KESH_FOR_EACH_STEP_(macro, ctx, first, ...) macro(ctx, first) __VA_OPT__(KESH_FOR_EACH_AGAIN_ KESH_PARENS_(macro, ctx, __VA_ARGS__))
#define KESH_FOR_EACH_AGAIN_() KESH_FOR_EACH_STEP_
#define KESH_PARENS_ ()
#define KESH_EXPAND_(...) KESH_EXPAND4_(KESH_EXPAND4_(KESH_EXPAND4_(KESH_EXPAND4_(__VA_ARGS__))))
#define KESH_EXPAND4_(...) KESH_EXPAND3_(KESH_EXPAND3_(KESH_EXPAND3_(KESH_EXPAND3_(__VA_ARGS__))))
#define KESH_EXPAND3_(...) KESH_EXPAND2_(KESH_EXPAND2_(KESH_EXPAND2_(KESH_EXPAND2_(__VA_ARGS__))))
#define KESH_EXPAND2_(...) KESH_EXPAND1_(KESH_EXPAND1_(KESH_EXPAND1_(KESH_EXPAND1_(__VA_ARGS__))))
#define KESH_EXPAND1_(...) __VA_ARGS__

// Names for an enum's values (used for content, text keys and logs), in declaration order from 0.
// Use at global scope.
#define KESH_ENUM_NAMES(Enum, ...)                                                           \
    template <>                                                                               \
    struct kesh::EnumNames<Enum> {                                                            \
        static constexpr bool known = true;                                                   \
        static const std::vector<std::pair<std::string, long long>>& Entries() {              \
            static const auto entries = ::kesh::detail::NumberNames({__VA_ARGS__});           \
            return entries;                                                                   \
        }                                                                                     \
    };
// Names with explicit values: KESH_ENUM_ENTRIES(E, {"A", 1}, {"B", 5}).
#define KESH_ENUM_ENTRIES(Enum, ...)                                                          \
    template <>                                                                               \
    struct kesh::EnumNames<Enum> {                                                            \
        static constexpr bool known = true;                                                   \
        static const std::vector<std::pair<std::string, long long>>& Entries() {              \
            static const std::vector<std::pair<std::string, long long>> entries{__VA_ARGS__}; \
            return entries;                                                                   \
        }                                                                                     \
    };

#include "engine/core/TypeRegistry.inl"
