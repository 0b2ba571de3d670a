/*
 * Serves the kit's settings from two sources: the asset, loaded on demand and cached, and the
 * document held by the current system. General and Project fall back to a record of defaults while
 * there is no document, so the readers built on them need no null checks. Texts with placeholders
 * are filled by AntiFormat.
 */
#include "kits/antiaddiction/AntiSetting.h"

#include "engine/core/Debug.h"
#include "kits/antiaddiction/AddictionWarningWindow.h"
#include "kits/antiaddiction/AntiAddictionSystem.h"

namespace kesh {

AntiSetting* AntiSetting::Instance() {
    static Ptr<AntiSetting> instance;
    // A failed load leaves the pointer null, so each later call tries again and logs the error
    // again.
    if (!instance) instance = Resources::Load<AntiSetting>("AntiSetting");
    if (!instance) Debug::LogError("项目未设置AntiSetting");
    return instance.get();
}

const AntiSettingData* AntiSetting::antiSettingData() {
    AntiAddictionSystem* system = AntiAddictionSystem::Current();
    return system ? system->settingData.get() : nullptr;
}

const AntiGeneralSettingData& AntiSetting::General() {
    // Static because a reference to it is returned and must stay valid after the call.
    static const AntiGeneralSettingData none;
    const AntiSettingData* data = antiSettingData();
    return data ? data->generalSettingData : none;
}

const AntiProjectSettingData& AntiSetting::Project() {
    static const AntiProjectSettingData none;
    const AntiSettingData* data = antiSettingData();
    return data ? data->projectSettingData : none;
}

std::string AntiSetting::warningText() { return AntiFormat(General().warningText, {timeLimitText(), PayFragment()}); }

std::string AntiSetting::timeEndText() {
    return AntiFormat(General().timeEndText, {std::to_string(TimeEndValue(General().limitTimeTextRate))});
}

std::string AntiSetting::registerSuccessText_UnderAge() { return AntiFormat(General().registerSuccessText_UnderAge, {timeLimitText()}); }

int AntiSetting::GetPayLimitType(PayLimitType type) {
    switch (type) {
        case PayLimitType::Once:
            return 0;
        case PayLimitType::Day:
            return 1;
        case PayLimitType::Week:
            return 2;
        case PayLimitType::Month:
            return 3;
        case PayLimitType::Year:
            return 4;
        case PayLimitType::Permanent:
            return 5;
        default:
            return -1;
    }
}

// The subtraction needs the spending warnings to be consecutive and in the order of the cap codes:
// limitPayOnce gives 0, the one after it 1. Values outside the range give -1.
int AntiSetting::GetPayLimitType(WarningType warningType) {
    int w = static_cast<int>(warningType);
    return w >= static_cast<int>(WarningType::limitPayOnce) && w <= static_cast<int>(WarningType::limitPayPermanent)
               ? w - static_cast<int>(WarningType::limitPayOnce)
               : -1;
}

AgeTipType AntiSetting::aboveAge() { return AgeTipFor(Project().aboveAge); }

int AntiSetting::TimeEndValue(int limitTimeTextRate) {
    // Whole-number division of 1: only 1 and -1 leave anything; 0 gives 0 instead of a fault.
    return limitTimeTextRate == 0 ? 0 : 1 / limitTimeTextRate;
}

AgeTipType AntiSetting::AgeTipFor(int aboveAge) {
    switch (aboveAge) {
        case 1:
            return AgeTipType::Twelve;
        case 2:
            return AgeTipType::Sixteen;
        default:
            return AgeTipType::Eight;
    }
}

// Works in one pass and does not scan inserted text again, so braces inside an argument stay
// literal. With the single argument "a", "{0}-{1}" gives "a-{1}".
std::string AntiFormat(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t close = format.find('}', i + 1);
            // Accepts one to three characters between the braces, which also keeps stoul within
            // range. For "{12}" the distance is 3.
            if (close != std::string::npos && close > i + 1 && close - i <= 4) {
                std::string digits = format.substr(i + 1, close - i - 1);
                bool number = digits.find_first_not_of("0123456789") == std::string::npos;
                // Anything but digits gets args.size(), which fails the next test, so the brace is
                // copied as plain text.
                size_t index = number ? std::stoul(digits) : args.size();
                if (index < args.size()) {
                    out += args[index];
                    // Leaves i on the closing brace; the loop's increment then steps past it.
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace kesh

KESH_TYPE(kesh::AntiSetting) { KESH_FIELDS(kesh::AntiSetting, projectName, isAntiDataUrl, channel, textFont, isShowAgeBtn, isShowPrivacyBtn); }
