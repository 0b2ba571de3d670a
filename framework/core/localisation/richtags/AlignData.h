#pragma once
// AlignData: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <string>
#include <vector>

#include "framework/core/localisation/richtags/BaseRichParamData.h"
#include "framework/tables/ConfigUtil.h"

namespace kesh {

// An alignment name ("left", "center", "right").
class AlignData : public BaseRichParamData {
    KESH_OBJECT(AlignData, BaseRichParamData)
public:
    std::string value;
    std::string Text() const override { return value; }
    static std::vector<PopUpDataCollection> SelectionList();
};

}  // namespace kesh
