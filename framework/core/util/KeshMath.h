#pragma once
// KeshMath: interpolation, index and angle wrapping, colour and hexadecimal text, rectangles in
// pixels and texture coordinates, frame-rate independent springs (1 ms steps), distances and
// pivots. Rounding takes halves to even.

#include <string>

#include "engine/core/Math.h"

namespace kesh {

class Camera;
class Transform;

enum class KeshPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class KeshMath {
public:
    // ---- interpolation and wrapping --------------------------------------------------------------
    // Not clamped.
    static float Lerp(float from, float to, float factor) { return to * factor + (1 - factor) * from; }
    static int ClampIndex(int val, int max);
    static int RepeatIndex(int val, int max);
    // Into -180..180 (both ends kept).
    static float WrapAngle(float angle);
    static float Wrap01(float val);
    static float RotateTowards(float from, float to, float maxAngle);

    // ---- colours and hexadecimal text ----------------------------------------------------------------
    // Not a hexadecimal digit: 15.
    static int HexToDecimal(char ch);
    static char DecimalToHexChar(int num);
    static std::string DecimalToHex8(int num);
    static std::string DecimalToHex24(int num);
    static std::string DecimalToHex32(int num);
    // RRGGBBAA in one integer; channels outside 0..1 are not masked.
    static int ColorToInt(Color c);
    static Color IntToColor(int val);
    static Color HexToColor(uint32_t val) { return IntToColor(static_cast<int>(val)); }
    // "00 00000101": highest bit first, a space before bits 23, 15 and 7.
    static std::string IntToBinary(int val, int bits);

    // ---- rectangles ---------------------------------------------------------------------------------
    // Pixels with y down to texture coordinates with y up.
    static Rect ConvertToTexCoords(Rect rect, int width, int height);
    static Rect ConvertToPixels(Rect rect, int width, int height, bool round);
    static Rect MakePixelPerfect(Rect rect);
    static Rect MakePixelPerfect(Rect rect, int width, int height);
    // The offset that moves the content rectangle into the area, per axis.
    static Vector2 ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea);
    static Vector2 GetPivotOffset(KeshPivot pivot);
    static KeshPivot GetPivot(Vector2 offset);

    // ---- springs ------------------------------------------------------------------------------------
    static float SpringLerp(float strength, float deltaTime);
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static Vector2 SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime);
    static Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime);
    static Quaternion SpringLerp(Quaternion from, Quaternion to, float strength, float deltaTime);
    // The distance to move this frame; `velocity` is damped in place.
    static Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime);
    static Vector2 SpringDampen(Vector2& velocity, float strength, float deltaTime);

    // ---- distances and cameras ------------------------------------------------------------------------
    static float DistancePointToLineSegment(Vector2 point, Vector2 a, Vector2 b);
    // 0 inside the quadrilateral, else the distance to its nearest edge.
    static float DistanceToRectangle(const Vector2 screenPoints[4], Vector2 mousePos);
    static float DistanceToRectangle(const Vector3 worldPoints[4], Vector2 mousePos, const Camera* camera);
    // A height in 96-dpi units to an even number of pixels.
    static int AdjustByDPI(float height);
    static Vector3 WorldToLocalPoint(Vector3 worldPos, const Camera* worldCam, const Camera* uiCam, const Transform* relativeTo);
    static void OverlayPosition(Transform* transform, Vector3 worldPos, const Camera* worldCam, const Camera* myCam);
};

}  // namespace kesh
