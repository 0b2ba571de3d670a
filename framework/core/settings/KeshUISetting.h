#pragma once
// KeshUISetting: a part of the framework's settings assets (KeshSetting, KeshUISetting), read once by name from the resource folder.

#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"
#include "framework/core/settings/UICfgItem.h"

namespace kesh {

// Where views and windows come from.
class KeshUISetting : public ScriptableObject {
    KESH_OBJECT(KeshUISetting, ScriptableObject)
public:
    std::string viewFolder = "Views";
    std::string windowFolder = "Windows";
    std::vector<UICfgItem> viewCfgs;
    std::vector<UICfgItem> windowCfgs;

    // Loaded once from "KeshUISetting"; logs an error on every call while it is missing.
    static KeshUISetting* Instance();

private:
    static Ptr<KeshUISetting>& instance() { return Run().instance; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<KeshUISetting> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
