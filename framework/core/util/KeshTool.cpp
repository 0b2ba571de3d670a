// KeshTool's operations on scene objects: activation, hierarchy, layers, bounds, picking,
// conversions and cameras.

#include "framework/core/util/KeshTool.h"

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Engine.h"

namespace kesh {

// ---- activation -----------------------------------------------------------------------------------

void KeshTool::Activate(Transform* transform, bool compatibilityMode) {
    // A null transform is ignored, so callers need no check of their own.
    if (!transform) return;
    transform->gameObject()->SetActive(true);
    if (!compatibilityMode) return;
    // The loops run over a copy, so a child list that changes while objects are being switched
    // does not disturb them.
    std::vector<Ptr<Transform>> children(transform->Children().begin(), transform->Children().end());
    // One child that is already on ends the work: with A off and B on, both stay as they are. With
    // A and B both off, both are switched on below, and the same rule is then applied to their own
    // children.
    for (auto& child : children)
        if (child && child->gameObject()->activeSelf()) return;
    for (auto& child : children)
        if (child) Activate(child.get(), true);
}

// Calls SetActive on this object alone; no child is visited, unlike the compatibility path of
// Activate.
void KeshTool::Deactivate(Transform* transform) {
    if (transform) transform->gameObject()->SetActive(false);
}

// The compatibility rule matters only when switching on; switching off ignores the flag. It
// defaults to true here but to false in Activate, so the two calls can differ for a branch whose
// children are all off.
void KeshTool::SetActive(GameObject* object, bool state, bool compatibilityMode) {
    if (!object) return;
    if (state)
        Activate(object->transform(), compatibilityMode);
    else
        Deactivate(object->transform());
}

void KeshTool::SetActiveSelf(GameObject* object, bool state) {
    if (object) object->SetActive(state);
}

// Works on a copied child list for the same reason as Activate, and passes false so that
// grandchildren keep their own state.
void KeshTool::SetActiveChildren(GameObject* object, bool state) {
    if (!object) return;
    std::vector<Ptr<Transform>> children(object->transform()->Children().begin(), object->transform()->Children().end());
    for (auto& child : children) {
        if (!child) continue;
        if (state)
            Activate(child.get(), false);
        else
            Deactivate(child.get());
    }
}

// The tests run left to right: the pointer and IsAlive come before the other members are read. The
// behaviour must be enabled and its object active along with its ancestors, not just active by its
// own flag.
bool KeshTool::IsActive(const Behaviour* behaviour) {
    return behaviour && behaviour->IsAlive() && behaviour->enabled() && behaviour->gameObject()->activeInHierarchy();
}

bool KeshTool::IsActive(const GameObject* object) { return object && object->IsAlive() && object->activeInHierarchy(); }

// ---- hierarchy and objects --------------------------------------------------------------------------

bool KeshTool::IsChild(const Transform* parent, const Transform* child) {
    // The walk starts at the child itself and climbs through the parents, so its cost is the depth
    // of the child and a null on either side gives false.
    if (!parent || !child) return false;
    for (const Transform* t = child; t; t = t->parent())
        if (t == parent) return true;
    return false;
}

bool KeshTool::IsChild(const GameObject* parent, const GameObject* child) {
    if (!parent || !child) return false;
    return IsChild(parent->transform(), child->transform());
}

// The copy's local placement is written after copying, so it matches the template whatever
// placement Copy left under the new parent. A null template or a failed copy gives null.
GameObject* KeshTool::Instance(GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    GameObject* copy = ContentReader::Copy(*original, parent, false);
    if (copy) ResetTransform(copy->transform(), original->transform());
    return copy;
}

void KeshTool::ResetTransform(Transform* current, const Transform* other) {
    if (!current || !other) return;
    current->SetLocalPosition(other->localPosition());
    current->SetLocalRotation(other->localRotation());
    current->SetLocalScale(other->localScale());
    // Plain transforms stop after position, rotation and scale; the rectangle values are copied
    // only when both sides are RectTransforms. Size is assigned last, so the source's sizeDelta is
    // what remains whatever the offset setters did to it.
    auto* currentRect = dynamic_cast<RectTransform*>(current);
    auto* otherRect = dynamic_cast<const RectTransform*>(other);
    if (!currentRect || !otherRect) return;
    currentRect->SetOffsetMin(otherRect->offsetMin());
    currentRect->SetOffsetMax(otherRect->offsetMax());
    currentRect->sizeDelta = otherRect->sizeDelta;
}

void KeshTool::ResetRectTransformOffset(Transform* transform) {
    // The cast yields null for a null pointer as well as for a plain transform, so one test covers
    // both.
    auto* rect = dynamic_cast<RectTransform*>(transform);
    if (!rect) return;
    rect->SetOffsetMax({0, 0});
    rect->SetOffsetMin({0, 0});
}

void KeshTool::CleanChildren(Transform* transform) {
    Ptr<Transform> alive(transform);
    // Each child is detached before it is destroyed because DestroyObject may defer the
    // destruction to the end of the frame. Without the detach, childCount would not fall and this
    // loop would not end. The transform itself is tested again on each pass.
    while (alive && alive->childCount() > 0) {
        Transform* child = alive->GetChild(0);
        child->SetParent(nullptr);
        DestroyObject(child->gameObject());
    }
}

void KeshTool::DestroyObject(Object* object) {
    if (!object) return;
    if (Engine::IsInitialised())
        Destroy(object);
    else
        DestroyImmediate(object);
}

std::string KeshTool::GetHierarchy(const GameObject* object) {
    if (!object) return "";
    std::string path = object->name;
    // Each ancestor's name is put in front of the path: "Leaf", then "Child\Leaf", then
    // "Root\Child\Leaf".
    for (const Transform* t = object->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "\\" + path;
    return path;
}

void KeshTool::SetColliderTrigger(GameObject* object, bool trigger, bool includeChildren) {
    if (!object) return;
    // Without includeChildren, only the one collider that GetComponent returns is changed, even
    // when the object carries several. The wider search passes false and so leaves out colliders
    // on inactive objects.
    if (auto* first = object->GetComponent<Collider2D>()) first->isTrigger = trigger;
    if (!includeChildren) return;
    for (Collider2D* c : object->GetComponentsInChildren<Collider2D>(false)) c->isTrigger = trigger;
}

void KeshTool::NativeSendMessage(std::string_view objectName, std::string_view handlerName, const MethodArg& parameter) {
    if (GameObject* target = GameObject::Find(objectName)) target->SendMessage(handlerName, parameter);
}

// ---- layer masks ------------------------------------------------------------------------------------

bool KeshTool::IsInLayerMask(const GameObject* object, std::string_view layerName) {
    return object && IsInLayerMask(object->layer, layerName);
}

bool KeshTool::IsInLayerMask(int objLayer, std::string_view layerName) {
    int layer = LayerMask::NameToLayer(layerName);
    // A negative layer from the lookup never matches, not even an objLayer with the same negative
    // value.
    return layer >= 0 && layer == objLayer;
}

bool KeshTool::IsInLayerMask(int objLayer, int mask) {
    // The unsigned shift, reduced to 0..31, stays defined for every layer number. Mask 40 has bits
    // 3 and 5 set: layer 3 gives 40 & 8 = 8 and so true, layer 4 gives 40 & 16 = 0 and so false.
    // Layer 35 tests the same bit as layer 3.
    return (static_cast<uint32_t>(mask) & (1u << (static_cast<uint32_t>(objLayer) & 31u))) != 0;
}

bool KeshTool::IsInLayerMask(const GameObject* object, int mask) { return object && IsInLayerMask(object->layer, mask); }

// Adding layer 0 to mask 8 gives 9; a layer already in the mask changes nothing.
int KeshTool::AddToLayerMask(int mask, int layer) {
    return static_cast<int>(static_cast<uint32_t>(mask) | (1u << (static_cast<uint32_t>(layer) & 31u)));
}

// Removing layer 3 from mask 9 gives 9 & ~8 = 1; a layer not in the mask changes nothing.
int KeshTool::RemoveFromLayerMask(int mask, int layer) {
    return static_cast<int>(static_cast<uint32_t>(mask) & ~(1u << (static_cast<uint32_t>(layer) & 31u)));
}

// ---- bounds -----------------------------------------------------------------------------------------

namespace {

// Element 0's box (the zero box when it is missing), grown by every later element that exists.
template <class T>
Bounds Encapsulated(const std::vector<T*>* items) {
    if (!items || items->empty()) return Bounds{};
    // The first element seeds the box because growing from the zero box would pull the origin in:
    // boxes spanning 5..6 and 8..9 on x give 5..9, not 0..9.
    Bounds box = (*items)[0] ? (*items)[0]->bounds() : Bounds{};
    for (size_t i = 1; i < items->size(); ++i)
        if ((*items)[i]) box.Encapsulate((*items)[i]->bounds());
    return box;
}

}  // namespace

Bounds KeshTool::GetRendersBounds(const std::vector<Renderer*>* renderers) { return Encapsulated(renderers); }

Bounds KeshTool::GetCollider2DBounds(const std::vector<Collider2D*>* colliders) { return Encapsulated(colliders); }

Bounds KeshTool::CombineBounds(const std::vector<Bounds>* bounds) {
    if (!bounds || bounds->empty()) return Bounds{};
    Bounds box = (*bounds)[0];
    for (size_t i = 1; i < bounds->size(); ++i) box.Encapsulate((*bounds)[i]);
    return box;
}

Bounds KeshTool::GetRendersBounds(const Transform* parent, bool includeInactive) {
    if (!parent) return Bounds{};
    auto renderers = parent->gameObject()->GetComponentsInChildren<Renderer>(includeInactive);
    auto colliders = parent->gameObject()->GetComponentsInChildren<Collider2D>(includeInactive);
    std::vector<Bounds> found;
    // A group is added only when it has members, since an empty one would yield the zero box and
    // stretch the combined result to the origin. When neither group has members, CombineBounds
    // returns the zero box.
    if (!renderers.empty()) found.push_back(GetRendersBounds(&renderers));
    if (!colliders.empty()) found.push_back(GetCollider2DBounds(&colliders));
    return CombineBounds(&found);
}

// ---- picking ----------------------------------------------------------------------------------------

namespace {

// The ray through a screen point at depth 0, from the camera's near side along its view.
Ray CameraRay(const Camera& camera, Vector2 screenPoint) {
    Ray ray;
    Vector3 onCamera = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // The direction is the camera's forward axis rather than a line through the screen point, so
    // rays from one camera pose are parallel, as in an orthographic view. It is normalised so that
    // nearClipPlane counts as a distance: a camera at z = -10 looking along +z with a near plane
    // of 0.3 starts the ray at z = -9.7.
    ray.direction = camera.transform()->forward().Normalized();
    ray.origin = onCamera + ray.direction * camera.nearClipPlane;
    return ray;
}

}  // namespace

// Mask -1 has all 32 bits set, so no layer is filtered out. Without a main camera the overload
// below returns null.
GameObject* KeshTool::PickObject(Vector2 screenPoint) { return PickObject(screenPoint, Camera::main(), -1); }

GameObject* KeshTool::PickObject(Vector2 screenPoint, const Camera* camera, int laymask) {
    if (!camera) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(CameraRay(*camera, screenPoint), hit, Physics::Infinity, laymask) || !hit.collider)
        return nullptr;
    return hit.collider->gameObject();
}

std::vector<GameObject*> KeshTool::PickObjects(Vector2 screenPoint) { return PickObjects(screenPoint, Camera::main(), -1); }

// Hits keep the order RaycastAll delivers, and nothing removes duplicates, so an object with
// several colliders can appear more than once.
std::vector<GameObject*> KeshTool::PickObjects(Vector2 screenPoint, const Camera* camera, int laymask) {
    std::vector<GameObject*> objects;
    if (!camera) return objects;
    for (const RaycastHit& hit : Physics::RaycastAll(CameraRay(*camera, screenPoint), Physics::Infinity, laymask))
        if (hit.collider) objects.push_back(hit.collider->gameObject());
    return objects;
}

GameObject* KeshTool::PickObject2D(Vector2 screenPoint) { return PickObject2D(screenPoint, Camera::main(), -1); }

GameObject* KeshTool::PickObject2D(Vector2 screenPoint, const Camera* camera, int laymask) {
    if (!camera) return nullptr;
    Ray ray = CameraRay(*camera, screenPoint);
    RaycastHit2D hit = Physics2D::Raycast(ray.origin, ray.direction, Physics2D::Infinity, laymask);
    return hit.collider ? hit.collider->gameObject() : nullptr;
}

std::vector<GameObject*> KeshTool::PickObjects2D(Vector2 screenPoint) { return PickObjects2D(screenPoint, Camera::main(), -1); }

std::vector<GameObject*> KeshTool::PickObjects2D(Vector2 screenPoint, const Camera* camera, int laymask) {
    std::vector<GameObject*> objects;
    if (!camera) return objects;
    Ray ray = CameraRay(*camera, screenPoint);
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(ray.origin, ray.direction, Physics2D::Infinity, laymask))
        if (hit.collider) objects.push_back(hit.collider->gameObject());
    return objects;
}

GameObject* KeshTool::PickObjectUI(Vector2 screenPoint) {
    EventSystem* system = EventSystem::current();
    if (!system) return nullptr;
    PointerEventData data(system);
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    system->RaycastAll(data, results);
    // Takes the first result, relying on RaycastAll to put the topmost element in front.
    return results.empty() ? nullptr : results.front().gameObject.get();
}

namespace {

// An empty name means every layer (-1); otherwise the mask holds the single bit of the named
// layer, so layer 5 gives 32.
int FingerMask(std::string_view layerName) {
    if (layerName.empty()) return -1;
    return static_cast<int>(1u << (static_cast<uint32_t>(LayerMask::NameToLayer(layerName)) & 31u));
}

}  // namespace

GameObject* KeshTool::GetPickByFinger(Vector2 fingerPoint, std::string_view layerName) {
    return GetPickByFinger(fingerPoint, FingerMask(layerName));
}

GameObject* KeshTool::GetPickByFinger(Vector2 fingerPoint, int mask) {
    // The 3D scene is searched only when no 2D collider was hit, so a 2D object wins even over a
    // nearer 3D one.
    if (GameObject* picked = PickObject2D(fingerPoint, Camera::main(), mask)) return picked;
    return PickObject(fingerPoint, Camera::main(), mask);
}

std::vector<GameObject*> KeshTool::GetPicksByFinger(Vector2 fingerPoint, std::string_view layerName) {
    return GetPicksByFinger(fingerPoint, FingerMask(layerName));
}

std::vector<GameObject*> KeshTool::GetPicksByFinger(Vector2 fingerPoint, int mask) {
    std::vector<GameObject*> objects = PickObjects2D(fingerPoint, Camera::main(), mask);
    for (GameObject* o : PickObjects(fingerPoint, Camera::main(), mask)) objects.push_back(o);
    return objects;
}

// ---- conversions ------------------------------------------------------------------------------------

Vector3 KeshTool::ScreenToWorldPos(Vector2 screenPoint) { return ScreenToWorldPos(screenPoint, Camera::main()); }

Vector3 KeshTool::ScreenToWorldPos(Vector2 screenPoint, const Camera* camera) {
    if (!camera) return Vector3{};
    Ray ray = CameraRay(*camera, screenPoint);
    // A view parallel to the plane z = 0 has no single crossing, and the division below would be
    // by zero; the ray's origin flattened onto the plane is returned instead.
    if (ray.direction.z == 0) return Vector3{ray.origin.x, ray.origin.y, 0};
    // Solves origin.z + t * direction.z = 0 for t. With an origin at z = -9.7 and a direction of
    // (0, 0, 1), t is 9.7 and the result lies at z = 0.
    return ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
}

Vector3 KeshTool::UGUIToWorldPosition(Vector3 position) { return ScreenToWorldPos({position.x, position.y}, Camera::main()); }

Vector3 KeshTool::WorldToScreenPos(Vector3 worldPoint) { return WorldToScreenPos(worldPoint, Camera::main()); }

Vector3 KeshTool::WorldToScreenPos(Vector3 worldPoint, const Camera* camera) {
    // A missing camera is logged here, whereas ScreenToWorldPos returns the zero vector silently.
    // The overloads that use the main camera come through this test too.
    if (!camera) {
        Debug::LogError("Camera can not be null");
        return Vector3{};
    }
    return camera->WorldToScreenPoint(worldPoint);
}

Vector3 KeshTool::WorldToUGUIPosition(Vector3 worldPoint) { return WorldToScreenPos(worldPoint, Camera::main()); }

Vector2 KeshTool::PositionToCanvansPosition(Vector3 position) {
    GameObject* canvas = GameObject::Find("Canvas");
    auto* rect = canvas ? dynamic_cast<RectTransform*>(canvas->transform()) : nullptr;
    if (!rect) return Vector2{};
    Rect size = rect->rect();
    // Scales each axis by its share of the screen, with no pivot or anchor offset applied. On a
    // 1920 x 1080 screen with a 960 x 540 canvas, (480, 270) becomes (240, 135).
    return {position.x / static_cast<float>(Screen::width()) * size.width,
            position.y / static_cast<float>(Screen::height()) * size.height};
}

// ---- cameras and screenshots ------------------------------------------------------------------------

Camera* KeshTool::FindCameraForLayer(int layer) {
    Camera* main = Camera::main();
    // The main camera is preferred whenever it sees the layer, wherever it stands in the list;
    // after it, the first enabled camera that sees the layer is taken.
    if (main && main->SeesLayer(layer)) return main;
    for (Camera* camera : Camera::allCameras())
        if (camera && camera->enabled() && camera->SeesLayer(layer)) return camera;
    return nullptr;
}

Vector2 KeshTool::GetCameraSizeInPixel(const Camera* camera) {
    return camera ? GetCameraSizeInPixel(camera->orthographicSize) : Vector2{};
}

Vector2 KeshTool::GetCameraSizeInPixel(float orthographicSize) {
    // The casts keep the fraction: 1920 / 1080 as integers would be 1 instead of about 1.778. The
    // orthographic size is half the view's height, hence the factor 2 below: size 5 gives a height
    // of 2 * 5 * 100 = 1000 and a width of about 1778.
    float ratio = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    return {ratio * 2 * orthographicSize * 100, 2 * orthographicSize * 100};
}

std::unique_ptr<Texture2D> KeshTool::CaptureScreenshot(Rect rect) {
    // Fractions of the rectangle's width and height are cut off for the texture size. Apply must
    // follow ReadPixels so that it acts on the pixels just read, and the caller owns the returned
    // texture.
    auto texture = std::make_unique<Texture2D>(static_cast<int>(rect.width), static_cast<int>(rect.height));
    texture->ReadPixels(rect, 0, 0);
    texture->Apply();
    return texture;
}

}  // namespace kesh
