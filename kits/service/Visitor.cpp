#include "kits/service/Visitor.h"

#include "framework/core/app/FrameworkRun.h"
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

std::unique_ptr<Visitor::Modules> Visitor::held;

Visitor::Modules& Visitor::modules() {
    if (!held) held = std::make_unique<Modules>();
    return *held;
}

TrackingPointModule& Visitor::trackingPoint() { return *modules().trackingPoint; }
UserModule& Visitor::user() { return *modules().user; }
CaptchaModule& Visitor::captchaModule() { return *modules().captchaModule; }
EMailModule& Visitor::email() { return *modules().email; }
NoticeModule& Visitor::notice() { return *modules().notice; }
SensitiveModule& Visitor::sensitive() { return *modules().sensitive; }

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
