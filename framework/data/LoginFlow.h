#pragma once
// LoginFlow: the static holder of the one current login flow.

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"
#include "framework/data/BaseLoginFlow.h"

namespace Keshgame {

class LoginFlow {
public:
    static BaseLoginFlow* CurrentLoginFlow() { return _loginFlow().get(); }
    // The current flow, else a new default flow made current.
    static BaseLoginFlow* CreateLoginFlow();
    // The current flow when it is a T (null and an error when it is another type), else a new T.
    template <class T>
    static T* CreateCustomLoginFlow() {
        if (_loginFlow()) {
            if (auto* flow = dynamic_cast<T*>(_loginFlow().get())) return flow;
            kesh::Debug::LogError("the current login flow is not a " + std::string(kesh::TypeNameOf<T>()));
            return nullptr;
        }
        auto flow = std::make_shared<T>();
        T* raw = flow.get();
        InitLoginFlow(std::move(flow));
        return raw;
    }
    // Initialises a new flow with the save-slot switch; in every case it becomes current.
    static void InitLoginFlow(std::shared_ptr<BaseLoginFlow> flow);
    static void Clean();

private:
    static std::shared_ptr<BaseLoginFlow>& _loginFlow() { return Run()._loginFlow; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        std::shared_ptr<BaseLoginFlow> _loginFlow;
    };
    static RunData& Run() { return kesh::RunState::Get<RunData>(); }
};

}  // namespace Keshgame
