/*
 * Defines the keys that tell tweens of different properties apart, the axis flags for vector
 * tweens, and the name tables that register both enums. Whole values and their single axes are
 * separate keys, so position and positionX count as two slots. The axis flags are single bits that
 * add up, X with Y giving 6, and their table therefore states each number.
 */
#pragma once
// TweenClassType: the value slot a typed tweener drives on its object; a new start for the same
// slot on the same object takes over the tweener already driving it.

#include "engine/core/TypeRegistry.h"

namespace kesh::KeshGame::Tween {

// Values follow from position: none is 0, customValue 1, color 7. Inserting an entry in the middle
// shifts the number of every later one, and the name list below must change at the same place.
enum class TweenClassType {
    none, customValue, customValue1, customValue2, customValue3, customValue4, customValue5, color, alpha, scale,
    scaleX, scaleY, scaleZ, position, positionX, positionY, positionZ, localPosition, localPositionX, localPositionY,
    localPositionZ, rotation, rotationX, rotationY, rotationZ, cameraAspect, cameraColor, farClipPlane, fieldOfView,
    nearClipPlane, orthoSize, pixelRect, cameraRect, intensity, shadowStrength, resize, time, localRotation,
    localRotationX, localRotationY, localRotationZ, fillAmount, flexible, minSize, preferredSize, anchoredPosition,
    anchorPosX, anchorPosY, anchorPos3D, anchorPos3DX, anchorPos3DY, anchorPos3DZ, anchorMax, anchorMin, pivot,
    pivotX, pivotY, sizeDelta, normalizedPos, horizontalNormalizedPos, verticalNormalizedPos, sliderValue,
    scrollValue, volume, pitch, floatTween, intTween, colorValueTween, rectValueTween, uvRect, uvRectX, uvRectY,
    uvRectW, uvRectH, vector2Tween, vector3Tween
};

// Which axes a vector tween moves; None or any combination moves them all.
enum class AxisConstraint { None = 0, X = 2, Y = 4, Z = 8, W = 16 };

}  // namespace kesh::KeshGame::Tween

// Names carry no numbers and are matched by position, so this list must keep the exact order and
// length of the enum. One name left out would shift all names after it.
KESH_ENUM_NAMES(kesh::KeshGame::Tween::TweenClassType, "none", "customValue", "customValue1", "customValue2",
                "customValue3", "customValue4", "customValue5", "color", "alpha", "scale", "scaleX", "scaleY", "scaleZ",
                "position", "positionX", "positionY", "positionZ", "localPosition", "localPositionX", "localPositionY",
                "localPositionZ", "rotation", "rotationX", "rotationY", "rotationZ", "cameraAspect", "cameraColor",
                "farClipPlane", "fieldOfView", "nearClipPlane", "orthoSize", "pixelRect", "cameraRect", "intensity",
                "shadowStrength", "resize", "time", "localRotation", "localRotationX", "localRotationY",
                "localRotationZ", "fillAmount", "flexible", "minSize", "preferredSize", "anchoredPosition",
                "anchorPosX", "anchorPosY", "anchorPos3D", "anchorPos3DX", "anchorPos3DY", "anchorPos3DZ", "anchorMax",
                "anchorMin", "pivot", "pivotX", "pivotY", "sizeDelta", "normalizedPos", "horizontalNormalizedPos",
                "verticalNormalizedPos", "sliderValue", "scrollValue", "volume", "pitch", "floatTween", "intTween",
                "colorValueTween", "rectValueTween", "uvRect", "uvRectX", "uvRectY", "uvRectW", "uvRectH",
                "vector2Tween", "vector3Tween")
KESH_ENUM_ENTRIES(kesh::KeshGame::Tween::AxisConstraint, {"None", 0}, {"X", 2}, {"Y", 4}, {"Z", 8}, {"W", 16})
