#pragma once
// Forward declarations of the object model, for headers that only name its classes. A file that
// calls into game objects or transforms includes GameObject.h, which brings all three.

namespace kesh {

class TypeInfo;
class Object;
template <class T>
class Ptr;
class Component;
class Behaviour;
class MonoBehaviour;
class GameObject;
class Transform;
class RectTransform;
class Scene;
class Routine;
class RoutineHandle;
struct EngineAccess;

}  // namespace kesh
