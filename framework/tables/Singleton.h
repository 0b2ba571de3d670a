#pragma once
// Singleton: the base of plain manager objects, created on first use of Instance and kept for
// the rest of the engine run (each run starts without one).

#include <memory>

#include "engine/core/RunState.h"

namespace kesh {

template <class T>
class Singleton {
public:
    static T& Instance() {
        RunData& run = Run();
        if (!run.instance) run.instance.reset(new T());
        return *run.instance;
    }
    static bool HasInstance() { return Run().instance != nullptr; }

    // The run's instance of T, made on first use.
    struct RunData {
        std::unique_ptr<T> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace kesh
