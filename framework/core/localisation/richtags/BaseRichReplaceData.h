#pragma once
// BaseRichReplaceData: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Record.h"
#include "engine/scene/Resources.h"
#include "framework/core/localisation/richtags/BaseRichParamData.h"
#include "framework/core/localisation/richtags/RichParamEntry.h"

namespace kesh {

// What a tag is replaced by; an empty result leaves the tag as written.
class BaseRichReplaceData : public Record {
    KESH_OBJECT(BaseRichReplaceData, Record)
public:
    std::string replaceTag;
    // Used when the tag carries no value.
    std::shared_ptr<BaseRichParamData> replaceValue;
    // Parameter values by name; a tag's value naming one stands for its text.
    std::vector<RichParamEntry> paramReplaceData;

    virtual std::string CurrentTag() const { return replaceTag; }
    virtual bool CanReplaceValue() const { return true; }
    virtual bool CanReplaceParams() const { return true; }

    // A closing or self-closing name ("/x", "x/") gives the closing text; otherwise the value
    // (else replaceValue, a named parameter standing for its text) goes to the opening text.
    std::string GetResult(std::string_view tagName, std::string_view value) const;
    std::string GetStartRichText(std::string_view value) const { return OnStartRichText(value); }
    std::string GetEndRichText() const { return OnEndRichText(); }
    const BaseRichParamData* GetTagParamRich(std::string_view valueName) const;
    bool IsMatch(std::string_view tagName) const;

    static std::string CombineStartTag(std::string_view tag, std::string_view value);
    static std::string CombineEndTag(std::string_view tag);

protected:
    virtual std::string OnStartRichText(std::string_view value) const = 0;
    virtual std::string OnEndRichText() const = 0;
};

}  // namespace kesh
