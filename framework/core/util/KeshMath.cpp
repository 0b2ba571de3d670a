// KeshMath: the framework's numeric helpers.

#include "framework/core/util/KeshMath.h"

#include <cstdio>

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"

namespace kesh {

// With max 5, 7 gives 4 and -2 gives 0; max must be at least 1 for the result to be a usable
// index.
int KeshMath::ClampIndex(int val, int max) {
    if (val < 0) return 0;
    return val < max ? val : max - 1;
}

int KeshMath::RepeatIndex(int val, int max) {
    // Without this guard a max of zero would keep the loops below from ever ending.
    if (max <= 0) return 0;
    while (val < 0) val += max;
    while (val >= max) val -= max;
    // Whole ranges were added or removed: with max 5, -1 becomes 4 and 12 becomes 2.
    return val;
}

// Both ends of -180..180 are kept as they are: 540 gives 180, while 190 gives -170.
float KeshMath::WrapAngle(float angle) {
    while (angle > 180) angle -= 360;
    while (angle < -180) angle += 360;
    return angle;
}

// Floor, unlike truncation, moves negative values up into the range: -0.25 gives 0.75.
float KeshMath::Wrap01(float val) { return val - static_cast<float>(static_cast<int>(std::floor(val))); }

float KeshMath::RotateTowards(float from, float to, float maxAngle) {
    // Wrapping the difference picks the shorter way round: from 350 to 10 is +20, not -340. The
    // returned angle is not wrapped, so a full step here gives 370.
    float d = WrapAngle(to - from);
    if (std::fabs(d) > maxAngle) d = d >= 0 ? maxAngle : -maxAngle;
    return from + d;
}

int KeshMath::HexToDecimal(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    // Any other character counts as 15, the same as 'F'.
    return 15;
}

// Values above 15 end at 'F'; num must not be negative.
char KeshMath::DecimalToHexChar(int num) {
    if (num > 15) return 'F';
    if (num > 9) return static_cast<char>('A' + (num - 10));
    return static_cast<char>('0' + num);
}

namespace {

// The digit count is only a minimum width, so callers mask the value first to get an exact length.
std::string Hex(uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// The value must lie in 0..1: a larger result is not masked and would spill into the neighbouring
// channels in ColorToInt.
uint32_t Channel(float value) { return static_cast<uint32_t>(static_cast<int>(std::nearbyint(value * 255))); }

}  // namespace

// Only the low byte is kept: 300 is 0x12C and gives "2C".
std::string KeshMath::DecimalToHex8(int num) { return Hex(static_cast<uint32_t>(num) & 0xFFu, 2); }

std::string KeshMath::DecimalToHex24(int num) { return Hex(static_cast<uint32_t>(num) & 0xFFFFFFu, 6); }

std::string KeshMath::DecimalToHex32(int num) { return Hex(static_cast<uint32_t>(num), 8); }

// Red takes the highest byte and alpha the lowest, so opaque red is 0xFF0000FF.
int KeshMath::ColorToInt(Color c) {
    return static_cast<int>((Channel(c.r) << 24) | (Channel(c.g) << 16) | (Channel(c.b) << 8) | Channel(c.a));
}

Color KeshMath::IntToColor(int val) {
    constexpr float inv = 0.003921569f;
    // Unsigned bits keep the shifts from dragging the sign along when red is 128 or more.
    auto bits = static_cast<uint32_t>(val);
    return {static_cast<float>((bits >> 24) & 0xFFu) * inv, static_cast<float>((bits >> 16) & 0xFFu) * inv,
            static_cast<float>((bits >> 8) & 0xFFu) * inv, static_cast<float>(bits & 0xFFu) * inv};
}

// Writes the highest bit first, with a space before bits 23, 15 and 7: 12 bits of 5 give "0000
// 00000101". A width of 8, 16 or 24 therefore starts with a space.
std::string KeshMath::IntToBinary(int val, int bits) {
    std::string text;
    for (int i = bits - 1; i >= 0; --i) {
        if (i == 23 || i == 15 || i == 7) text += ' ';
        // The mask keeps the shift below 32, so widths above 32 repeat the low bits.
        text += ((static_cast<uint32_t>(val) >> (static_cast<uint32_t>(i) & 31u)) & 1u) ? '1' : '0';
    }
    return text;
}

Rect KeshMath::ConvertToTexCoords(Rect rect, int width, int height) {
    if (width == 0 || height == 0) return rect;
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // The y axis is flipped, so the new yMin comes from the old yMax: at height 100, pixels 0..25
    // become 0.75..1.
    return Rect::MinMax(rect.xMin() / w, 1 - rect.yMax() / h, rect.xMax() / w, 1 - rect.yMin() / h);
}

Rect KeshMath::ConvertToPixels(Rect rect, int width, int height, bool round) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // Undoes ConvertToTexCoords, flipping y back: 0.75..1 at height 100 becomes 0..25.
    float x0 = rect.xMin() * w, x1 = rect.xMax() * w, y0 = (1 - rect.yMax()) * h, y1 = (1 - rect.yMin()) * h;
    if (round) {
        x0 = std::nearbyint(x0), x1 = std::nearbyint(x1), y0 = std::nearbyint(y0), y1 = std::nearbyint(y1);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// Rounds the edges rather than the size, so rectangles that share an edge still share it
// afterwards.
Rect KeshMath::MakePixelPerfect(Rect rect) {
    return Rect::MinMax(std::nearbyint(rect.xMin()), std::nearbyint(rect.yMin()), std::nearbyint(rect.xMax()),
                        std::nearbyint(rect.yMax()));
}

Rect KeshMath::MakePixelPerfect(Rect rect, int width, int height) {
    return ConvertToTexCoords(MakePixelPerfect(ConvertToPixels(rect, width, height, true)), width, height);
}

namespace {

// Returns the shift to add to the content: 90..110 in an area of 0..100 gives -10.
float ConstrainAxis(float minRect, float maxRect, float minArea, float maxArea) {
    float content = maxRect - minRect, area = maxArea - minArea;
    // Content larger than the area cannot fit, so the area is widened on both sides by the excess.
    // The content may then slide as long as it still covers the original area: 10..130 over 0..100
    // is moved by -10.
    if (content > area) {
        float diff = content - area;
        minArea -= diff;
        maxArea += diff;
    }
    float offset = 0;
    if (minRect < minArea) offset += minArea - minRect;
    if (maxRect > maxArea) offset -= maxRect - maxArea;
    return offset;
}

}  // namespace

Vector2 KeshMath::ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea) {
    return {ConstrainAxis(minRect.x, maxRect.x, minArea.x, maxArea.x), ConstrainAxis(minRect.y, maxRect.y, minArea.y, maxArea.y)};
}

// x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top.
Vector2 KeshMath::GetPivotOffset(KeshPivot pivot) {
    switch (pivot) {
        case KeshPivot::TopLeft: return {0, 1};
        case KeshPivot::Top: return {0.5f, 1};
        case KeshPivot::TopRight: return {1, 1};
        case KeshPivot::Left: return {0, 0.5f};
        case KeshPivot::Center: return {0.5f, 0.5f};
        case KeshPivot::Right: return {1, 0.5f};
        case KeshPivot::BottomLeft: return {0, 0};
        case KeshPivot::Bottom: return {0.5f, 0};
        case KeshPivot::BottomRight: return {1, 0};
    }
    return {0, 0};
}

KeshPivot KeshMath::GetPivot(Vector2 offset) {
    // The comparisons are exact: anything other than 0 or 1 counts as the middle, so (0.2, 1)
    // gives Top.
    auto pick = [&offset](KeshPivot bottom, KeshPivot top, KeshPivot middle) {
        if (offset.y == 0) return bottom;
        return offset.y == 1 ? top : middle;
    };
    if (offset.x == 0) return pick(KeshPivot::BottomLeft, KeshPivot::TopLeft, KeshPivot::Left);
    if (offset.x == 1) return pick(KeshPivot::BottomRight, KeshPivot::TopRight, KeshPivot::Right);
    return pick(KeshPivot::Bottom, KeshPivot::Top, KeshPivot::Center);
}

namespace {

// Milliseconds of a frame (at most one second) and the per-millisecond blend.
int Milliseconds(float deltaTime) { return static_cast<int>(std::nearbyint(std::min(deltaTime, 1.f) * 1000)); }
// The clamp keeps a strength above 1000 from overshooting the target.
float StepBlend(float strength) { return std::clamp(strength * 0.001f, 0.f, 1.f); }

}  // namespace

float KeshMath::SpringLerp(float strength, float deltaTime) {
    int ms = Milliseconds(deltaTime);
    float s = StepBlend(strength);
    float f = 0;
    // Each millisecond closes the share s of the remaining gap: strength 10 over 2 ms gives 0.01,
    // then 0.0199. A frame that rounds to 0 ms gives 0.
    for (int i = 0; i < ms; ++i) f += s * (1 - f);
    return f;
}

float KeshMath::SpringLerp(float from, float to, float strength, float deltaTime) {
    int ms = Milliseconds(deltaTime);
    float s = StepBlend(strength);
    for (int i = 0; i < ms; ++i) from += s * (to - from);
    return from;
}

Vector2 KeshMath::SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime) {
    // One fraction serves both axes, so the movement stays on the straight line to the target.
    return from + (to - from) * std::clamp(SpringLerp(strength, deltaTime), 0.f, 1.f);
}

Vector3 KeshMath::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
    return from + (to - from) * std::clamp(SpringLerp(strength, deltaTime), 0.f, 1.f);
}

Quaternion KeshMath::SpringLerp(Quaternion from, Quaternion to, float strength, float deltaTime) {
    return Quaternion::Slerp(from, to, SpringLerp(strength, deltaTime));
}

namespace {

template <class V>
V Dampen(V& velocity, float strength, float deltaTime) {
    int ms = Milliseconds(deltaTime);
    // Strength must lie strictly between 0 and 1000, since the logarithm of m is a divisor below.
    float m = 1 - strength * 0.001f;
    float d = std::pow(m, static_cast<float>(ms));
    // Closed form of the distance covered while the velocity decays, taken before the velocity is
    // reduced. With strength 10 over 10 ms the factor is about 9.51 instead of 10.
    V offset = velocity * ((d - 1) / std::log(m));
    velocity = velocity * d;
    return offset * 0.06f;
}

}  // namespace

Vector3 KeshMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) { return Dampen(velocity, strength, deltaTime); }

Vector2 KeshMath::SpringDampen(Vector2& velocity, float strength, float deltaTime) { return Dampen(velocity, strength, deltaTime); }

float KeshMath::DistancePointToLineSegment(Vector2 point, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float length2 = ab.SqrMagnitude();
    // A segment of zero length has no direction to project on, and the division below would fail.
    if (length2 == 0) return Vector2::Distance(point, a);
    // t is the position of the projection along the segment; outside 0..1 the nearer end counts.
    // For (0,0)-(10,0) and point (13,4), t is 1.3 and the distance to b is 5.
    float t = Vector2::Dot(point - a, ab) / length2;
    if (t < 0) return Vector2::Distance(point, a);
    if (t > 1) return Vector2::Distance(point, b);
    return Vector2::Distance(point, a + ab * t);
}

// The corners must follow the outline in order, as consecutive ones form the edges. The first pass
// compares corner 0 with itself and changes nothing.
float KeshMath::DistanceToRectangle(const Vector2 p[4], Vector2 mousePos) {
    bool inside = false;
    for (int i = 0, j = 4; i < 5; j = i++) {
        Vector2 a = p[i % 4], b = p[j % 4];
        // Counts edges crossed to the right of the point; an odd number means inside. The y test
        // comes first and rules out level edges, so the division is never by zero.
        if ((a.y > mousePos.y) != (b.y > mousePos.y) && mousePos.x < a.x + (mousePos.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    if (inside) return 0;
    // Distances are never negative, so -1 marks that none has been taken yet.
    float best = -1;
    for (int i = 0; i < 4; ++i) {
        float d = DistancePointToLineSegment(mousePos, p[i], p[(i + 1) % 4]);
        if (best < 0 || d < best) best = d;
    }
    return best;
}

float KeshMath::DistanceToRectangle(const Vector3 worldPoints[4], Vector2 mousePos, const Camera* camera) {
    // Without a camera the result is the same 0 as for a point inside.
    if (!camera) return 0;
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) {
        Vector3 s = camera->WorldToScreenPoint(worldPoints[i]);
        screen[i] = {s.x, s.y};
    }
    return DistanceToRectangle(screen, mousePos);
}

int KeshMath::AdjustByDPI(float height) {
    float dpi = Screen::dpi();
    // A reported dpi of 0 means it is unknown, and dividing by it must be avoided.
    if (dpi == 0) dpi = Application::isMobilePlatform() ? 160.f : 96.f;
    int h = static_cast<int>(std::nearbyint(96 / dpi * height));
    // Odd heights go up to the next even number: height 50 at 192 dpi gives 25 and then 26.
    if (h & 1) ++h;
    return h;
}

Vector3 KeshMath::WorldToLocalPoint(Vector3 worldPos, const Camera* worldCam, const Camera* uiCam, const Transform* relativeTo) {
    if (!worldCam || !uiCam) return worldPos;
    // Viewport coordinates link the two cameras: the result shows at the same relative place in
    // uiCam's view.
    Vector3 p = uiCam->ViewportToWorldPoint(worldCam->WorldToViewportPoint(worldPos));
    // The parent's space is used because a local position is relative to the parent.
    if (relativeTo && relativeTo->parent()) p = relativeTo->parent()->InverseTransformPoint(p);
    return p;
}

// Takes the same path as WorldToLocalPoint but writes the result to the transform, and leaves it
// untouched when an argument is missing.
void KeshMath::OverlayPosition(Transform* transform, Vector3 worldPos, const Camera* worldCam, const Camera* myCam) {
    if (!transform || !worldCam || !myCam) return;
    Vector3 p = myCam->ViewportToWorldPoint(worldCam->WorldToViewportPoint(worldPos));
    if (transform->parent()) p = transform->parent()->InverseTransformPoint(p);
    transform->SetLocalPosition(p);
}

}  // namespace kesh
