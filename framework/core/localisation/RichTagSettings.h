#pragma once
// Rich-text tag rules: authors write their own tags in table texts ("<hero>", "<key=red>",
// "</key>"); the settings asset "RichTagSettings" lists which tag names are replaced and by what
// (a localised text, fixed text, or a text-mesh tag with a chosen value). RichTagManager applies them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"
#include "framework/tables/ConfigUtil.h"

namespace kesh {

// A parameter value of a replacement; it stands for one text.
class BaseRichParamData : public Record {
    KESH_OBJECT(BaseRichParamData, Record)
public:
    virtual std::string Text() const = 0;
};

class StringData : public BaseRichParamData {
    KESH_OBJECT(StringData, BaseRichParamData)
public:
    std::string value;
    std::string Text() const override { return value; }
};

// An alignment name ("left", "center", "right").
class AlignData : public BaseRichParamData {
    KESH_OBJECT(AlignData, BaseRichParamData)
public:
    std::string value;
    std::string Text() const override { return value; }
    static std::vector<PopUpDataCollection> SelectionList();
};

class ColorData : public BaseRichParamData {
    KESH_OBJECT(ColorData, BaseRichParamData)
public:
    enum class ColorType { ColorName = 0, ColorValue = 1 };
    ColorType colorType = ColorType::ColorName;
    // A colour name such as "red".
    std::string colorSelection;
    Color colorValue{1, 1, 1, 1};
    // The name, or "#RRGGBBAA" in upper case; empty for any other type.
    std::string Text() const override;
    static std::vector<PopUpDataCollection> SelectionList();
};

// "#" and eight upper-case hexadecimal digits, red, green, blue, alpha; channels × 255, halves to even.
std::string ColorToHtmlRGBA(const Color& color);

class LocalizeParam : public BaseRichParamData {
    KESH_OBJECT(LocalizeParam, BaseRichParamData)
public:
    std::string localizeId;
    // The localised text of the id; empty when it has none.
    std::string Text() const override;
};

// One named parameter of a replacement.
class RichParamEntry : public Record {
    KESH_OBJECT(RichParamEntry, Record)
public:
    std::string key;
    std::shared_ptr<BaseRichParamData> value;
};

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

// The tag's value when it has one, else the localised text of the id; closing: the localised text.
class LocalizeReplaceData : public BaseRichReplaceData {
    KESH_OBJECT(LocalizeReplaceData, BaseRichReplaceData)
public:
    std::string localizeId;

protected:
    std::string OnStartRichText(std::string_view value) const override;
    std::string OnEndRichText() const override;
};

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

class RichTagData : public BaseRichTagData {
    KESH_OBJECT(RichTagData, BaseRichTagData)
public:
    std::shared_ptr<BaseRichReplaceData> replaceData;

protected:
    std::string OnGetResult(std::string_view tagName, std::string_view value) const override {
        return replaceData ? replaceData->GetResult(tagName, value) : std::string();
    }
};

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

class RichTagManager {
public:
    // Replaces the authors' tags by the settings' rules; a tag without a rule or with an empty
    // result stays as written, and replacements are not converted again.
    static std::string CovertText(std::string_view text);
    // "<name=value>" to its name and value: every leading '<' and trailing '>' go, the rest is cut
    // at '='; parts after the second are ignored.
    static void GetTagKeyAndValue(std::string_view tagText, std::string& name, std::string& value);
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::ColorData::ColorType, "ColorName", "ColorValue")
