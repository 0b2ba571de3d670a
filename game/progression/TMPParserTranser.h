#pragma once
// The game's rich-text tags: TMPParserTranser rewrites custom tags ("<c=red>", "</c>") into the
// text-mesh renderer's own ("<color=#FF0000>", "</color>") by the rows of the settings asset
// "RichModel" (TMPParserModel). A tag no row answers stays as written.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"

namespace kesh {

// One entry of a tag's value map.
class TMPRichContext : public Record {
    KESH_OBJECT(TMPRichContext, Record)
public:
    std::string key;
    std::string value;
};

// One custom tag: its name, the text-mesh tag written in its place and a map of values.
class TMPRichData : public Record {
    KESH_OBJECT(TMPRichData, Record)
public:
    std::string startKey = "*";
    std::string tmpRichKey;
    // Values and their replacements; the first entry of a key counts.
    std::vector<TMPRichContext> contextDic;

    // "<tmpRichKey=replacement>"; nothing when the replacement is empty.
    virtual std::string StartRichText(const std::string& value) const;
    virtual std::string EndRichText() const;
    // The mapped value when present and not empty, else the value itself.
    std::string GetContextRich(const std::string& value) const;
};

class TMPParserModel : public ScriptableObject {
    KESH_OBJECT(TMPParserModel, ScriptableObject)
public:
    std::vector<TMPRichData> richList;

    // The asset "RichModel", loaded on first use; logs "项目未设置RichModel" while it is missing.
    static TMPParserModel* Instance();
    // The first row whose startKey equals the name.
    const TMPRichData* GetCurrentRichData(const std::string& name) const;

    struct RunData {
        Ptr<TMPParserModel> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

struct TMPRichTag {
    std::string tag;  // from "<" to ">" inclusive
    std::string TransRich() const;
};

struct TextRichSymbol {
    char32_t Character = 0;
    std::optional<TMPRichTag> Tag;
    bool IsTag() const { return Tag.has_value(); }
    // Code points the symbol spans in the source.
    int Length() const;
    std::string Text() const;
};

class TMPParserTranser {
public:
    static constexpr char OpeningNodeDelimeter = '<';
    static constexpr char CloseNodeDelimeter = '>';
    static constexpr char EndTagDelimeter = '/';
    static constexpr char ParameterDelimeter = '=';

    static std::string TextTransRich(const std::string& text);
    static std::vector<TextRichSymbol> CreateSymbolListFromText(const std::string& text);
    // Whether the text starts with "<" and holds a ">" after it.
    static bool StringStartsWithTag(const std::string& text);
    // The tag at the start of the text, if it starts with one.
    static std::optional<TMPRichTag> ParseNext(const std::string& text);
};

}  // namespace kesh
