#include "kits/antiaddiction/AntiSettingData.h"

#include "engine/core/JsonIO.h"

namespace kesh {

namespace {

// `j[key]` into `out` when present and of a fitting kind; `out` keeps its default otherwise.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    if (!j.is_object()) return;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (it->is_number()) out = it->get<int>();
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        if (!it->is_array()) return;
        for (const auto& item : *it)
            if (item.is_number()) out.push_back(item.get<int>());
    } else {
        from_json(*it, out);
    }
}

// A list of records; an absent or mistyped list is empty, each item read leniently.
template <class T>
void ReadList(const nlohmann::json& j, const char* key, std::vector<T>& out) {
    if (!j.is_object()) return;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    for (const auto& item : *it) {
        T value;
        from_json(item, value);
        out.push_back(std::move(value));
    }
}

}  // namespace

void from_json(const nlohmann::json& j, AntiDate_HMS& v) {
    Read(j, "hour", v.hour);
    Read(j, "minute", v.minute);
    Read(j, "second", v.second);
}

void from_json(const nlohmann::json& j, AntiTimeLimitSetting& v) {
    Read(j, "isLimitAccumulative", v.isLimitAccumulative);
    Read(j, "limitAccumulativeValue", v.limitAccumulativeValue);
    Read(j, "isLimitTimePeriod", v.isLimitTimePeriod);
    Read(j, "startTime", v.startTime);
    Read(j, "endTime", v.endTime);
}

void from_json(const nlohmann::json& j, AntiTimeLimitData_DayData& v) { Read(j, "setting", v.setting); }

void from_json(const nlohmann::json& j, AntiTimeLimitData_WeekData& v) {
    Read(j, "week", v.week);
    Read(j, "setting", v.setting);
}

void from_json(const nlohmann::json& j, AntiTimeLimitData_WeekDatas& v) { ReadList(j, "weekDataList", v.weekDataList); }

void from_json(const nlohmann::json& j, SingleTimeLimitData& v) {
    Read(j, "limitMode", v.limitMode);
    Read(j, "limitCondition", v.limitCondition);
    Read(j, "dayLimitData", v.dayLimitData);
    Read(j, "weekLimitData", v.weekLimitData);
}

void from_json(const nlohmann::json& j, AntiTimeLimitData& v) { ReadList(j, "settings", v.settings); }

void from_json(const nlohmann::json& j, AntiPayData& v) {
    Read(j, "payLimitType", v.payLimitType);
    Read(j, "limitValue", v.limitValue);
}

void from_json(const nlohmann::json& j, AntiPayDatas& v) { ReadList(j, "datas", v.datas); }

void from_json(const nlohmann::json& j, AntiPayRange& v) {
    Read(j, "minAge", v.minAge);
    Read(j, "maxAge", v.maxAge);
    Read(j, "payDatas", v.payDatas);
}

void from_json(const nlohmann::json& j, AntiPaySetting& v) { ReadList(j, "limitSettings", v.limitSettings); }

void from_json(const nlohmann::json& j, AntiProjectSettingData& v) {
    Read(j, "aboveAge", v.aboveAge);
    Read(j, "ageTipContent", v.ageTipContent);
    Read(j, "hasPayContent", v.hasPayContent);
}

void from_json(const nlohmann::json& j, AntiGeneralSettingData& v) {
    Read(j, "supportAntiAddictionSystem", v.supportAntiAddictionSystem);
    Read(j, "showPrivacy", v.showPrivacy);
    Read(j, "isHolidayUrl", v.isHolidayUrl);
    Read(j, "isRealIdUrl", v.isRealIdUrl);
    Read(j, "isPrivacyUrl", v.isPrivacyUrl);
    Read(j, "paySetting", v.paySetting);
    Read(j, "timeLimitSetting", v.timeLimitSetting);
    Read(j, "privacyTips", v.privacyTips);
    Read(j, "registerTips", v.registerTips);
    Read(j, "warningText", v.warningText);
    Read(j, "timeEndText", v.timeEndText);
    Read(j, "noDataText", v.noDataText);
    Read(j, "limitHourText", v.limitHourText);
    Read(j, "registerSuccessText_UnderAge", v.registerSuccessText_UnderAge);
    Read(j, "limitTimeTextRate", v.limitTimeTextRate);
    Read(j, "playTimeText", v.playTimeText);
    Read(j, "registerSuccessText", v.registerSuccessText);
    Read(j, "timeLimitText", v.timeLimitText);
    Read(j, "payText", v.payText);
    Read(j, "noPayText", v.noPayText);
}

void from_json(const nlohmann::json& j, AntiSettingData& v) {
    Read(j, "projectSettingData", v.projectSettingData);
    Read(j, "generalSettingData", v.generalSettingData);
}

AntiSettingResponse AntiSettingResponse::Parse(const std::string& text) {
    AntiSettingResponse reply;
    auto json = JsonIO::Parse(text, true);
    if (!json || !json->is_object()) return reply;
    // The back end sends its code as text; a number is read the same way.
    auto code = json->find("code");
    if (code != json->end()) {
        if (code->is_string())
            reply.code = code->get<std::string>();
        else if (code->is_number_integer())
            reply.code = std::to_string(code->get<long long>());
    }
    Read(*json, "message", reply.message);
    auto data = json->find("data");
    if (data != json->end()) {
        reply.dataText = data->dump();
        from_json(*data, reply.data);
    }
    return reply;
}

}  // namespace kesh
