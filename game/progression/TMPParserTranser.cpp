/*
 * Rewrites tagged text in one pass: the text is cut into symbols, each a tag or a single code
 * point, and the output joins what each symbol yields. A tag finds its row by name in the shared
 * model and becomes an opening or closing tag, or comes back unchanged when no row or form fits.
 * Symbols are measured in code points but cut out by bytes, so the splitter tracks both positions.
 */
#include "game/progression/TMPParserTranser.h"

#include "engine/core/Debug.h"
#include "engine/text/TextLayout.h"

namespace kesh {

namespace {

std::vector<std::string> Split(const std::string& text, char by) {
    // Starts with one part, so the result is never empty and parts[0] can be read without a check.
    // "c=red" gives "c" and "red", "c=" gives "c" and an empty part.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == by)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

std::string TMPRichData::GetContextRich(const std::string& value) const {
    for (const TMPRichContext& entry : contextDic)
        if (entry.key == value) return entry.value.empty() ? value : entry.value;
    return value;
}

std::string TMPRichData::StartRichText(const std::string& value) const {
    std::string replacement = GetContextRich(value);
    // Happens for a tag such as "<c=>" whose empty value has no replacement: the tag vanishes from
    // the output.
    if (replacement.empty()) return {};
    return "<" + tmpRichKey + "=" + replacement + ">";
}

std::string TMPRichData::EndRichText() const { return "</" + tmpRichKey + ">"; }

TMPParserModel* TMPParserModel::Instance() {
    Ptr<TMPParserModel>& instance = Run().instance;
    // A failed load is not remembered, so the next call tries, and logs, again.
    if (!instance) instance = Resources::Load<TMPParserModel>("RichModel");
    if (!instance) Debug::LogError("项目未设置RichModel");
    return instance.get();
}

const TMPRichData* TMPParserModel::GetCurrentRichData(const std::string& name) const {
    for (const TMPRichData& row : richList)
        if (row.startKey == name) return &row;
    return nullptr;
}

std::string TMPRichTag::TransRich() const {
    if (tag.empty()) return {};
    size_t from = tag.find_first_not_of('<');
    size_t to = tag.find_last_not_of('>');
    // Strips the brackets: in "<c=red>" from is 1 and to is 5, which leaves "c=red". For "<>" to
    // is 0 and from is 1, hence the check that yields an empty string.
    std::string inner = from == std::string::npos || to < from ? std::string() : tag.substr(from, to - from + 1);
    std::vector<std::string> parts = Split(inner, TMPParserTranser::ParameterDelimeter);
    if (parts.size() >= 3) return tag;
    // The name loses its leading slashes so that "/c" finds the row "c"; parts[0] keeps them, and
    // the closing-tag test below relies on that.
    std::string name = parts[0];
    while (!name.empty() && name[0] == TMPParserTranser::EndTagDelimeter) name.erase(0, 1);
    TMPParserModel* model = TMPParserModel::Instance();
    const TMPRichData* row = model ? model->GetCurrentRichData(name) : nullptr;
    if (!row) return tag;
    if (parts.size() == 2) return row->StartRichText(parts[1]);
    if (parts[0].find('/') != std::string::npos) return row->EndRichText();
    return tag;
}

int TextRichSymbol::Length() const { return IsTag() ? static_cast<int>(DecodeUtf8(Tag->tag).size()) : 1; }

std::string TextRichSymbol::Text() const { return IsTag() ? Tag->TransRich() : EncodeUtf8(Character); }

bool TMPParserTranser::StringStartsWithTag(const std::string& text) {
    return !text.empty() && text[0] == OpeningNodeDelimeter && text.find(CloseNodeDelimeter, 1) != std::string::npos;
}

std::optional<TMPRichTag> TMPParserTranser::ParseNext(const std::string& text) {
    if (!StringStartsWithTag(text)) return std::nullopt;
    return TMPRichTag{text.substr(0, text.find(CloseNodeDelimeter, 1) + 1)};
}

std::vector<TextRichSymbol> TMPParserTranser::CreateSymbolListFromText(const std::string& text) {
    std::vector<TextRichSymbol> symbols;
    std::vector<std::uint32_t> points = DecodeUtf8(text);
    // Byte offset of each code point, to cut tags out of the source as written.
    std::vector<size_t> offsets;
    offsets.reserve(points.size());
    // In "é<c>" the code points start at bytes 0, 2, 3 and 4, since "é" takes two bytes.
    for (size_t at = 0, i = 0; i < points.size(); ++i) {
        offsets.push_back(at);
        at += EncodeUtf8(points[i]).size();
    }
    for (size_t i = 0; i < points.size();) {
        TextRichSymbol symbol;
        // A "<" with no ">" after it yields no tag and falls through to a plain character.
        if (points[i] == static_cast<std::uint32_t>(OpeningNodeDelimeter)) symbol.Tag = ParseNext(text.substr(offsets[i]));
        if (!symbol.IsTag()) symbol.Character = static_cast<char32_t>(points[i]);
        // Skips the whole tag, 3 for "<c>". The length is at least 1, so the loop always moves on.
        i += static_cast<size_t>(symbol.Length());
        symbols.push_back(std::move(symbol));
    }
    return symbols;
}

std::string TMPParserTranser::TextTransRich(const std::string& text) {
    std::string out;
    for (const TextRichSymbol& symbol : CreateSymbolListFromText(text)) out += symbol.Text();
    return out;
}

}  // namespace kesh

KESH_TYPE(kesh::TMPRichContext) { KESH_FIELDS(kesh::TMPRichContext, key, value); }

KESH_TYPE(kesh::TMPRichData) {
    using T = kesh::TMPRichData;
    KESH_FIELDS(T, startKey, tmpRichKey, contextDic);
}

KESH_TYPE(kesh::TMPParserModel) { KESH_FIELDS(kesh::TMPParserModel, richList); }
