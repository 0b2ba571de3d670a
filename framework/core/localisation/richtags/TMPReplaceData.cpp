/*
 * Lists the text-mesh tag names that can be chosen, each with a Chinese description; the
 * replacement texts are built in the header from replaceTag.
 */
#include "framework/core/localisation/richtags/TMPReplaceData.h"

#include "framework/core/localisation/LocalizationManager.h"

namespace kesh {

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
    // The bare tag comes first and its label second, so "b" is listed with "b(加粗)". ColorData's
    // labels run the other way, description before name.
    for (const auto& [tag, description] : tags) list.push_back({tag, std::string(tag) + "(" + description + ")"});
    return list;
}

}  // namespace kesh

// No fields are listed because the type adds none; replaceTag, which both of its texts use,
// belongs to BaseRichReplaceData.
KESH_TYPE(kesh::TMPReplaceData) {}
