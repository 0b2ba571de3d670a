/*
 * Gives one-call access to a single axis of a Transform. The setters pass a matching pair of
 * Transform member functions and an axis index to the private Set, which does the work for them
 * all. Getters exist for position and local position only and read the component directly. Nothing
 * is stored here and no pointer is checked, so the transform must not be null. Changing two axes
 * costs two full round trips.
 */
#pragma once
// TransformExtension: read or write one component of a transform's position, local position,
// Euler angles or local scale. A setter reads all three, replaces one and writes all three back;
// angles are degrees as the engine reads them (0 to below 360).

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace kesh {

class TransformExtension {
public:
    static void SetX(Transform* t, float value) { Set(t, &Transform::position, &Transform::SetPosition, 0, value); }
    static void SetY(Transform* t, float value) { Set(t, &Transform::position, &Transform::SetPosition, 1, value); }
    static void SetZ(Transform* t, float value) { Set(t, &Transform::position, &Transform::SetPosition, 2, value); }
    static float GetX(const Transform* t) { return t->position().x; }
    static float GetY(const Transform* t) { return t->position().y; }
    static float GetZ(const Transform* t) { return t->position().z; }

    static void SetLocalX(Transform* t, float value) { Set(t, &Transform::localPosition, &Transform::SetLocalPosition, 0, value); }
    static void SetLocalY(Transform* t, float value) { Set(t, &Transform::localPosition, &Transform::SetLocalPosition, 1, value); }
    static void SetLocalZ(Transform* t, float value) { Set(t, &Transform::localPosition, &Transform::SetLocalPosition, 2, value); }
    static float GetLocalX(const Transform* t) { return t->localPosition().x; }
    static float GetLocalY(const Transform* t) { return t->localPosition().y; }
    static float GetLocalZ(const Transform* t) { return t->localPosition().z; }

    static void SetAngleX(Transform* t, float degrees) { Set(t, &Transform::eulerAngles, &Transform::SetEulerAngles, 0, degrees); }
    static void SetAngleY(Transform* t, float degrees) { Set(t, &Transform::eulerAngles, &Transform::SetEulerAngles, 1, degrees); }
    static void SetAngleZ(Transform* t, float degrees) { Set(t, &Transform::eulerAngles, &Transform::SetEulerAngles, 2, degrees); }
    static void SetLocalAngleX(Transform* t, float degrees) {
        Set(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, 0, degrees);
    }
    static void SetLocalAngleY(Transform* t, float degrees) {
        Set(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, 1, degrees);
    }
    static void SetLocalAngleZ(Transform* t, float degrees) {
        Set(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, 2, degrees);
    }

    static void SetLocalScaleX(Transform* t, float value) { Set(t, &Transform::localScale, &Transform::SetLocalScale, 0, value); }
    static void SetLocalScaleY(Transform* t, float value) { Set(t, &Transform::localScale, &Transform::SetLocalScale, 1, value); }
    static void SetLocalScaleZ(Transform* t, float value) { Set(t, &Transform::localScale, &Transform::SetLocalScale, 2, value); }

private:
    // The member pointer types are deduced, so a Transform function passed here must not be
    // overloaded, or the call will not compile.
    template <class Getter, class Setter>
    static void Set(Transform* t, Getter get, Setter set, int axis, float value) {
        // v is a local copy, so the transform changes only when the setter is called. Axis 0 is x,
        // 1 is y and any other value is z: SetY with 5 on (1, 2, 3) writes (1, 5, 3).
        Vector3 v = (t->*get)();
        (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
        (t->*set)(v);
    }
};

}  // namespace kesh
