#pragma once
// LocalizeReplaceData: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <string>
#include <string_view>

#include "engine/scene/Resources.h"
#include "framework/core/localisation/richtags/BaseRichReplaceData.h"

namespace kesh {

// The tag's value when it has one, else the localised text of the id; closing: the localised text.
class LocalizeReplaceData : public BaseRichReplaceData {
    KESH_OBJECT(LocalizeReplaceData, BaseRichReplaceData)
public:
    std::string localizeId;

protected:
    std::string OnStartRichText(std::string_view value) const override;
    std::string OnEndRichText() const override;
};

}  // namespace kesh
