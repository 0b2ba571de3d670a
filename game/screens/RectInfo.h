#pragma once
// RectInfo: the world-space box around a UI rectangle's four corners, with its corners, centre
// and size. The snapping lists measure their items and viewports with it.

#include "engine/core/Math.h"

namespace kesh {

class RectTransform;

class RectInfo {
public:
    float minX = 0, maxX = 0, minY = 0, maxY = 0;

    RectInfo() = default;
    explicit RectInfo(const RectTransform& rect);

    Vector2 RightTop() const { return {maxX, maxY}; }
    Vector2 LeftTop() const { return {minX, maxY}; }
    Vector2 RightBottom() const { return {maxX, minY}; }
    Vector2 LeftBottom() const { return {minX, minY}; }
    Vector2 CenterPos() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
    float WorldWidth() const { return maxX - minX; }
    float WorldHeight() const { return maxY - minY; }
};

}  // namespace kesh
