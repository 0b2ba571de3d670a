#pragma once
// Visitor: the service kit's facade. It holds the game's flow manager (every change of game flow
// goes through Flow()) and the kit's modules, each created once, on first use, for the run.

#include <memory>

#include "kits/service/Flow.h"

namespace kesh {

class TrackingPointModule;
class UserModule;
class CaptchaModule;
class EMailModule;
class NoticeModule;
class SensitiveModule;

class Visitor {
public:
    Visitor() = delete;

    // The held manager; a default FlowManager is made when none is held.
    static IFlowManager& Flow();
    // Shuts the held manager down (when there is one), then holds `manager`; none makes the next
    // read create a fresh default manager.
    static void Flow(std::shared_ptr<IFlowManager> manager);
    static bool HasFlow();

    // Play-tracking events.
    static TrackingPointModule& trackingPoint();
    // Accounts, logins and the login token.
    static UserModule& user();
    // SMS verification codes.
    static CaptchaModule& captchaModule();
    // In-game mail.
    static EMailModule& email();
    // Published notices.
    static NoticeModule& notice();
    // Blocked-word checks.
    static SensitiveModule& sensitive();

private:
    struct Modules;
    // The modules, made together the first time anything of the facade is used.
    static Modules& modules();

public:
    // One run's modules and flow manager; at the end of the run the manager goes without its
    // hooks being called (the run's objects are gone), then the modules.
    struct RunData;
    static RunData& Run();
};

}  // namespace kesh
