#pragma once
// TMPReplaceData: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/localisation/richtags/BaseRichReplaceData.h"
#include "framework/tables/ConfigUtil.h"

namespace kesh {

// A text-mesh tag named replaceTag: "<tag>" or "<tag=value>", closing "</tag>".
class TMPReplaceData : public BaseRichReplaceData {
    KESH_OBJECT(TMPReplaceData, BaseRichReplaceData)
public:
    // The text-mesh tag names, labelled "name(description)".
    static std::vector<PopUpDataCollection> SelectionList();

protected:
    std::string OnStartRichText(std::string_view value) const override { return CombineStartTag(replaceTag, value); }
    std::string OnEndRichText() const override { return CombineEndTag(replaceTag); }
};

}  // namespace kesh
