#pragma once
// The project settings document the kit downloads at start-up: age tip, rules of play time and
// spending, addresses of the other queries and every text its windows show. Every record reads
// leniently by member name: absent numbers and flags read 0 and false, absent texts empty,
// absent lists empty and absent records as records of such defaults.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kesh {

struct AntiDate_HMS {
    int hour = 0, minute = 0, second = 0;
};

// One day's time rule: allowed seconds per day and the hours play is allowed in.
struct AntiTimeLimitSetting {
    bool isLimitAccumulative = false;
    int limitAccumulativeValue = 0;
    bool isLimitTimePeriod = false;
    AntiDate_HMS startTime;
    AntiDate_HMS endTime;
};

struct AntiTimeLimitData_DayData {
    AntiTimeLimitSetting setting;
};
struct AntiTimeLimitData_WeekData {
    // Days of the week, Sunday 0 to Saturday 6.
    std::vector<int> week;
    AntiTimeLimitSetting setting;
};
struct AntiTimeLimitData_WeekDatas {
    std::vector<AntiTimeLimitData_WeekData> weekDataList;
};
struct SingleTimeLimitData {
    // The holiday modes the rule serves.
    std::vector<int> limitMode;
    // 0 daily, 1 by day of week.
    int limitCondition = 0;
    AntiTimeLimitData_DayData dayLimitData;
    AntiTimeLimitData_WeekDatas weekLimitData;
};
struct AntiTimeLimitData {
    std::vector<SingleTimeLimitData> settings;
};

// A spending cap: the back end's cap code (0 per purchase, 1 day, 2 week, 3 month, 4 year,
// 5 permanent) and the amount in fen.
struct AntiPayData {
    int payLimitType = 0;
    int limitValue = 0;
};
struct AntiPayDatas {
    std::vector<AntiPayData> datas;
    // The first cap of the back end's `code`; none when there is none.
    const AntiPayData* GetData(int code) const {
        for (const AntiPayData& d : datas)
            if (d.payLimitType == code) return &d;
        return nullptr;
    }
};
struct AntiPayRange {
    int minAge = 0, maxAge = 0;
    AntiPayDatas payDatas;
};
struct AntiPaySetting {
    std::vector<AntiPayRange> limitSettings;
};

struct AntiProjectSettingData {
    // 0 = 8+, 1 = 12+, 2 = 16+.
    int aboveAge = 0;
    std::string ageTipContent;
    bool hasPayContent = false;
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
};

// The document as installed.
struct AntiSettingData {
    AntiProjectSettingData projectSettingData;
    AntiGeneralSettingData generalSettingData;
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

void from_json(const nlohmann::json& j, AntiDate_HMS& v);
void from_json(const nlohmann::json& j, AntiTimeLimitSetting& v);
void from_json(const nlohmann::json& j, AntiTimeLimitData_DayData& v);
void from_json(const nlohmann::json& j, AntiTimeLimitData_WeekData& v);
void from_json(const nlohmann::json& j, AntiTimeLimitData_WeekDatas& v);
void from_json(const nlohmann::json& j, SingleTimeLimitData& v);
void from_json(const nlohmann::json& j, AntiTimeLimitData& v);
void from_json(const nlohmann::json& j, AntiPayData& v);
void from_json(const nlohmann::json& j, AntiPayDatas& v);
void from_json(const nlohmann::json& j, AntiPayRange& v);
void from_json(const nlohmann::json& j, AntiPaySetting& v);
void from_json(const nlohmann::json& j, AntiProjectSettingData& v);
void from_json(const nlohmann::json& j, AntiGeneralSettingData& v);
void from_json(const nlohmann::json& j, AntiSettingData& v);

}  // namespace kesh
