#pragma once
// AntiSetting: the kit's settings asset, loaded from the resources by the name "AntiSetting" on
// first use. It holds what is set in the editor; its other readers read the settings document
// the kit has installed, and give defaults (empty texts, no rules) while none is.

#include <string>

#include "engine/scene/Resources.h"
#include "engine/text/Font.h"
#include "kits/antiaddiction/AntiSettingData.h"

namespace kesh {
enum class PayLimitType;
enum class WarningType;
}  // namespace kesh

namespace kesh {

// The age-tip badge.
enum class AgeTipType { Eight = 0, Twelve = 1, Sixteen = 2 };

class AntiSetting : public ScriptableObject {
    KESH_OBJECT(AntiSetting, ScriptableObject)
public:
    // The project's name as registered with the service back end.
    std::string projectName;
    // Address of the settings document query.
    std::string isAntiDataUrl;
    // The build's distribution channel: a member name of the service kit's ChannelName.
    std::string channel = "IOS";
    // Font of every AntiText label; none keeps the labels' own.
    Ptr<Font> textFont;
    bool isShowAgeBtn = false;
    bool isShowPrivacyBtn = false;

    // The loaded asset; none, with an error, when the content has none.
    static AntiSetting* Instance();

    // The installed document; none until a download succeeded.
    static const AntiSettingData* antiSettingData();

    static std::string privacyTips() { return General().privacyTips; }
    static std::string RegisterTips() { return General().registerTips; }
    static std::string isRealIdUrl() { return General().isRealIdUrl; }
    static std::string isHolidayUrl() { return General().isHolidayUrl; }
    static std::string isPrivacyUrl() { return General().isPrivacyUrl; }
    static bool showPrivacy() { return General().showPrivacy; }
    static bool supportAntiAddictionSystem() { return General().supportAntiAddictionSystem; }
    static bool hasPayContent() { return Project().hasPayContent; }
    static std::string payText() { return General().payText; }
    static std::string noPayText() { return General().noPayText; }
    static std::string noDataText() { return General().noDataText; }
    static std::string limitHourText() { return General().limitHourText; }
    static std::string timeLimitText() { return General().timeLimitText; }
    static std::string playTimeText() { return General().playTimeText; }
    static std::string registerSuccessText() { return General().registerSuccessText; }
    static std::string AgeTipContent() { return Project().ageTipContent; }
    static const AntiPaySetting& paySetting() { return General().paySetting; }
    static const AntiTimeLimitData& timeLimitSetting() { return General().timeLimitSetting; }

    // The spending fragment of this game: payText with paid content, else noPayText.
    static std::string PayFragment() { return hasPayContent() ? payText() : noPayText(); }
    // warningText with {0} timeLimitText and {1} the spending fragment.
    static std::string warningText();
    // timeEndText with {0} the whole quotient of 1 by limitTimeTextRate (0 for a rate of 0).
    static std::string timeEndText();
    // registerSuccessText_UnderAge with {0} timeLimitText.
    static std::string registerSuccessText_UnderAge();
    // The badge; Eight for any value outside the three and while no document is installed.
    static AgeTipType aboveAge();

    // The quotient timeEndText shows for a rate.
    static int TimeEndValue(int limitTimeTextRate);
    // The back end's cap code of a kind (-1 for None and unknown ones), and of a spending warning.
    static int GetPayLimitType(PayLimitType type);
    static int GetPayLimitType(WarningType warningType);
    static AgeTipType AgeTipFor(int aboveAge);

private:
    static const AntiGeneralSettingData& General();
    static const AntiProjectSettingData& Project();
};

// `format` with each "{n}" replaced by the n-th argument; other braces stay as they are.
std::string AntiFormat(const std::string& format, const std::vector<std::string>& args);

}  // namespace kesh
