#include "kits/service/Visitor.h"

#include "framework/core/app/FrameworkRun.h"
#include "kits/service/TrackingPointModule.h"

namespace kesh {

// The account, blocked-word, mail, notice and captcha modules join here as they are built.
struct Visitor::Modules {
    std::unique_ptr<TrackingPointModule> trackingPoint = BaseModule::Create<TrackingPointModule>();
};

std::unique_ptr<Visitor::Modules> Visitor::held;

Visitor::Modules& Visitor::modules() {
    if (!held) held = std::make_unique<Modules>();
    return *held;
}

TrackingPointModule& Visitor::trackingPoint() { return *modules().trackingPoint; }

IFlowManager& Visitor::Flow() {
    modules();
    if (!flow) flow = std::make_shared<FlowManager>();
    return *flow;
}

void Visitor::Flow(std::shared_ptr<IFlowManager> manager) {
    // Kept alive across its own ShutDown, which a flow hook may have started the change from.
    if (auto old = flow) old->ShutDown();
    flow = std::move(manager);
}

void Visitor::Internal_Reset() {
    flow.reset();
    held.reset();
}

// Part of the library's registration.
void RegisterVisitorRun() {
    FrameworkRun::OnEngineStop([] { Visitor::Internal_Reset(); });
}

}  // namespace kesh
