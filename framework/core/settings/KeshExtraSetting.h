#pragma once
// KeshExtraSetting: a part of the framework's settings assets (KeshSetting, KeshUISetting), read once by name from the resource folder.

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"

namespace kesh {

// Base of the sub-settings records kept inside KeshSetting.
class KeshExtraSetting : public Record {
    KESH_OBJECT(KeshExtraSetting, Record)
public:
    virtual void OnInitHandle() {}
    void Internal_Init() { OnInitHandle(); }
};

}  // namespace kesh
