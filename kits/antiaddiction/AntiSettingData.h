#pragma once
// The project settings document the kit downloads at start-up: age tip, rules of play time and
// spending, addresses of the other queries and every text its windows show. Every record reads
// leniently by member name: absent numbers and flags read 0 and false, absent texts empty,
// absent lists empty and absent records as records of such defaults.

#include <string>
#include <vector>

#include "framework/data/JsonFields.h"

namespace kesh {

struct AntiDate_HMS {
    int hour = 0, minute = 0, second = 0;
    KESH_JSON_FIELDS(AntiDate_HMS, hour, minute, second)
};

// One day's time rule: allowed seconds per day and the hours play is allowed in.
struct AntiTimeLimitSetting {
    bool isLimitAccumulative = false;
    int limitAccumulativeValue = 0;
    bool isLimitTimePeriod = false;
    AntiDate_HMS startTime;
    AntiDate_HMS endTime;
    KESH_JSON_FIELDS(AntiTimeLimitSetting, isLimitAccumulative, limitAccumulativeValue, isLimitTimePeriod, startTime, endTime)
};

struct AntiTimeLimitData_DayData {
    AntiTimeLimitSetting setting;
    KESH_JSON_FIELDS(AntiTimeLimitData_DayData, setting)
};
struct AntiTimeLimitData_WeekData {
    // Days of the week, Sunday 0 to Saturday 6.
    std::vector<int> week;
    AntiTimeLimitSetting setting;
    KESH_JSON_FIELDS(AntiTimeLimitData_WeekData, week, setting)
};
struct AntiTimeLimitData_WeekDatas {
    std::vector<AntiTimeLimitData_WeekData> weekDataList;
    KESH_JSON_FIELDS(AntiTimeLimitData_WeekDatas, weekDataList)
};
struct SingleTimeLimitData {
    // The holiday modes the rule serves.
    std::vector<int> limitMode;
    // 0 daily, 1 by day of week.
    int limitCondition = 0;
    AntiTimeLimitData_DayData dayLimitData;
    AntiTimeLimitData_WeekDatas weekLimitData;
    KESH_JSON_FIELDS(SingleTimeLimitData, limitMode, limitCondition, dayLimitData, weekLimitData)
};
struct AntiTimeLimitData {
    std::vector<SingleTimeLimitData> settings;
    KESH_JSON_FIELDS(AntiTimeLimitData, settings)
};

// A spending cap: the back end's cap code (0 per purchase, 1 day, 2 week, 3 month, 4 year,
// 5 permanent) and the amount in fen.
struct AntiPayData {
    int payLimitType = 0;
    int limitValue = 0;
    KESH_JSON_FIELDS(AntiPayData, payLimitType, limitValue)
};
struct AntiPayDatas {
    std::vector<AntiPayData> datas;
    // The first cap of the back end's `code`; none when there is none.
    const AntiPayData* GetData(int code) const {
        for (const AntiPayData& d : datas)
            if (d.payLimitType == code) return &d;
        return nullptr;
    }
    KESH_JSON_FIELDS(AntiPayDatas, datas)
};
struct AntiPayRange {
    int minAge = 0, maxAge = 0;
    AntiPayDatas payDatas;
    KESH_JSON_FIELDS(AntiPayRange, minAge, maxAge, payDatas)
};
struct AntiPaySetting {
    std::vector<AntiPayRange> limitSettings;
    KESH_JSON_FIELDS(AntiPaySetting, limitSettings)
};

struct AntiProjectSettingData {
    // 0 = 8+, 1 = 12+, 2 = 16+.
    int aboveAge = 0;
    std::string ageTipContent;
    bool hasPayContent = false;
    KESH_JSON_FIELDS(AntiProjectSettingData, aboveAge, ageTipContent, hasPayContent)
};

struct AntiGeneralSettingData {
    bool supportAntiAddictionSystem = false;
    bool showPrivacy = false;
    std::string isHolidayUrl;
    std::string isRealIdUrl;
    std::string isPrivacyUrl;
    AntiPaySetting paySetting;
    AntiTimeLimitData timeLimitSetting;
    std::string privacyTips;
    std::string registerTips;
    std::string warningText;
    std::string timeEndText;
    std::string noDataText;
    std::string limitHourText;
    std::string registerSuccessText_UnderAge;
    int limitTimeTextRate = 0;
    std::string playTimeText;
    std::string registerSuccessText;
    std::string timeLimitText;
    std::string payText;
    std::string noPayText;
    KESH_JSON_FIELDS(AntiGeneralSettingData, supportAntiAddictionSystem, showPrivacy, isHolidayUrl, isRealIdUrl, isPrivacyUrl, paySetting,
                     timeLimitSetting, privacyTips, registerTips, warningText, timeEndText, noDataText, limitHourText,
                     registerSuccessText_UnderAge, limitTimeTextRate, playTimeText, registerSuccessText, timeLimitText, payText, noPayText)
};

// The document as installed.
struct AntiSettingData {
    AntiProjectSettingData projectSettingData;
    AntiGeneralSettingData generalSettingData;
    KESH_JSON_FIELDS(AntiSettingData, projectSettingData, generalSettingData)
};
using AntiSettingJsonData = AntiSettingData;

// The reply of the settings query.
struct AntiSettingResponse {
    std::string code;
    std::string message;
    AntiSettingJsonData data;
    // The reply's `data` as JSON text, for the log.
    std::string dataText;

    // The reply's code that installs the document.
    static constexpr const char* SuccessCode = "200";
    bool IsSuccess() const { return code == SuccessCode; }

    // Reads a reply; text that is no JSON object gives a reply without a code.
    static AntiSettingResponse Parse(const std::string& text);
};

}  // namespace kesh
