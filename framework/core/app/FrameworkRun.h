#pragma once
// FrameworkRun: framework state that lasts one engine run. Static flags of the framework (the
// frame hub's destroyed flag, the quit flags of component singletons) register a reset here and
// start clean at every engine start; the event buses are emptied once every object is gone.

#include <functional>

namespace kesh {

class FrameworkRun {
public:
    // Runs `reset` at every engine start from now on.
    static void OnEngineStart(std::function<void()> reset);
    // Runs `cleanup` after every object of a run has been destroyed.
    static void OnEngineStop(std::function<void()> cleanup);
};

}  // namespace kesh
