#pragma once
// RichTagSettings: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"
#include "framework/core/localisation/richtags/BaseRichTagData.h"

namespace kesh {

class RichTagSettings : public ScriptableObject {
    KESH_OBJECT(RichTagSettings, ScriptableObject)
public:
    // The rules in order; each entry keeps its concrete kind ("$type") in the asset.
    std::vector<std::shared_ptr<BaseRichTagData>> richTagDatas;

    // The loaded asset, loading it by name when there is none; logs "项目未设置RichTagSettings" on
    // every call while it is missing.
    static RichTagSettings* Instance();
    // The first rule in list order that matches the name.
    const BaseRichTagData* FindMatchTagData(std::string_view tagName) const;

    static Ptr<RichTagSettings>& instance() { return Run().instance; }

    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<RichTagSettings> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
