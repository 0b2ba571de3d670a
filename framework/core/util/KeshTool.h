#pragma once
// KeshTool: the framework's static utilities. Scene objects: activation (switching a branch on
// also switches on children that are all off), template instances, hierarchy paths, layer masks,
// bounds, picking under a screen point, screen/world/canvas conversions and camera helpers. Plain
// values: angles, geometry tests, bit flags, random choices, paging, time, text, field copies and
// application services. KeshTool::TimeTool is the one stopwatch for timing logs.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Random.h"
#include "engine/render/Bounds.h"

namespace kesh {

class Camera;
class Collider2D;
class PolygonCollider2D;
class Renderer;
class Texture2D;

enum class KeshDirection { none = 0, left = 1, right = 2, up = 3, down = 4 };

class KeshTool {
public:
    // ---- activation ------------------------------------------------------------------------------
    // Sets the object active; with `compatibilityMode`, when no direct child is on, switches on
    // every direct child the same way.
    static void Activate(Transform* transform, bool compatibilityMode = false);
    static void Deactivate(Transform* transform);
    static void SetActive(GameObject* object, bool state, bool compatibilityMode = true);
    static void SetActiveSelf(GameObject* object, bool state);
    // Each direct child alone (no compatibility rule); the object itself is unchanged.
    static void SetActiveChildren(GameObject* object, bool state);
    static bool IsActive(const Behaviour* behaviour);
    static bool IsActive(const GameObject* object);

    // ---- hierarchy and objects -------------------------------------------------------------------
    // An object counts as its own child.
    static bool IsChild(const Transform* parent, const Transform* child);
    static bool IsChild(const GameObject* parent, const GameObject* child);
    // A copy of the template under `parent` at the template's local placement.
    static GameObject* Instance(GameObject* original, Transform* parent);
    template <class T>
    static T* Instance(GameObject* original, Transform* parent) {
        GameObject* copy = Instance(original, parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    static void ResetTransform(Transform* current, const Transform* other);
    static void ResetRectTransformOffset(Transform* transform);
    static void CleanChildren(Transform* transform);
    // At the end of the frame while the engine runs; at once otherwise (tools).
    static void DestroyObject(Object* object);
    template <class T>
    static void DestroyObjects(const std::vector<T*>& objects) {
        for (T* o : objects) DestroyObject(o);
    }
    template <class T>
    static T* FindInParents(const GameObject* object) {
        return object ? FindInParents<T>(object->transform()) : nullptr;
    }
    template <class T>
    static T* FindInParents(const Transform* transform) {
        for (const Transform* t = transform; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    // "Root\Child\Leaf"; "" for a missing object.
    static std::string GetHierarchy(const GameObject* object);
    static void SetColliderTrigger(GameObject* object, bool trigger, bool includeChildren = false);
    // Turns each trigger of the list on or off (any type with TurnOn and TurnOff).
    template <class Trigger>
    static void TurnTriggers(const std::vector<Trigger*>* triggers, bool on) {
        if (!triggers) return;
        for (Trigger* trigger : *triggers) {
            if (!trigger) continue;
            if (on)
                trigger->TurnOn();
            else
                trigger->TurnOff();
        }
    }
    // Delivers the named message to every component of the active object of that name that has it.
    static void NativeSendMessage(std::string_view objectName, std::string_view handlerName, const MethodArg& parameter = {});

    // ---- layer masks -----------------------------------------------------------------------------
    static bool IsInLayerMask(const GameObject* object, std::string_view layerName);
    static bool IsInLayerMask(int objLayer, std::string_view layerName);
    static bool IsInLayerMask(int objLayer, int mask);
    static bool IsInLayerMask(const GameObject* object, int mask);
    static int AddToLayerMask(int mask, int layer);
    static int RemoveFromLayerMask(int mask, int layer);

    // ---- bounds ----------------------------------------------------------------------------------
    static Bounds GetRendersBounds(const std::vector<Renderer*>* renderers);
    static Bounds GetCollider2DBounds(const std::vector<Collider2D*>* colliders);
    static Bounds CombineBounds(const std::vector<Bounds>* bounds);
    // Renderers and 2D colliders on the parent and its descendants, combined.
    static Bounds GetRendersBounds(const Transform* parent, bool includeInactive);

    // ---- picking under a screen point (pixels from the lower left) --------------------------------
    static GameObject* PickObject(Vector2 screenPoint);
    static GameObject* PickObject(Vector2 screenPoint, const Camera* camera, int laymask = -1);
    static std::vector<GameObject*> PickObjects(Vector2 screenPoint);
    static std::vector<GameObject*> PickObjects(Vector2 screenPoint, const Camera* camera, int laymask = -1);
    static GameObject* PickObject2D(Vector2 screenPoint);
    static GameObject* PickObject2D(Vector2 screenPoint, const Camera* camera, int laymask = -1);
    static std::vector<GameObject*> PickObjects2D(Vector2 screenPoint);
    static std::vector<GameObject*> PickObjects2D(Vector2 screenPoint, const Camera* camera, int laymask = -1);
    // The topmost UI element under the point, through every UI ray caster.
    static GameObject* PickObjectUI(Vector2 screenPoint);
    static GameObject* GetPickByFinger(Vector2 fingerPoint, std::string_view layerName);
    static GameObject* GetPickByFinger(Vector2 fingerPoint, int mask);
    // 2D hits first, then 3D hits.
    static std::vector<GameObject*> GetPicksByFinger(Vector2 fingerPoint, std::string_view layerName);
    static std::vector<GameObject*> GetPicksByFinger(Vector2 fingerPoint, int mask);

    // ---- conversions (the world plane is z = 0) ----------------------------------------------------
    static Vector3 ScreenToWorldPos(Vector2 screenPoint);
    static Vector3 ScreenToWorldPos(Vector2 screenPoint, const Camera* camera);
    static Vector3 UGUIToWorldPosition(Vector3 position);
    static Vector3 WorldToScreenPos(Vector3 worldPoint);
    // Screen x and y in pixels; z is the distance in front of the camera.
    static Vector3 WorldToScreenPos(Vector3 worldPoint, const Camera* camera);
    static Vector3 WorldToUGUIPosition(Vector3 worldPoint);
    // A screen point scaled into the rectangle of the active object named "Canvas".
    static Vector2 PositionToCanvansPosition(Vector3 position);

    // ---- cameras and screenshots -------------------------------------------------------------------
    static Camera* FindCameraForLayer(int layer);
    static Vector2 GetCameraSizeInPixel(const Camera* camera);
    static Vector2 GetCameraSizeInPixel(float orthographicSize);
    static std::unique_ptr<Texture2D> CaptureScreenshot(Rect rect);

    // ---- angles and directions (degrees) ------------------------------------------------------------
    static float Rotation2Radian(float degrees);
    static float Radian2Rotation(float radians);
    static Vector2 Rotation2Point(Vector2 point, float degrees);
    static Vector3 Vector3FromAngle(float degrees, float magnitude);
    static float RotationBetween360(float angle);
    // Counter-clockwise from the left direction: left 0, down 90, right 180, up 270.
    static float PointToAnger(Vector2 fromPoint, Vector2 toPoint);
    static float GetZAngleByDirection(Vector2 direction);
    static void LookAtDirection(Transform* transform, Vector2 direction, float zAngleOffset = 0);
    static float GetRotationZ(Vector2 normal);
    static float GetNearestRotation(float current, float goal);
    static Vector3 GetNearestRotation(Vector3 current, Vector3 goal);
    static KeshDirection GetReverseDir(KeshDirection direction);

    // ---- geometry tests -----------------------------------------------------------------------------
    static bool pointInTriangle(float x1, float y1, float x2, float y2, float x3, float y3, float x, float y);
    static bool IsPointInTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c);
    static bool IsPositionInPoly(const std::vector<Vector2>& vertices, Vector2 point);
    static bool IsPointInArea(Vector2 point, Vector2 centre, Vector2 size);
    static bool IsPointInArea(Vector3 point, Vector3 centre, Vector3 size, float threshold = 0);
    // The collider path holding the point nearest to the position (world x and y).
    static std::optional<std::vector<Vector2>> GetNearestPaths(Vector2 position, const PolygonCollider2D* collider);
    static std::optional<std::vector<Vector2>> GetNearestPaths(Vector2 position, const PolygonCollider2D* collider, Vector2& nearestPoint);
    static std::vector<Vector3> ExchangeSmoothCurve(const std::vector<Vector3>& points, float smoothness);

    // ---- bit flags (positions count from 1; shifts modulo 32) ----------------------------------------
    static bool BitCheck(int state, int pos);
    static int BitAdd(int state, int pos);
    static int BitDel(int state, int pos);
    static bool IsEnumValueInMask(int maskValue, int checkEnum);
    static bool IsValueInMask(int maskValue, int checkValue);

    // ---- random ----------------------------------------------------------------------------------
    // Seed 0 means DefaultSeed(); a new generator per call, so one seed gives one value.
    static int RandomRange(int min, int max, int seed = 0);
    static float RandomRange(float min, float max, int seed = 0);
    // The local clock's ticks (100 ns since the year 1), upper and lower 32 bits ORed.
    static int DefaultSeed();
    template <class T>
    static T GetRandomValueFromList(const std::vector<T>* list, int seed = 0) {
        if (!list || list->empty()) return T{};
        int count = static_cast<int>(list->size());
        int index = seed != 0 ? RandomRange(0, count, seed) : Random::Shared().Range(0, count);
        return (*list)[static_cast<size_t>(index)];
    }
    // Elements of another type than T throw std::bad_any_cast.
    template <class T>
    static T GetRandomValueFromIList(const std::vector<std::any>* list, int seed = 0) {
        if (!list || list->empty()) return T{};
        const std::any& element = GetRandomValueFromList(list, seed);
        return element.has_value() ? std::any_cast<T>(element) : T{};
    }
    // Up to `count` distinct elements, drawn from the shared generator.
    template <class T>
    static std::vector<T> GetRandomValuesFromList(const std::vector<T>& list, int count) {
        std::vector<T> pool = list, chosen;
        while (!pool.empty() && static_cast<int>(chosen.size()) < count) {
            size_t index = static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(pool.size())));
            chosen.push_back(pool[index]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return chosen;
    }
    template <class T>
    static T GetValueFromArray(const std::vector<T>& list, int index) {
        if (index < 0 || index > static_cast<int>(list.size()) - 1) return T{};
        return list[static_cast<size_t>(index)];
    }

    // ---- paging (pages count from 0) ----------------------------------------------------------------
    template <class T>
    static int GetListPageCount(const std::vector<T>* list, int coungPerPage) {
        if (!list) return 1;
        return PageCount(static_cast<int>(list->size()), coungPerPage);
    }
    template <class T>
    static std::vector<T> GetListFromPage(const std::vector<T>& list, int page, int countPerPage) {
        auto [start, end] = PageRange(static_cast<int>(list.size()), page, countPerPage);
        return std::vector<T>(list.begin() + start, list.begin() + end);
    }
    static int PageCount(int count, int perPage);
    // [start, end) of a page; empty at or past the page count.
    static std::pair<int, int> PageRange(int count, int page, int perPage);

    // ---- time ------------------------------------------------------------------------------------
    // Seconds from 1970-01-01 00:00 to the local date and time, as calendar values (no zone).
    static double GetTimeStamp();
    static double GetTimeStamp(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
    static void SecondsToTime(float seconds, int& hours, int& minutes) { SecondsToTime(seconds, false, hours, minutes); }
    static void SecondsToTime(float seconds, bool ceilMinus, int& hours, int& minutes);
    static void SecondsToTime(float seconds, int& hours, int& minutes, float& secondsPart);
    // The local clock as seconds since 1970 in calendar values; tests replace it.
    static inline std::function<double()> Internal_LocalClock;

    class TimeTool {
    public:
        static void BeginCountTime(std::string_view message);
        // Logs "<message> <seconds, 0.000>s" and restarts the stopwatch.
        static void EndCountTime(std::string_view message);
        static double GetTimeStamp() { return KeshTool::GetTimeStamp(); }
        static inline double start = 0;
    };

    // ---- text ------------------------------------------------------------------------------------
    static std::string FillZero(int num, int zeroNum);
    static std::string GetFuncName(const Reflectable* obj, std::string_view method);
    static std::string RemoveRichTags(std::string_view textWithTag);
    static std::string GetCurrentStack();

    // ---- fields, application and system ------------------------------------------------------------
    // Copies every registered field of `fromData`'s type into the same-named field of `data`.
    static void CopyFields(Reflectable& data, const Reflectable& fromData);
    static void Quit();
    static void OpenURL(const std::string& url);
    static void CopyToClipboard(std::string_view content);
    static void RevealInFinder(std::string_view) {}
    // Starts the program with the argument words (split as a shell would, but run without one), in
    // `workingDirectory` when given; false when it cannot start.
    static bool ProcessCommand(const std::string& command, const std::string& argument, bool isWaitForExit = true) {
        return ProcessCommand(command, argument, "", isWaitForExit);
    }
    static bool ProcessCommand(const std::string& command, const std::string& argument, const std::string& workingDirectory,
                               bool waitForExit);
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::KeshDirection, "none", "left", "right", "up", "down")
