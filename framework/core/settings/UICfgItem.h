#pragma once
// UICfgItem: a part of the framework's settings assets (KeshSetting, KeshUISetting), read once by name from the resource folder.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"

namespace kesh {

// A screen whose template name differs from its screen name.
class UICfgItem : public Record {
    KESH_OBJECT(UICfgItem, Record)
public:
    std::string screenName;
    std::string resourceName;
};

}  // namespace kesh
