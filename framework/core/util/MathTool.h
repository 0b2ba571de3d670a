#pragma once
// MathTool: clamping with an optional wrap-around, and the signed angle between two directions
// seen from a centre.

#include "engine/core/Math.h"

namespace kesh {

class MathTool {
public:
    // Without `cycle` min wins over max; with it, above max gives min and below min gives max.
    static void ClampEdge(int& value, int min, int max, bool cycle = false) { Clamp(value, min, max, cycle); }
    static void ClampEdge(float& value, float min, float max, bool cycle = false) { Clamp(value, min, max, cycle); }
    // Degrees in -180..180; negative for a counter-clockwise turn from `from` to `to`.
    static float GetPointAngle2D(Vector3 from, Vector3 centre, Vector3 to);

private:
    template <class T>
    static void Clamp(T& value, T min, T max, bool cycle) {
        if (!cycle) {
            value = std::max(std::min(value, max), min);
            return;
        }
        if (value > max)
            value = min;
        else if (value < min)
            value = max;
    }
};

}  // namespace kesh
