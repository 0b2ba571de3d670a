#pragma once
// BaseRichTagData: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <string>
#include <string_view>

#include "engine/core/Record.h"
#include "engine/scene/Resources.h"

namespace kesh {

// A rule: the tag name it answers and what it gives.
class BaseRichTagData : public Record {
    KESH_OBJECT(BaseRichTagData, Record)
public:
    std::string matchTag;
    // False for an empty matchTag; the name loses its leading and trailing '/' and is compared ignoring case.
    bool IsMatchTag(std::string_view tagName) const;
    std::string GetResult(std::string_view tagName, std::string_view value) const { return OnGetResult(tagName, value); }

protected:
    virtual std::string OnGetResult(std::string_view tagName, std::string_view value) const = 0;
};

}  // namespace kesh
