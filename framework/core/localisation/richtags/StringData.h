#pragma once
// StringData: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <string>

#include "engine/scene/Resources.h"
#include "framework/core/localisation/richtags/BaseRichParamData.h"

namespace kesh {

class StringData : public BaseRichParamData {
    KESH_OBJECT(StringData, BaseRichParamData)
public:
    std::string value;
    std::string Text() const override { return value; }
};

}  // namespace kesh
