#pragma once
// Singleton: the base of plain manager objects, created on first use of Instance and kept for
// the rest of the program.

namespace kesh {

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!_instance) _instance = new T();
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }

    // Tests only: forgets the instance so the next Instance makes a fresh one.
    static void Internal_Reset() {
        delete _instance;
        _instance = nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    // Never destroyed at exit: managers outlive every other static, whatever the exit order.
    static inline T* _instance = nullptr;
};

}  // namespace kesh
