#include "kits/service/Visitor.h"

#include "framework/core/app/FrameworkRun.h"

namespace kesh {

IFlowManager& Visitor::Flow() {
    if (!flow) flow = std::make_shared<FlowManager>();
    return *flow;
}

void Visitor::Flow(std::shared_ptr<IFlowManager> manager) {
    // Kept alive across its own ShutDown, which a flow hook may have started the change from.
    if (auto old = flow) old->ShutDown();
    flow = std::move(manager);
}

void Visitor::Internal_Reset() { flow.reset(); }

// Part of the library's registration.
void RegisterVisitorRun() {
    FrameworkRun::OnEngineStop([] { Visitor::Internal_Reset(); });
}

}  // namespace kesh
