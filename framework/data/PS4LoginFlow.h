#pragma once
// Console login flows: stand-ins that platform builds replace; they report success at once
// without opening any store.

#include "framework/data/DefaultLoginFlow.h"

namespace Keshgame {

class PS4LoginFlow : public DefaultLoginFlow {
protected:
    void OnLoginHandle() override { LoginSuccessHandle(); }
};

class XBoxLoginFlow : public BaseLoginFlow {
protected:
    void OnLoginHandle() override { LoginSuccessHandle(); }
};

}  // namespace Keshgame
