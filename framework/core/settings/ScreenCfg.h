#pragma once
// ScreenCfg: a part of the framework's settings assets (KeshSetting, KeshUISetting), read once by name from the resource folder.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"

namespace kesh {

// The older screen entry keyed by the screen enumeration, kept here by its value name.
class ScreenCfg : public Record {
    KESH_OBJECT(ScreenCfg, Record)
public:
    std::string screenName = "None";
    std::string resourceName;
};

}  // namespace kesh
