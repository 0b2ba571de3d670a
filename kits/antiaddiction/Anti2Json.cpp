/*
 * Turns the settings records into JSON, for the clipboard and for scene files alike. The Write
 * overloads in the unnamed namespace build the nested parts, and the ToJson methods assemble them
 * into the records and the whole document. The copy operations and DocumentSerializer both go
 * through ToJson, so a member name changed there changes both forms at once.
 */
#include "kits/antiaddiction/Anti2Json.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Clipboard.h"

namespace kesh {

namespace {

using Json = nlohmann::json;

// The int overload lets WriteList serve plain number lists as well as lists of records. It and the
// declarations after it must stand before WriteList: a template's call finds functions in an
// unnamed namespace only if they were declared ahead of it.
Json Write(int v) { return v; }
Json Write(const AntiTimeLimitData_WeekData& v);
Json Write(const SingleTimeLimitData& v);
Json Write(const AntiPayData& v);
Json Write(const AntiPayRange& v);

Json Write(const AntiDate_HMS& v) { return {{"hour", v.hour}, {"minute", v.minute}, {"second", v.second}}; }

Json Write(const AntiTimeLimitSetting& v) {
    return {{"isLimitAccumulative", v.isLimitAccumulative},
            {"limitAccumulativeValue", v.limitAccumulativeValue},
            {"isLimitTimePeriod", v.isLimitTimePeriod},
            {"startTime", Write(v.startTime)},
            {"endTime", Write(v.endTime)}};
}

template <class T>
Json WriteList(const std::vector<T>& list) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json out = Json::array();
    for (const T& item : list) out.push_back(Write(item));
    return out;
}

Json Write(const AntiTimeLimitData_WeekData& v) { return {{"week", WriteList(v.week)}, {"setting", Write(v.setting)}}; }

// Both the day part and the week part are written, whichever one limitCondition selects. The
// doubled inner braces matter: a list of name and value pairs becomes an object in the JSON
// library.
Json Write(const SingleTimeLimitData& v) {
    return {{"limitMode", WriteList(v.limitMode)},
            {"limitCondition", v.limitCondition},
            {"dayLimitData", {{"setting", Write(v.dayLimitData.setting)}}},
            {"weekLimitData", {{"weekDataList", WriteList(v.weekLimitData.weekDataList)}}}};
}

Json Write(const AntiPayData& v) { return {{"payLimitType", v.payLimitType}, {"limitValue", v.limitValue}}; }

Json Write(const AntiPayRange& v) {
    return {{"minAge", v.minAge}, {"maxAge", v.maxAge}, {"payDatas", {{"datas", WriteList(v.payDatas.datas)}}}};
}

}  // namespace

Json Anti2Json::ToJson(const AntiProjectSettingData& v) {
    return {{"aboveAge", v.aboveAge}, {"ageTipContent", v.ageTipContent}, {"hasPayContent", v.hasPayContent}};
}

Json Anti2Json::ToJson(const AntiGeneralSettingData& v) {
    return {{"supportAntiAddictionSystem", v.supportAntiAddictionSystem},
            {"showPrivacy", v.showPrivacy},
            {"isHolidayUrl", v.isHolidayUrl},
            {"isRealIdUrl", v.isRealIdUrl},
            {"isPrivacyUrl", v.isPrivacyUrl},
            {"paySetting", {{"limitSettings", WriteList(v.paySetting.limitSettings)}}},
            {"timeLimitSetting", {{"settings", WriteList(v.timeLimitSetting.settings)}}},
            {"privacyTips", v.privacyTips},
            {"registerTips", v.registerTips},
            {"warningText", v.warningText},
            {"timeEndText", v.timeEndText},
            {"noDataText", v.noDataText},
            {"limitHourText", v.limitHourText},
            {"registerSuccessText_UnderAge", v.registerSuccessText_UnderAge},
            {"limitTimeTextRate", v.limitTimeTextRate},
            {"playTimeText", v.playTimeText},
            {"registerSuccessText", v.registerSuccessText},
            {"timeLimitText", v.timeLimitText},
            {"payText", v.payText},
            {"noPayText", v.noPayText}};
}

Json Anti2Json::ToJson(const AntiSettingData& v) {
    return {{"projectSettingData", ToJson(v.projectSettingData)}, {"generalSettingData", ToJson(v.generalSettingData)}};
}

// The text is made before the clipboard is touched. dump throws on strings that are not valid
// UTF-8, and then nothing is copied or logged.
std::string Anti2Json::Copy(const Json& json) {
    std::string text = json.dump();
    Clipboard::SetText(text);
    Debug::Log(CopiedLine);
    return text;
}

std::string Anti2Json::CopyProjectDataToJson() { return Copy(ToJson(projectSettingData)); }

std::string Anti2Json::CopyGeneralDataToJson() { return Copy(ToJson(generalSettingData)); }

// The temporary document is filled by position: project data first, general data second.
std::string Anti2Json::CopyAllToJson() { return Copy(ToJson(AntiSettingData{projectSettingData, generalSettingData})); }

// The records are written in a scene as they are in the document.
template <class T>
struct DocumentSerializer {
    // Anything but an object, such as null, leaves the record with the values it had. An object
    // replaces the record as a whole; it is not merged member by member.
    static void Read(T& out, const Json& j, ReadContext&) {
        if (j.is_object()) out = j.get<T>();
    }
    static Json Write(const T& v, WriteContext&) { return Anti2Json::ToJson(v); }
};
template <>
struct Serializer<AntiProjectSettingData> : DocumentSerializer<AntiProjectSettingData> {};
template <>
struct Serializer<AntiGeneralSettingData> : DocumentSerializer<AntiGeneralSettingData> {};

}  // namespace kesh

KESH_TYPE(kesh::Anti2Json) {
    KESH_FIELDS(kesh::Anti2Json, projectSettingData, generalSettingData);
    t.Method("CopyProjectDataToJson", &kesh::Anti2Json::CopyProjectDataToJson);
    t.Method("CopyGeneralDataToJson", &kesh::Anti2Json::CopyGeneralDataToJson);
    t.Method("CopyAllToJson", &kesh::Anti2Json::CopyAllToJson);
}
