#pragma once
// Lifecycle: the per-frame lists of enabled behaviours, the Start queue, object ownership and
// destruction (deferred to the end of the frame, or immediate).

#include <memory>

#include "engine/core/Object.h"

namespace kesh {

class GameObject;
class MonoBehaviour;

// Destroys an object (a game object with its children, a component, or an asset) at the end of
// the frame, or after `delay` seconds of game time.
void Destroy(Object* object, float delay = 0);
void DestroyImmediate(Object* object);

class Lifecycle {
public:
    // Called when a behaviour becomes enabled and active, and when it stops being so.
    static void Register(MonoBehaviour* behaviour);
    static void Unregister(MonoBehaviour* behaviour);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void ProcessDestroys();

    // Ownership of game objects and assets created at run time.
    static Object* Adopt(std::unique_ptr<Object> object);
    template <class T>
    static T* Adopt(std::unique_ptr<T> object) {
        T* raw = object.get();
        Adopt(std::unique_ptr<Object>(std::move(object)));
        return raw;
    }
    static size_t OwnedCount();
    static size_t EnabledUpdateCount();

    // Runs `fn` for every owned live game object (tests, --dump).
    static void DestroyAllNow();

private:
    friend struct EngineAccess;
    static void Internal_Free(Object* object);
};

}  // namespace kesh
