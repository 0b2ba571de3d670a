#pragma once
// RichTagData: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Resources.h"
#include "framework/core/localisation/richtags/BaseRichReplaceData.h"
#include "framework/core/localisation/richtags/BaseRichTagData.h"

namespace kesh {

class RichTagData : public BaseRichTagData {
    KESH_OBJECT(RichTagData, BaseRichTagData)
public:
    std::shared_ptr<BaseRichReplaceData> replaceData;

protected:
    std::string OnGetResult(std::string_view tagName, std::string_view value) const override {
        return replaceData ? replaceData->GetResult(tagName, value) : std::string();
    }
};

}  // namespace kesh
