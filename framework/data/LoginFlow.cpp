/*
 * Creates, replaces and drops the current login flow, which lives in the per-run state.
 */
#include "framework/data/LoginFlow.h"

#include "framework/core/settings/KeshSetting.h"
#include "framework/data/DefaultLoginFlow.h"

namespace Keshgame {

BaseLoginFlow* LoginFlow::CreateLoginFlow() {
    if (_loginFlow()) return _loginFlow().get();
    InitLoginFlow(std::make_shared<DefaultLoginFlow>());
    return _loginFlow().get();
}

void LoginFlow::InitLoginFlow(std::shared_ptr<BaseLoginFlow> flow) {
    // A flow that is already initialised keeps its own switch; when no KeshSetting exists, a new
    // one starts with slots off.
    if (flow && !flow->IsInit()) {
        kesh::KeshSetting* setting = kesh::KeshSetting::Instance();
        flow->Init(setting && setting->isEnableSlot);
    }
    _loginFlow() = std::move(flow);
}

void LoginFlow::Clean() {
    if (!_loginFlow()) return;
    _loginFlow()->Destroy();
    _loginFlow().reset();
}

}  // namespace Keshgame
