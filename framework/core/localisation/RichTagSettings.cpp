/*
 * Replaces authors' tags in a text by what the settings asset prescribes. CovertText cuts the text
 * into plain runs and tags, splits each tag into name and value, and asks RichTagSettings for the
 * first matching rule. The rule passes both to its replacement, which picks closing or opening
 * text and resolves the value through its parameters. An empty string means "no replacement" all
 * along this path, so the tag is then copied unchanged. The selection lists supply value and label
 * pairs and take no part in the conversion.
 */
#include "framework/core/localisation/RichTagSettings.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/Debug.h"
#include "framework/core/localisation/LocalizationManager.h"

namespace kesh {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Compares byte by byte; the cast to unsigned char is needed because tolower is undefined for
    // negative values other than EOF, which a plain char can hold for non-ASCII text.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Removes the whole run of c, so "//key" becomes "key"; the result still points into the caller's
// text and must not outlive it.
std::string_view TrimLeading(std::string_view text, char c) {
    while (!text.empty() && text.front() == c) text.remove_prefix(1);
    return text;
}

std::string_view TrimTrailing(std::string_view text, char c) {
    while (!text.empty() && text.back() == c) text.remove_suffix(1);
    return text;
}

// A missing text becomes an empty string, which as a final result leaves the tag as written.
std::string Localized(const std::string& id) { return LocalizationManager::GetLocalization(id).value_or(std::string()); }

std::vector<PopUpDataCollection> Labelled(std::initializer_list<std::pair<const char*, const char*>> entries) {
    std::vector<PopUpDataCollection> list;
    for (const auto& [value, label] : entries) list.push_back({value, label});
    return list;
}

}  // namespace

// ---- parameter values ---------------------------------------------------------------------------

std::string ColorToHtmlRGBA(const Color& color) {
    auto channel = [](float v) {
        // Clamping first keeps the result within 0 to 255, so each channel fits two hexadecimal
        // digits; 0.5 gives 127.5, rounds to 128 and prints as "80".
        float scaled = std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f);  // default rounding: halves to even
        return static_cast<unsigned>(scaled);
    };
    // Room for '#', eight digits and the terminating null.
    char text[10];
    std::snprintf(text, sizeof(text), "#%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b), channel(color.a));
    return text;
}

std::string ColorData::Text() const {
    switch (colorType) {
        case ColorType::ColorName:
            return colorSelection;
        case ColorType::ColorValue:
            return ColorToHtmlRGBA(colorValue);
    }
    return {};
}

std::vector<PopUpDataCollection> ColorData::SelectionList() {
    static const char* const names[][2] = {
        {"aqua", "浅绿色"},    {"black", "黑色"},  {"blue", "蓝色"},    {"brown", "棕色"},       {"cyan", "浅绿色"}, {"darkblue", "深蓝色"},
        {"fuchsia", "紫红色"}, {"green", "绿色"},  {"grey", "灰色"},    {"lightblue", "淡蓝色"}, {"lime", "绿黄色"}, {"magenta", "紫红色"},
        {"maroon", "褐红色"},  {"navy", "深蓝色"}, {"olive", "橄榄绿"}, {"orange", "橘色"},      {"purple", "紫色"}, {"red", "红色"},
        {"silver", "银色"},    {"teal", "青色"},   {"white", "白色"},   {"yellow", "黄色"},
    };
    std::vector<PopUpDataCollection> list;
    // The bare name is the stored value and the label is only for display, as in "red" with
    // "红色(red)".
    for (const auto& [name, label] : names) list.push_back({name, std::string(label) + "(" + name + ")"});
    return list;
}

std::vector<PopUpDataCollection> AlignData::SelectionList() {
    return Labelled({{"left", "左(left)"}, {"center", "居中(center)"}, {"right", "右(right)"}});
}

std::string LocalizeParam::Text() const { return Localized(localizeId); }

// ---- replacements -------------------------------------------------------------------------------

std::string BaseRichReplaceData::GetResult(std::string_view tagName, std::string_view value) const {
    // A slash anywhere in the name selects the closing text, and the value is then ignored. In
    // "<key=red/>" the slash belongs to the value instead, so that tag still gets the opening
    // text.
    if (tagName.find('/') != std::string_view::npos) return OnEndRichText();
    std::string resolved;
    if (value.empty()) {
        if (replaceValue) resolved = replaceValue->Text();
    } else {
        resolved = TrimTrailing(value, '/');
        // A value that names no parameter, or one whose entry holds a null pointer, is kept
        // literally: "red" stays "red" unless an entry with that key supplies another text.
        if (const BaseRichParamData* param = GetTagParamRich(resolved)) resolved = param->Text();
    }
    return OnStartRichText(resolved);
}

const BaseRichParamData* BaseRichReplaceData::GetTagParamRich(std::string_view valueName) const {
    // Unlike tag names, parameter names are compared with case, and the first entry with the key
    // wins.
    for (const RichParamEntry& entry : paramReplaceData)
        if (entry.key == valueName) return entry.value.get();
    return nullptr;
}

bool BaseRichReplaceData::IsMatch(std::string_view tagName) const {
    std::string tag = CurrentTag();
    // Only leading slashes are dropped here, so "/b" matches "b" but "b/" does not; IsMatchTag
    // accepts both.
    return !tag.empty() && EqualsIgnoreCase(TrimLeading(tagName, '/'), tag);
}

std::string BaseRichReplaceData::CombineStartTag(std::string_view tag, std::string_view value) {
    // For example "color" with "red" gives "<color=red>", and "b" with an empty value gives "<b>".
    return value.empty() ? "<" + std::string(tag) + ">" : "<" + std::string(tag) + "=" + std::string(value) + ">";
}

std::string BaseRichReplaceData::CombineEndTag(std::string_view tag) { return "</" + std::string(tag) + ">"; }

std::string LocalizeReplaceData::OnStartRichText(std::string_view value) const {
    return value.empty() ? Localized(localizeId) : std::string(value);
}

std::string LocalizeReplaceData::OnEndRichText() const { return Localized(localizeId); }

std::vector<PopUpDataCollection> TMPReplaceData::SelectionList() {
    static const char* const tags[][2] = {
        {"b", "加粗"},
        {"i", "倾斜"},
        {"s", "删除线"},
        {"u", "下划线"},
        {"br", "换行"},
        {"nobr", "软分隔"},
        {"size", "大小"},
        {"color", "颜色"},
        {"style", "样式"},
        {"width", "宽度"},
        {"align", "对齐"},
        {"alpha", "透明度"},
        {"cspace", "字符间距"},
        {"font", "字体"},
        {"indent", "缩进"},
        {"line-height", "行高"},
        {"line-indent", "行缩进"},
        {"link", "文字链接"},
        {"lowercase", "小写"},
        {"uppercase", "大写"},
        {"smallcaps", "大写(特殊)"},
        {"margin", "边距"},
        {"mark", "标记"},
        {"mspace", "文字间距"},
        {"noparse", "禁用标签"},
        {"page", "页面"},
        {"pos", "坐标"},
        {"space", "空间"},
        {"sprite", "精灵"},
        {"sup", "上标"},
        {"sub", "下标"},
        {"voffset", "垂直偏移"},
        {"gradient", "渐变"},
    };
    std::vector<PopUpDataCollection> list;
    for (const auto& [tag, description] : tags) list.push_back({tag, std::string(tag) + "(" + description + ")"});
    return list;
}

// ---- rules and settings -------------------------------------------------------------------------

bool BaseRichTagData::IsMatchTag(std::string_view tagName) const {
    if (matchTag.empty()) return false;
    // With matchTag "key", the names "Key", "/key" and "key/" match, so one rule serves the
    // opening, closing and self-closing forms.
    return EqualsIgnoreCase(TrimTrailing(TrimLeading(tagName, '/'), '/'), matchTag);
}

RichTagSettings* RichTagSettings::Instance() {
    // Loaded on first use and kept for the run; after a failed load the next call tries again.
    if (!instance()) instance() = Resources::Load<RichTagSettings>("RichTagSettings");
    if (!instance()) Debug::LogError("项目未设置RichTagSettings");
    // Null while the asset is missing, so callers must check the result.
    return instance().get();
}

const BaseRichTagData* RichTagSettings::FindMatchTagData(std::string_view tagName) const {
    // Null entries are skipped; where two rules match the same name, the earlier one hides the
    // later.
    for (const auto& rule : richTagDatas)
        if (rule && rule->IsMatchTag(tagName)) return rule.get();
    return nullptr;
}

// ---- conversion ---------------------------------------------------------------------------------

void RichTagManager::GetTagKeyAndValue(std::string_view tagText, std::string& name, std::string& value) {
    // A closing slash is not trimmed, so "</key>" yields the name "/key", which GetResult needs to
    // recognise the closing form.
    std::string_view body = TrimTrailing(TrimLeading(tagText, '<'), '>');
    size_t split = body.find('=');
    // Without '=' split is npos and the whole body becomes the name.
    name = body.substr(0, split);
    // Cleared before the early return so that a caller's old value does not survive for a tag
    // without one.
    value.clear();
    if (split == std::string_view::npos) return;
    std::string_view rest = body.substr(split + 1);
    // Stops at a second '=': "<size=20=x>" gives "size" and "20".
    value = rest.substr(0, rest.find('='));
}

// Walks the text once from left to right. In "Hi <key=red>!" the first pass copies "Hi " and moves
// i to 3, the second takes the tag at 3 to 11 and moves i to 12, and the third copies "!".
std::string RichTagManager::CovertText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // The tag ends at the first '>', so a further '<' before it counts as part of the tag.
        size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        // Plain characters run up to the next '<'; a '<' without a '>' after it is plain text.
        if (close == std::string_view::npos) {
            size_t next = text.find('<', i + 1);
            // No '>' follows, so the remainder cannot contain a tag and is copied in one go
            // instead of being searched again at each '<'.
            if (text[i] == '<') next = std::string_view::npos;
            size_t end = next == std::string_view::npos ? text.size() : next;
            result.append(text.substr(i, end - i));
            i = end;
            continue;
        }
        std::string_view tag = text.substr(i, close - i + 1);
        // Moving past the tag in the source before replacing it guarantees progress and keeps
        // replacement text from being scanned.
        i = close + 1;
        std::string name, value;
        GetTagKeyAndValue(tag, name, value);
        std::string replaced;
        // Tags such as "<>" or "<=x>" have no name and stay as written without the settings being
        // asked for.
        if (!name.empty()) {
            if (RichTagSettings* settings = RichTagSettings::Instance())
                if (const BaseRichTagData* rule = settings->FindMatchTagData(name)) replaced = rule->GetResult(name, value);
        }
        result.append(replaced.empty() ? std::string(tag) : replaced);
    }
    return result;
}

}  // namespace kesh

KESH_TYPE(kesh::BaseRichParamData) {}
KESH_TYPE(kesh::StringData) { KESH_FIELDS(kesh::StringData, value); }
KESH_TYPE(kesh::AlignData) { KESH_FIELDS(kesh::AlignData, value); }
KESH_TYPE(kesh::ColorData) { KESH_FIELDS(kesh::ColorData, colorType, colorSelection, colorValue); }
KESH_TYPE(kesh::LocalizeParam) { KESH_FIELDS(kesh::LocalizeParam, localizeId); }
KESH_TYPE(kesh::RichParamEntry) { KESH_FIELDS(kesh::RichParamEntry, key, value); }
KESH_TYPE(kesh::BaseRichReplaceData) { KESH_FIELDS(kesh::BaseRichReplaceData, replaceTag, replaceValue, paramReplaceData); }
// Derived records list just the fields they add; replaceTag, replaceValue and paramReplaceData are
// listed with BaseRichReplaceData. TMPReplaceData adds none and works from the inherited
// replaceTag.
KESH_TYPE(kesh::LocalizeReplaceData) { KESH_FIELDS(kesh::LocalizeReplaceData, localizeId); }
KESH_TYPE(kesh::StringReplaceData) { KESH_FIELDS(kesh::StringReplaceData, openingTags, closingTags); }
KESH_TYPE(kesh::TMPReplaceData) {}
KESH_TYPE(kesh::BaseRichTagData) { KESH_FIELDS(kesh::BaseRichTagData, matchTag); }
KESH_TYPE(kesh::RichTagData) { KESH_FIELDS(kesh::RichTagData, replaceData); }
KESH_TYPE(kesh::RichTagSettings) { KESH_FIELDS(kesh::RichTagSettings, richTagDatas); }
