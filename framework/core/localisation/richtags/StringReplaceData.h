#pragma once
// StringReplaceData: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <string>
#include <string_view>

#include "engine/scene/Resources.h"
#include "framework/core/localisation/richtags/BaseRichReplaceData.h"

namespace kesh {

// Fixed texts for the opening and the closing tag; the tag's value is not used.
class StringReplaceData : public BaseRichReplaceData {
    KESH_OBJECT(StringReplaceData, BaseRichReplaceData)
public:
    std::string openingTags;
    std::string closingTags;
    bool CanReplaceValue() const override { return false; }
    bool CanReplaceParams() const override { return false; }

protected:
    std::string OnStartRichText(std::string_view) const override { return openingTags; }
    std::string OnEndRichText() const override { return closingTags; }
};

}  // namespace kesh
