#pragma once
// RunState: state that lasts one engine run (managers, screen caches, flags of the game mode...).
// A library registers each of its state types once, from its registration function
// (RunState::Register<T>()); Engine::Init makes one object of every registered type, in
// registration order, and Engine::Shutdown drops them in reverse order once every object of the
// run is gone. RunState::Get<T>() reads the current object through a slot number fixed at
// registration: no lookup per call.
//
// Outside a run (before the first Init, between runs) Get makes a stand-alone set on first use;
// the next Init drops it, so a run always starts from fresh objects. A type read before it was
// registered is registered then, after the others.
//
// A slot is found by the type's name, so that the copies of a template that libraries make agree.
// Two different types of one name (two file-private `State`s) would share a slot: the second to
// register throws std::logic_error instead.

#include <string>
#include <typeinfo>
#include <vector>

namespace kesh {

class RunState {
public:
    template <class T>
    static void Register() {
        Slot<T>();
    }

    template <class T>
    static T& Get() {
        return *static_cast<T*>(Object(Slot<T>()));
    }

    // True while an engine run owns the current set.
    static bool InRun();
    // Names of the registered types, in making order.
    static std::vector<std::string> Names();

private:
    friend class Engine;
    using Make = void* (*)();
    using Drop = void (*)(void*);

    template <class T>
    struct Index {
        // The slot of T; -1 until first use. Its address tells T from another type of T's name.
        inline static int value = -1;
    };

    template <class T>
    static int Slot() {
        int& slot = Index<T>::value;
        if (slot < 0)
            slot = Add(typeid(T).name(), &slot, [] { return static_cast<void*>(new T()); },
                       [](void* p) { delete static_cast<T*>(p); });
        return slot;
    }

    static int Add(const char* typeName, const void* identity, Make make, Drop drop);
    static void* Object(int slot);

    // Called by Engine::Init and Engine::Shutdown.
    static void BeginRun();
    static void EndRun();
};

}  // namespace kesh
