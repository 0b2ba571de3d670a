#pragma once
// TweenPlugin: a part of the typed tweeners (see TweenerCore: each update hands the eased factor to the value plugin of its type).

#include <vector>

#include "engine/core/GameObject.h"
#include "framework/tween/components/KeshTweener.h"
#include "framework/tween/typed/Color2.h"
#include "framework/tween/typed/IPluginOption.h"

namespace kesh::KeshGame::Tween {

template <class T1, class T2, class T3, class TPlugOptions>
class TweenerCore;

// Marks the value plugins.
class ITweenPlugin {
public:
    virtual ~ITweenPlugin() = default;
};

// Works out the value at an eased factor and writes it through the tweener's setter. Stateless:
// one instance per type serves every tweener (Shared()).
template <class T1, class T2, class T3, class TPlugOptions>
class TweenPlugin : public ITweenPlugin {
public:
    virtual void EvaluateAndApply(TweenerCore<T1, T2, T3, TPlugOptions>& tweener, float factor) = 0;
};

// The plugins, one per value type.
#define KESH_TWEEN_PLUGIN(Name, T1, T2, Options)                                                 \
    class Name final : public TweenPlugin<T1, T2, T1, Options> {                                 \
    public:                                                                                      \
        static Name& Shared() {                                                                  \
            static Name plugin;                                                                  \
            return plugin;                                                                       \
        }                                                                                        \
        void EvaluateAndApply(TweenerCore<T1, T2, T1, Options>& tweener, float factor) override; \
    };
KESH_TWEEN_PLUGIN(FloatPlugin, float, float, FloatOption)
KESH_TWEEN_PLUGIN(IntPlugin, int, int, IntOption)
KESH_TWEEN_PLUGIN(DoublePlugin, double, double, NoOption)
KESH_TWEEN_PLUGIN(Vector2Plugin, Vector2, Vector2, VectorOption)
KESH_TWEEN_PLUGIN(Vecotr3Plugin, Vector3, Vector3, VectorOption)
KESH_TWEEN_PLUGIN(Vector4Plugin, Vector4, Vector4, VectorOption)
KESH_TWEEN_PLUGIN(ColorPlugin, Color, Color, ColorOption)
KESH_TWEEN_PLUGIN(QuaternionPlugin, Quaternion, Quaternion, QuaternionOption)
KESH_TWEEN_PLUGIN(Vecotr3ArrayPlugin, Vector3, std::vector<Vector3>, Vector3ArrayOption)
KESH_TWEEN_PLUGIN(BezierPlugin, Vector3, Vector3, BezierOption)
#undef KESH_TWEEN_PLUGIN

class Color2Plugin final : public TweenPlugin<Color2, Color2, Color2, ColorOption> {
public:
    static Color2Plugin& Shared() {
        static Color2Plugin plugin;
        return plugin;
    }
    static Color2 GetValue(const Color2& from, const Color2& to, float factor, bool alphaOnly);
    void EvaluateAndApply(TweenerCore<Color2, Color2, Color2, ColorOption>& tweener, float factor) override;
};

class RectPlugin final : public TweenPlugin<Rect, Rect, Rect, RectOption> {
public:
    static RectPlugin& Shared() {
        static RectPlugin plugin;
        return plugin;
    }
    static Rect GetValue(const Rect& from, const Rect& to, float factor, bool snapping);
    void EvaluateAndApply(TweenerCore<Rect, Rect, Rect, RectOption>& tweener, float factor) override;
};

// Rounds to the nearest whole number, halves to the even neighbour.
float Snap(float value);

}  // namespace kesh::KeshGame::Tween
