#pragma once
// LocalizeParam: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <string>

#include "engine/scene/Resources.h"
#include "framework/core/localisation/richtags/BaseRichParamData.h"

namespace kesh {

class LocalizeParam : public BaseRichParamData {
    KESH_OBJECT(LocalizeParam, BaseRichParamData)
public:
    std::string localizeId;
    // The localised text of the id; empty when it has none.
    std::string Text() const override;
};

}  // namespace kesh
