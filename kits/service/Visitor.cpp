/*
 * Keeps one run's service modules and flow manager in RunState and hands them out through static
 * calls. The module getters go through modules(), which builds the whole set on the first call and
 * reuses it later. Flow() also makes a default manager when none is held, whereas HasFlow() looks
 * without creating anything.
 */
#include "kits/service/Visitor.h"

#include "engine/core/RunState.h"
#include "kits/service/ServiceModules.h"
#include "kits/service/TrackingPointModule.h"
#include "kits/service/UserModule.h"

namespace kesh {

struct Visitor::Modules {
    std::unique_ptr<TrackingPointModule> trackingPoint = BaseModule::Create<TrackingPointModule>();
    std::unique_ptr<UserModule> user = BaseModule::Create<UserModule>();
    std::unique_ptr<CaptchaModule> captchaModule = BaseModule::Create<CaptchaModule>();
    std::unique_ptr<EMailModule> email = BaseModule::Create<EMailModule>();
    std::unique_ptr<NoticeModule> notice = BaseModule::Create<NoticeModule>();
    std::unique_ptr<SensitiveModule> sensitive = BaseModule::Create<SensitiveModule>();
};

// Members are destroyed in reverse order, so flow must stay below held for the manager to go
// before the modules.
struct Visitor::RunData {
    std::unique_ptr<Modules> held;
    std::shared_ptr<IFlowManager> flow;
};

Visitor::RunData& Visitor::Run() { return RunState::Get<RunData>(); }

// Part of the library's registration.
void RegisterVisitorRun() { RunState::Register<Visitor::RunData>(); }

Visitor::Modules& Visitor::modules() {
    RunData& run = Run();
    if (!run.held) run.held = std::make_unique<Modules>();
    return *run.held;
}

TrackingPointModule& Visitor::trackingPoint() { return *modules().trackingPoint; }
UserModule& Visitor::user() { return *modules().user; }
CaptchaModule& Visitor::captchaModule() { return *modules().captchaModule; }
EMailModule& Visitor::email() { return *modules().email; }
NoticeModule& Visitor::notice() { return *modules().notice; }
SensitiveModule& Visitor::sensitive() { return *modules().sensitive; }

bool Visitor::HasFlow() { return static_cast<bool>(Run().flow); }

IFlowManager& Visitor::Flow() {
    // The modules exist before a default manager is made, even if Flow() is the run's first use of
    // the facade.
    modules();
    RunData& run = Run();
    if (!run.flow) run.flow = std::make_shared<FlowManager>();
    return *run.flow;
}

void Visitor::Flow(std::shared_ptr<IFlowManager> manager) {
    // Kept alive across its own ShutDown, which a flow hook may have started the change from.
    if (auto old = Run().flow) old->ShutDown();
    // The swap follows the shutdown, so code that calls Flow() during ShutDown still gets the old
    // manager.
    Run().flow = std::move(manager);
}

}  // namespace kesh
