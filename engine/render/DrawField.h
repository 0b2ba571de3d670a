#pragma once
// Renderer fields that read as plain values and mark their renderer's draw record changed on
// every write (member writes such as `color.a = x` included), so that the frame may keep what it
// made of a renderer until a field is written. A field finds its renderer from its own address:
// `Owner::DrawFieldOwner(field, Id)` (Owner: the class that declares it, Id: its number there).
// Fields are not copied on their own (a copy would have no renderer): read them as the value.

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

class Renderer;

namespace draw_field {
// Marks `r`'s draw record changed.
void Written(Renderer& r);
}  // namespace draw_field

template <class Owner, int Id>
struct DrawFieldPlace {
    static void Written(const void* field) { draw_field::Written(Owner::DrawFieldOwner(field, Id)); }
};

// An int, bool or enum field.
template <class T, class Place>
class DrawValue {
public:
    DrawValue() = default;
    explicit DrawValue(const T& v) : v(v) {}
    DrawValue(const DrawValue&) = delete;
    DrawValue& operator=(const DrawValue& o) { return *this = o.v; }
    DrawValue& operator=(const T& x) {
        v = x;
        Place::Written(this);
        return *this;
    }
    operator const T&() const { return v; }
    const T& get() const { return v; }

    DrawValue& operator+=(const T& x) requires std::is_arithmetic_v<T> { return *this = static_cast<T>(v + x); }
    DrawValue& operator-=(const T& x) requires std::is_arithmetic_v<T> { return *this = static_cast<T>(v - x); }
    DrawValue& operator++() requires std::is_integral_v<T> { return *this = static_cast<T>(v + 1); }
    DrawValue& operator--() requires std::is_integral_v<T> { return *this = static_cast<T>(v - 1); }
    T operator++(int) requires std::is_integral_v<T> {
        const T was = v;
        *this = static_cast<T>(v + 1);
        return was;
    }
    T operator--(int) requires std::is_integral_v<T> {
        const T was = v;
        *this = static_cast<T>(v - 1);
        return was;
    }

private:
    T v{};
};

// One float of a DrawVector (its `I`th), written on its own as `color.a = x`.
template <class Whole, int I>
class DrawChannel {
public:
    DrawChannel() = default;
    explicit DrawChannel(float v) : v(v) {}
    DrawChannel(const DrawChannel&) = delete;
    DrawChannel& operator=(const DrawChannel& o) { return *this = o.v; }
    DrawChannel& operator=(float x) {
        v = x;
        Whole::Written(reinterpret_cast<const char*>(this) - I * sizeof(float));
        return *this;
    }
    operator float() const { return v; }
    DrawChannel& operator+=(float x) { return *this = v + x; }
    DrawChannel& operator-=(float x) { return *this = v - x; }
    DrawChannel& operator*=(float x) { return *this = v * x; }
    DrawChannel& operator/=(float x) { return *this = v / x; }

private:
    friend Whole;
    void SetUnmarked(float x) { v = x; }
    float v = 0;
};

// A Color field: reads as a Color; `c.r`, `c.g`, `c.b`, `c.a` read and write one channel.
template <class Place>
class DrawColor {
public:
    DrawColor() = default;
    explicit DrawColor(const Color& c) : r(c.r), g(c.g), b(c.b), a(c.a) {}
    DrawColor(const DrawColor&) = delete;
    DrawColor& operator=(const DrawColor& o) { return *this = o.get(); }
    DrawColor& operator=(const Color& c) {
        Set(c);
        Place::Written(this);
        return *this;
    }
    Color get() const { return {r, g, b, a}; }
    operator Color() const { return get(); }
    Color operator*(const Color& o) const { return get() * o; }
    Color operator*(float s) const { return get() * s; }
    bool operator==(const Color& o) const { return get() == o; }

    DrawChannel<DrawColor, 0> r{1};
    DrawChannel<DrawColor, 1> g{1};
    DrawChannel<DrawColor, 2> b{1};
    DrawChannel<DrawColor, 3> a{1};

    // A channel's address less its place is the colour's.
    static void Written(const char* self) {
        static_assert(sizeof(DrawColor) == 4 * sizeof(float) && std::is_standard_layout_v<DrawColor>);
        Place::Written(self);
    }

private:
    void Set(const Color& c) {
        r.SetUnmarked(c.r), g.SetUnmarked(c.g), b.SetUnmarked(c.b), a.SetUnmarked(c.a);
    }
};

// A Vector2 field: reads as a Vector2; `v.x`, `v.y` read and write one coordinate.
template <class Place>
class DrawVector2 {
public:
    DrawVector2() = default;
    explicit DrawVector2(const Vector2& v) : x(v.x), y(v.y) {}
    DrawVector2(const DrawVector2&) = delete;
    DrawVector2& operator=(const DrawVector2& o) { return *this = o.get(); }
    DrawVector2& operator=(const Vector2& v) {
        x.SetUnmarked(v.x), y.SetUnmarked(v.y);
        Place::Written(this);
        return *this;
    }
    Vector2 get() const { return {x, y}; }
    operator Vector2() const { return get(); }
    bool operator==(const Vector2& o) const { return get() == o; }

    DrawChannel<DrawVector2, 0> x{0};
    DrawChannel<DrawVector2, 1> y{0};

    static void Written(const char* self) {
        static_assert(sizeof(DrawVector2) == 2 * sizeof(float) && std::is_standard_layout_v<DrawVector2>);
        Place::Written(self);
    }
};

// A text field (the sorting layer's name).
template <class Place>
class DrawText {
public:
    DrawText() = default;
    explicit DrawText(const char* s) : v(s) {}
    DrawText(const DrawText&) = delete;
    // For std::swap's temporary only: a moved-to field outside a renderer must not be written.
    DrawText(DrawText&& o) noexcept : v(std::move(o.v)) { Place::Written(&o); }
    DrawText& operator=(const DrawText& o) { return *this = o.v; }
    DrawText& operator=(DrawText&& o) noexcept { return *this = std::move(o.v); }
    DrawText& operator=(std::string s) {
        v = std::move(s);
        Place::Written(this);
        return *this;
    }
    DrawText& operator=(const char* s) { return *this = std::string(s); }
    DrawText& operator=(std::string_view s) { return *this = std::string(s); }
    operator const std::string&() const { return v; }
    operator std::string_view() const { return v; }
    const std::string& get() const { return v; }
    std::size_t size() const { return v.size(); }
    bool empty() const { return v.empty(); }
    const char* data() const { return v.data(); }
    const char* c_str() const { return v.c_str(); }
    char operator[](std::size_t i) const { return v[i]; }
    // Edits in place count as writes when they are asked for.
    char& operator[](std::size_t i) { return Edit()[i]; }
    char& back() { return Edit().back(); }
    void resize(std::size_t n) { Edit().resize(n); }
    DrawText& operator+=(std::string_view s) {
        Edit() += s;
        return *this;
    }
    friend bool operator==(const DrawText& a, std::string_view b) { return std::string_view(a.v) == b; }
    friend bool operator==(const DrawText& a, const DrawText& b) { return a.v == b.v; }
    friend bool operator==(const DrawText& a, const char* b) { return a.v == b; }
    friend bool operator==(const DrawText& a, const std::string& b) { return a.v == b; }
    friend std::string operator+(const DrawText& a, std::string_view b) { return a.v + std::string(b); }
    friend std::string operator+(std::string_view a, const DrawText& b) { return std::string(a) + b.v; }

private:
    std::string& Edit() {
        Place::Written(this);
        return v;
    }
    std::string v;
};

// A handle field (the sprite, the material).
template <class T, class Place>
class DrawPtr {
public:
    DrawPtr() = default;
    DrawPtr(const DrawPtr&) = delete;
    DrawPtr& operator=(const DrawPtr& o) { return *this = o.p; }
    DrawPtr& operator=(Ptr<T> x) {
        p = std::move(x);
        Place::Written(this);
        return *this;
    }
    DrawPtr& operator=(T* x) { return *this = Ptr<T>(x); }
    DrawPtr& operator=(std::nullptr_t) { return *this = Ptr<T>(); }
    void reset() { *this = Ptr<T>(); }

    T* get() const { return p.get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator!() const { return get() == nullptr; }
    operator T*() const { return get(); }
    operator const Ptr<T>&() const { return p; }
    const Ptr<T>& ptr() const { return p; }
    template <class U>
    bool operator==(const Ptr<U>& o) const {
        return p == o;
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    requires std::is_convertible_v<U*, const T*>
    bool operator==(U* o) const { return get() == o; }

private:
    Ptr<T> p;
};

// A draw field is read and written as the plain value it holds.
template <class Field, class Value>
struct DrawFieldByValue {
    static void Read(Field& out, const Json& j, ReadContext& ctx) {
        Value v = out;
        ReadValue(v, j, ctx);
        out = std::move(v);
    }
    static Json Write(const Field& v, WriteContext& ctx) { return WriteValue(v.get(), ctx); }
};
template <class T, class P>
struct Serializer<DrawValue<T, P>> : DrawFieldByValue<DrawValue<T, P>, T> {};
template <class P>
struct Serializer<DrawColor<P>> : DrawFieldByValue<DrawColor<P>, Color> {};
template <class P>
struct Serializer<DrawVector2<P>> : DrawFieldByValue<DrawVector2<P>, Vector2> {};
template <class P>
struct Serializer<DrawText<P>> : DrawFieldByValue<DrawText<P>, std::string> {};
// References resolve once the whole document is read: the field itself is assigned then.
template <class T, class P>
struct Serializer<DrawPtr<T, P>> {
    static void Read(DrawPtr<T, P>& out, const Json& j, ReadContext& ctx) {
        out.reset();
        if (j.is_null()) return;
        ctx.RequestRef(j, T::StaticType(), [&out](Object* o) { out = Ptr<T>(dynamic_cast<T*>(o)); });
    }
    static Json Write(const DrawPtr<T, P>& v, WriteContext& ctx) { return WriteValue(v.ptr(), ctx); }
};

}  // namespace kesh
