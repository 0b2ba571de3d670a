#pragma once
// Visitor: the service kit's facade. It holds the game's flow manager (every change of game flow
// goes through Flow()) and the kit's modules, each created once, on first use, for the run.

#include <memory>

#include "kits/service/Flow.h"

namespace kesh {

class Visitor {
public:
    Visitor() = delete;

    // The held manager; a default FlowManager is made when none is held.
    static IFlowManager& Flow();
    // Shuts the held manager down (when there is one), then holds `manager`; none makes the next
    // read create a fresh default manager.
    static void Flow(std::shared_ptr<IFlowManager> manager);
    static bool HasFlow() { return static_cast<bool>(flow); }

    // End of an engine run: forgets the manager without calling its hooks (the run's objects are
    // gone), so the next run starts with a fresh one.
    static void Internal_Reset();

private:
    static inline std::shared_ptr<IFlowManager> flow;
};

}  // namespace kesh
