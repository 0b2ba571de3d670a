// Template parts of TypeRegistry.h.
#pragma once

#include <charconv>

namespace kesh {

// Per-frame hook detection; MonoBehaviour.h adds the overload for behaviours.
inline void KeshDescribeHooks(const void*, TypeInfo&) {}

template <class E>
std::string EnumToString(E value) {
    if constexpr (EnumNames<E>::known) {
        for (const auto& [n, v] : EnumNames<E>::Entries())
            if (v == static_cast<long long>(value)) return n;
    }
    return std::to_string(static_cast<long long>(value));
}

template <class E>
bool EnumTryParse(std::string_view text, E& out) {
    if constexpr (EnumNames<E>::known) {
        for (const auto& [n, v] : EnumNames<E>::Entries())
            if (n == text) {
                out = static_cast<E>(v);
                return true;
            }
    }
    long long number = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return false;
    out = static_cast<E>(number);
    return true;
}

void LogUnknownEnumName(std::string_view text);

template <class E>
void Serializer<E, std::enable_if_t<std::is_enum_v<E>>>::Read(E& out, const Json& j, ReadContext&) {
    if (j.is_number()) out = static_cast<E>(j.get<long long>());
    else if (j.is_string() && !EnumTryParse(j.get<std::string>(), out)) LogUnknownEnumName(j.get<std::string>());
}

namespace detail {
template <class A>
bool ConvertArg(const MethodArg& arg, std::remove_cvref_t<A>& out) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return out = *b, true;
        if (auto* i = std::get_if<int>(&arg)) return out = *i != 0, true;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&arg)) return out = static_cast<D>(*i), true;
        if (auto* f = std::get_if<float>(&arg)) return out = static_cast<D>(static_cast<int>(*f)), true;
        if (auto* b = std::get_if<bool>(&arg)) return out = static_cast<D>(*b ? 1 : 0), true;
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&arg)) return out = static_cast<D>(*f), true;
        if (auto* i = std::get_if<int>(&arg)) return out = static_cast<D>(*i), true;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
        if (std::holds_alternative<std::monostate>(arg)) return out.clear(), true;
    } else if constexpr (std::is_same_v<D, Vector2>) {
        if (auto* v = std::get_if<Vector2>(&arg)) return out = *v, true;
        if (auto* v = std::get_if<Vector3>(&arg)) return out = Vector2{v->x, v->y}, true;
    } else if constexpr (std::is_same_v<D, Vector3>) {
        if (auto* v = std::get_if<Vector3>(&arg)) return out = *v, true;
        if (auto* v = std::get_if<Vector2>(&arg)) return out = Vector3{v->x, v->y, 0}, true;
    } else if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_pointer_t<D>;
        if (auto* o = std::get_if<Ptr<Object>>(&arg)) return out = dynamic_cast<P*>(o->get()), true;
        if (std::holds_alternative<std::monostate>(arg)) return out = nullptr, true;
    } else {
        // Ptr<T>
        using P = std::remove_pointer_t<decltype(D().get())>;
        if (auto* o = std::get_if<Ptr<Object>>(&arg)) return out = D(dynamic_cast<P*>(o->get())), true;
        if (std::holds_alternative<std::monostate>(arg)) return out = D(), true;
    }
    return false;
}
}  // namespace detail

template <class T>
const TypeInfo& TypeBuilder<T>::Build(TypeInfo& info, const char* writtenName, void (*describe)(TypeBuilder<T>&)) {
    info.name = detail::NormaliseTypeName(writtenName);
    if constexpr (requires { typename T::Super; }) {
        info.base = &T::Super::StaticType();
        info.isComponent = info.base->isComponent;
        info.isAsset = info.base->isAsset;
        info.isRecord = info.base->isRecord;
    }
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.factory = [] { return std::unique_ptr<Reflectable>(new T()); };
    KeshDescribeHooks(static_cast<T*>(nullptr), info);
    TypeBuilder<T> builder(info);
    describe(builder);
    TypeRegistry::Get().Register(info);
    return info;
}

}  // namespace kesh
