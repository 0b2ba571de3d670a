#pragma once
// KeshModule: a first-scene component that the framework's root object initialises last, in its
// list order, through Init. Until that root exists, whoever owns the modules calls Init.

#include "framework/core/BaseObject.h"

namespace kesh {

class KeshModule : public BaseObject {
    KESH_OBJECT(KeshModule, BaseObject)
public:
    void Init() { OnInitHandle(); }

protected:
    virtual void OnInitHandle() {}
};

}  // namespace kesh
