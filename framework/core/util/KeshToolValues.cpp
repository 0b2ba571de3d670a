// KeshTool's operations on plain values: angles, geometry, bits, random choices, paging, time,
// text, field copies and application services.

#include <execinfo.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Process.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Regex.h"
#include "engine/scene/Application.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

namespace {
constexpr float Pi = 3.1415927f;
constexpr float DegPerRad = 57.29578f;
constexpr float RadPerDeg = 0.017453292f;
}  // namespace

// ---- angles and directions ------------------------------------------------------------------------

float KeshTool::Rotation2Radian(float degrees) { return degrees * Pi / 180; }

float KeshTool::Radian2Rotation(float radians) { return radians * 180 / Pi; }

// Turns the point counter-clockwise about the origin, so (1, 0) by 90 degrees becomes (0, 1) up to
// rounding.
Vector2 KeshTool::Rotation2Point(Vector2 point, float degrees) {
    float a = degrees * Pi / 180;
    float c = std::cos(a), s = std::sin(a);
    return {point.x * c - point.y * s, point.y * c + point.x * s};
}

// Angle 0 points along +x and 90 along +y; z stays 0.
Vector3 KeshTool::Vector3FromAngle(float degrees, float magnitude) {
    float a = degrees * RadPerDeg;
    return {std::cos(a) * magnitude, std::sin(a) * magnitude, 0};
}

// fmod keeps the sign of its input, so a negative remainder is moved up one turn: 725 gives 5, and
// -30 gives 330.
float KeshTool::RotationBetween360(float angle) {
    float r = std::fmod(angle, 360.f);
    return r < 0 ? r + 360 : r;
}

// The result is measured counter-clockwise from the left: left is 0, down 90, right 180 and up
// 270. Coinciding points give 0.
float KeshTool::PointToAnger(Vector2 fromPoint, Vector2 toPoint) {
    Vector2 d = toPoint - fromPoint;
    const Vector2 left{-1, 0};
    float q = std::sqrt(d.SqrMagnitude() * left.SqrMagnitude());
    // Rounding can push the cosine just past 1, where acos returns NaN, so it is clamped first.
    float a = q < 1e-15f ? 0.f : std::acos(std::clamp(Vector2::Dot(d, left) / q, -1.f, 1.f)) * DegPerRad;
    // acos yields only 0 to 180. With left at (-1, 0) this cross product equals d.y, so directions
    // that point upwards take the other half of the circle.
    return d.x * left.y - d.y * left.x > 0 ? 360 - a : a;
}

// The angle that turns "up" onto the direction, with counter-clockwise positive: (1, 1) gives -45.
// atan cannot tell opposite directions apart, so a negative y subtracts 180 and (1, -1) becomes 45
// - 180 = -135. A zero vector divides 0 by 0, and that NaN becomes 0.
float KeshTool::GetZAngleByDirection(Vector2 direction) {
    float z = -std::atan(direction.x / direction.y) * 57.295776f;
    if (direction.y < 0) z -= 180;
    return std::isnan(z) ? 0.f : z;
}

void KeshTool::LookAtDirection(Transform* transform, Vector2 direction, float zAngleOffset) {
    if (!transform) return;
    Vector3 euler = transform->eulerAngles();
    float z = GetZAngleByDirection(direction);
    // For a horizontal direction the division above would let the sign of the zero y choose
    // between -90 and 90, so x decides here. A zero direction takes the transform's current z as
    // its base instead of 0.
    if (direction.y == 0) {
        if (direction.x > 0)
            z = -90;
        else if (direction.x < 0)
            z = 90;
        else
            z = euler.z;
    }
    transform->SetEulerAngles({euler.x, euler.y, z + zAngleOffset});
}

// The result is not wrapped to one turn: up gives 360, right 270, down 180 and left 450.
float KeshTool::GetRotationZ(Vector2 normal) { return std::atan2(normal.x, normal.y) * -DegPerRad + 360; }

// Reduces the goal to one turn, forms its positive and negative equivalents and returns the one
// closer to current, so that a turn takes the short way. From 10 towards 350 the candidates are
// 350 and -10, and -10 wins. A tie goes to the negative one.
float KeshTool::GetNearestRotation(float current, float goal) {
    float g = std::fmod(goal, 360.f);
    float p = g > 0 ? g : g + 360;
    float n = g > 0 ? g - 360 : g;
    return std::fabs(p - current) < std::fabs(n - current) ? p : n;
}

Vector3 KeshTool::GetNearestRotation(Vector3 current, Vector3 goal) {
    return {GetNearestRotation(current.x, goal.x), GetNearestRotation(current.y, goal.y), GetNearestRotation(current.z, goal.z)};
}

KeshDirection KeshTool::GetReverseDir(KeshDirection direction) {
    switch (direction) {
        case KeshDirection::left:
            return KeshDirection::right;
        case KeshDirection::right:
            return KeshDirection::left;
        case KeshDirection::up:
            return KeshDirection::down;
        case KeshDirection::down:
            return KeshDirection::up;
        default:
            return KeshDirection::none;
    }
}

// ---- geometry -------------------------------------------------------------------------------------

bool KeshTool::pointInTriangle(float x1, float y1, float x2, float y2, float x3, float y3, float x, float y) {
    // This is twice the signed area of the triangle. Dividing by it cancels the sign, so either
    // winding works. a, b and c are the weights of the first, second and third corner: for (0,0),
    // (4,0), (0,4) and the point (1,1) they are 0.5, 0.25 and 0.25.
    float det = (x1 - x3) * (y2 - y3) + (x3 - x2) * (y1 - y3);
    float b = ((y3 - y1) * (x - x3) + (x1 - x3) * (y - y3)) / det;
    // The negated form also rejects NaN, which a triangle of zero area can produce. Points on an
    // edge have a weight of 0 and count as inside.
    if (!(b <= 1 && b >= 0)) return false;
    float a = ((y2 - y3) * (x - x3) + (x3 - x2) * (y - y3)) / det;
    if (!(a >= 0 && a <= 1)) return false;
    float c = 1 - a - b;
    return c >= 0 && c <= 1;
}

// Only x and y take part; the z of all four points is ignored.
bool KeshTool::IsPointInTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
    return pointInTriangle(a.x, a.y, b.x, b.y, c.x, c.y, point.x, point.y);
}

// Casts a ray from p towards +x and flips the result at each edge it crosses, so an odd number of
// crossings means inside. The corner order may run either way and the outline may be concave.
bool KeshTool::IsPositionInPoly(const std::vector<Vector2>& v, Vector2 p) {
    bool inside = false;
    size_t n = v.size();
    // j trails i by one, starting at the last corner to close the outline. For an empty polygon n
    // - 1 wraps round, but the loop body never runs and the result is false.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        // The first test holds only if the edge's ends lie on different sides of p.y. It also
        // guards the division, because a horizontal edge never passes it.
        if ((p.y < v[j].y) != (p.y < v[i].y) && p.x < v[i].x + (p.y - v[i].y) * (v[j].x - v[i].x) / (v[j].y - v[i].y)) inside = !inside;
    }
    return inside;
}

bool KeshTool::IsPointInArea(Vector2 point, Vector2 centre, Vector2 size) {
    return IsPointInArea(Vector3(point), Vector3(centre), Vector3(size), 0);
}

bool KeshTool::IsPointInArea(Vector3 point, Vector3 centre, Vector3 size, float threshold) {
    // size is the full extent and threshold widens both sides, borders included: centre 10, size 4
    // and threshold 1 accept 7 to 13.
    auto within = [threshold](float p, float c, float s) { return c - s / 2 - threshold <= p && p <= c + s / 2 + threshold; };
    return within(point.x, centre.x, size.x) && within(point.y, centre.y, size.y) && within(point.z, centre.z, size.z);
}

namespace {

// Path points are in the collider's local space, so each is taken to world space before it is
// measured. The distance ignores z.
float PlaneDistance(const PolygonCollider2D& collider, Vector2 point, Vector2 position, Vector2* world = nullptr) {
    Vector3 w = collider.transform()->TransformPoint({point.x, point.y, 0});
    if (world) *world = {w.x, w.y};
    return Vector2::Distance({w.x, w.y}, position);
}

}  // namespace

// Picks the path that owns the closest corner; distances to the edges between corners are not
// considered. On a tie the earlier path stays. The returned copy keeps its points in local space.
std::optional<std::vector<Vector2>> KeshTool::GetNearestPaths(Vector2 position, const PolygonCollider2D* collider) {
    if (!collider) return std::nullopt;
    float best = std::numeric_limits<float>::infinity();
    const std::vector<Vector2>* result = nullptr;
    for (const auto& path : collider->paths)
        for (Vector2 point : path) {
            float dist = PlaneDistance(*collider, point, position);
            if (dist < best) {
                best = dist;
                result = &path;
            }
        }
    if (!result) return std::nullopt;
    return *result;
}

// Searches the chosen path again for the corner itself. nearestPoint is in world space while the
// returned path is local, and it is left untouched when there is no result.
std::optional<std::vector<Vector2>> KeshTool::GetNearestPaths(Vector2 position, const PolygonCollider2D* collider, Vector2& nearestPoint) {
    auto path = GetNearestPaths(position, collider);
    if (!path) return path;
    float best = std::numeric_limits<float>::infinity();
    for (Vector2 point : *path) {
        Vector2 world;
        float dist = PlaneDistance(*collider, point, position, &world);
        if (dist < best) {
            best = dist;
            nearestPoint = world;
        }
    }
    return path;
}

// Samples one Bezier curve that uses all the points as control points. It starts at the first and
// ends at the last, while those between only pull on it. Three points with smoothness 2 give 6
// samples, at t = 0, 0.2, up to 1.
std::vector<Vector3> KeshTool::ExchangeSmoothCurve(const std::vector<Vector3>& points, float smoothness) {
    std::vector<Vector3> curve;
    size_t n = points.size();
    if (n == 0) return curve;
    int s = static_cast<int>(std::nearbyint(std::max(smoothness, 1.f)));
    int count = static_cast<int>(n) * s;
    for (int i = 0; i < count; ++i) {
        // A single sample would divide 0 by 0, so it is pinned to the start.
        float t = count == 1 ? 0.f : std::clamp(static_cast<float>(i) / static_cast<float>(count - 1), 0.f, 1.f);
        std::vector<Vector3> work = points;
        // De Casteljau's scheme: each round blends neighbours and leaves one point fewer, until
        // work[0] is the curve point. It overwrites its input, hence the fresh copy for each
        // sample.
        for (size_t k = n - 1; k >= 1; --k)
            for (size_t m = 0; m < k; ++m) work[m] = work[m] * (1 - t) + work[m + 1] * t;
        curve.push_back(work[0]);
    }
    return curve;
}

// ---- bits -----------------------------------------------------------------------------------------

namespace {
// The mask keeps the shift within 0 to 31, since a larger one is undefined in C++. Index 32 wraps
// to bit 0 and -1 to bit 31.
uint32_t Bit(int index) { return 1u << (static_cast<uint32_t>(index) & 31u); }
}  // namespace

// Positions count from 1 here and in BitAdd and BitDel: position 3 is the bit with value 4.
bool KeshTool::BitCheck(int state, int pos) { return (static_cast<uint32_t>(state) & Bit(pos - 1)) != 0; }

int KeshTool::BitAdd(int state, int pos) { return static_cast<int>(static_cast<uint32_t>(state) | Bit(pos - 1)); }

int KeshTool::BitDel(int state, int pos) { return static_cast<int>(static_cast<uint32_t>(state) & ~Bit(pos - 1)); }

// checkEnum is a bit index counted from 0, unlike the positions of BitCheck: mask 6 contains 1 and
// 2.
bool KeshTool::IsEnumValueInMask(int maskValue, int checkEnum) { return (static_cast<uint32_t>(maskValue) & Bit(checkEnum)) != 0; }

// checkValue is itself a set of bits, and all of them must be present: mask 6 contains 2 but not
// 3. A checkValue of 0 is always contained.
bool KeshTool::IsValueInMask(int maskValue, int checkValue) { return (maskValue & checkValue) == checkValue; }

// ---- random ---------------------------------------------------------------------------------------

int KeshTool::RandomRange(int min, int max, int seed) {
    // 0 asks for a seed from the clock, so it cannot serve as a fixed seed. Each call builds its
    // own generator.
    if (seed == 0) seed = DefaultSeed();
    Random generator(static_cast<uint32_t>(seed));
    return generator.Range(min, max);
}

float KeshTool::RandomRange(float min, float max, int seed) {
    if (seed == 0) seed = DefaultSeed();
    Random generator(static_cast<uint32_t>(seed));
    // Uniform in [0, 1): 24 random bits over 2^24.
    float u = static_cast<float>(generator.Range(0, 1 << 24)) / static_cast<float>(1 << 24);
    return (max - min) * u + min;
}

// Turns the local time into 100-nanosecond ticks and folds both 32-bit halves into one seed. Calls
// in very quick succession can read the same time and get the same seed.
int KeshTool::DefaultSeed() {
    constexpr double SecondsFromYearOneTo1970 = 62135596800.0;
    auto ticks = static_cast<uint64_t>((GetTimeStamp() + SecondsFromYearOneTo1970) * 1e7);
    return static_cast<int>(static_cast<uint32_t>(ticks >> 32) | static_cast<uint32_t>(ticks));
}

// ---- paging ---------------------------------------------------------------------------------------

int KeshTool::PageCount(int count, int perPage) {
    // A partly filled last page counts: 10 items at 3 per page make 4 pages, and 0 items make
    // none. perPage must be above 0.
    return static_cast<int>(std::ceil(static_cast<double>(count) / static_cast<double>(perPage)));
}

// Pages count from 0 and the end index is exclusive: with 10 items at 3 per page, page 3 is {9,
// 10}. A page past the end gives the empty range {10, 10}, and a negative one is read as page 0.
std::pair<int, int> KeshTool::PageRange(int count, int page, int perPage) {
    int pages = PageCount(count, perPage);
    page = std::max(page, 0);
    int start = std::min(perPage * std::min(page, pages), count);
    int end = std::min(start + perPage, count);
    return {start, std::max(start, end)};
}

// ---- time -----------------------------------------------------------------------------------------

double KeshTool::GetTimeStamp() {
    // A clock installed here replaces the system clock for DefaultSeed and TimeTool as well, so it
    // should also return local seconds since 1970.
    if (Internal_LocalClock) return Internal_LocalClock();
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    double utc = std::chrono::duration<double>(now.time_since_epoch()).count();
    // tm_gmtoff is the zone's offset in seconds east of UTC, daylight saving included. The result
    // is therefore local wall time and jumps when that offset changes.
    return utc + static_cast<double>(local.tm_gmtoff);
}

// No time zone is applied, so local date parts give a value comparable with GetTimeStamp(). Hour,
// minute and second are simply added: 2 January 1970, 01:00 gives 86400 + 3600 = 90000.
double KeshTool::GetTimeStamp(int year, int month, int day, int hour, int minute, double second) {
    using namespace std::chrono;
    auto date =
        sys_days(std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) / std::chrono::day(static_cast<unsigned>(day)));
    double days = static_cast<double>(date.time_since_epoch().count());
    return days * 86400.0 + hour * 3600.0 + minute * 60.0 + second;
}

void KeshTool::SecondsToTime(float seconds, bool ceilMinus, int& hours, int& minutes) {
    float m = std::max(seconds, 0.f) / 60;
    hours = std::max(0, static_cast<int>(m / 60));
    float r = m - static_cast<float>(hours) * 60;
    if (ceilMinus) r = std::ceil(r);
    minutes = std::max(0, static_cast<int>(r));
    // Rounding up can fill the hour: 3599 seconds leave 59.98 minutes, which become 60 and are
    // carried to 1 hour 0 minutes.
    if (minutes >= 60) {
        hours += 1;
        minutes = 0;
    }
}

void KeshTool::SecondsToTime(float seconds, int& hours, int& minutes, float& secondsPart) {
    float s = std::max(seconds, 0.f);
    float m = s / 60;
    hours = std::max(0, static_cast<int>(m / 60));
    minutes = std::max(0, static_cast<int>(m - static_cast<float>(hours) * 60));
    // Computed before the carry below, which does not disturb it, because 60 minutes and one hour
    // subtract the same 3600 seconds. 3725.5 seconds split into 1, 2 and 5.5.
    secondsPart = s - static_cast<float>(minutes) * 60 - static_cast<float>(hours) * 3600;
    if (minutes >= 60) {
        hours += 1;
        minutes = 0;
    }
}

void KeshTool::TimeTool::BeginCountTime(std::string_view message) {
    start = KeshTool::GetTimeStamp();
    if (!message.empty()) Debug::Log(message);
}

void KeshTool::TimeTool::EndCountTime(std::string_view message) {
    char seconds[64];
    std::snprintf(seconds, sizeof seconds, "%.3f", KeshTool::GetTimeStamp() - start);
    Debug::Log(std::string(message) + " " + seconds + "s");
    // Restarts the count silently, so repeated calls each time the stretch since the previous one.
    BeginCountTime("");
}

// ---- text -----------------------------------------------------------------------------------------

std::string KeshTool::FillZero(int num, int zeroNum) {
    std::string text = std::to_string(num);
    // zeroNum is the minimum length: 7 with 3 gives "007", while 1234 with 3 stays whole.
    if (static_cast<int>(text.size()) < zeroNum) text.insert(0, static_cast<size_t>(zeroNum) - text.size(), '0');
    return text;
}

std::string KeshTool::GetFuncName(const Reflectable* obj, std::string_view method) {
    if (!obj) return "<null>";
    std::string name = obj->GetType().name;
    size_t slash = name.rfind('/');
    // Keeps only the part after the last slash, so "a/b/Type" with method "Run" gives "Type/Run".
    // A name whose only slash comes first is kept whole.
    if (slash != std::string::npos && slash > 0) name = name.substr(slash + 1);
    if (!method.empty()) {
        name += '/';
        name += method;
    }
    return name;
}

namespace {

void EraseAll(std::string& text, const std::string& piece) {
    // find matches an empty piece everywhere and erasing it removes nothing, so the loop would
    // never end.
    if (piece.empty()) return;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) text.erase(at, piece.size());
}

}  // namespace

// Collects the closing tags first, then looks for the opening tag that fits each name and erases
// both: "<color=red>hi</color>" becomes "hi".
std::string KeshTool::RemoveRichTags(std::string_view textWithTag) {
    std::string text(textWithTag);
    static const Regex closingTag("(</[a-zA-Z=^<^>]{1,}>)");
    for (const RegexMatch& closing : closingTag.Matches(textWithTag)) {
        std::string name = closing.groups.size() > 1 ? closing.groups[1] : closing.value;
        EraseAll(name, ">");
        EraseAll(name, "</");
        // The opening tag's tail is lazy, so one match never spans from one pair into the next
        // (a greedy tail would swallow the text between two pairs).
        Regex pair("(<" + name + "\\S{0,}?>)(\\S*?)(</" + name + ">)");
        for (const RegexMatch& found : pair.Matches(text)) {
            // Group 0 is the whole match, followed by the opening tag, the content and the closing
            // tag.
            if (found.groups.size() < 4) continue;
            EraseAll(text, found.groups[1]);
            EraseAll(text, found.groups[3]);
        }
    }
    return text;
}

std::string KeshTool::GetCurrentStack() {
    void* frames[64];
    int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    std::string stack;
    // Frame 0 is this function itself and is left out. If the symbols could not be allocated, the
    // result is empty.
    for (int i = 1; symbols && i < count; ++i) {
        stack += symbols[i];
        stack += '\n';
    }
    // backtrace_symbols returns a single allocation that holds the strings too, so only the array
    // is freed.
    std::free(symbols);
    return stack;
}

// ---- fields, application and system ------------------------------------------------------------------

namespace {

// Copies references by pointer: the written value is an index into `objects`.
struct FieldCopy final : WriteContext, ReadContext {
    // Only ever appended to, so an index handed out by WriteRef stays valid for the life of the
    // context.
    std::vector<Object*> objects;
    Json WriteRef(const Object* target) override {
        if (!target) return nullptr;
        objects.push_back(const_cast<Object*>(target));
        return Json{{"ref", objects.size() - 1}};
    }
    void RequestRef(const Json& spec, const TypeInfo& want, std::function<void(Object*)> assign) override {
        Object* found = nullptr;
        if (spec.is_object() && spec.contains("ref")) {
            size_t index = spec["ref"].get<size_t>();
            if (index < objects.size()) found = objects[index];
        }
        // Fields are paired by name alone, so the target may want another type; it then receives
        // null. assign is called in every case.
        if (found && !found->GetType().IsA(want)) found = nullptr;
        assign(found);
    }
};

// Fields of a type and its bases, base fields first.
std::vector<const FieldInfo*> AllFields(const TypeInfo& type) {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = &type; t; t = t->base) chain.insert(chain.begin(), t);
    std::vector<const FieldInfo*> fields;
    for (const TypeInfo* t : chain)
        for (const FieldInfo& f : t->fields) fields.push_back(&f);
    return fields;
}

}  // namespace

// Copies fields by name through a Json value, so the two types need not be related. Source fields
// without a counterpart are skipped, and other target fields keep their values. Object references
// end up shared, not cloned. One context must serve both write and read, as the indices refer to
// its own list.
void KeshTool::CopyFields(Reflectable& data, const Reflectable& fromData) {
    FieldCopy context;
    for (const FieldInfo* from : AllFields(fromData.GetType())) {
        const FieldInfo* to = data.GetType().FindField(from->name);
        if (!to) continue;
        Json value = from->write(fromData, context);
        to->read(data, value, context);
    }
}

void KeshTool::Quit() { Application::Quit(); }

void KeshTool::OpenURL(const std::string& url) { Application::OpenURL(url); }

void KeshTool::CopyToClipboard(std::string_view content) { Clipboard::SetText(content); }

bool KeshTool::ProcessCommand(const std::string& command, const std::string& argument, const std::string& workingDirectory,
                              bool waitForExit) {
    // Only -1 counts as failure; any other value from Process::Run gives true.
    return Process::Run(command, Process::SplitArguments(argument), workingDirectory, waitForExit) != -1;
}

}  // namespace kesh
