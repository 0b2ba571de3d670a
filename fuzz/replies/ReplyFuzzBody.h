#pragma once
// Feeds arbitrary text to every reader of back-end replies (the service kit's typed replies, the
// anti-addiction kit's settings, real-name and publishing documents) and to the kits' log mask.
// Each must return without a crash; a reply keeps its text as it came, and a quoted body stays
// within the log's bound.

#include <string>
#include <string_view>

#include "engine/core/JsonIO.h"
#include "kits/antiaddiction/AddictionRegisterWindow.h"
#include "kits/antiaddiction/AntiSettingData.h"
#include "kits/antiaddiction/PublishInformation.h"
#include "kits/base/KitLogMask.h"
#include "kits/service/BaseResponse.h"
#include "kits/service/TrackingPointModule.h"
#include "kits/service/UserModule.h"

namespace kesh::fuzz {

// Empty when every reader kept its rule, else what went wrong.
inline std::string ReplyFault(std::string_view bytes) {
    const std::string text(bytes);
    if (JsonUtils::ParserResponse<LoginSuccessResponse>(text).responseText != text) return "login reply lost its text";
    if (JsonUtils::ParserResponse<TokenLoginResponse>(text).responseText != text) return "token reply lost its text";
    if (JsonUtils::ParserResponse<TrackingPointResponse>(text).responseText != text) return "tracking reply lost its text";
    if (JsonUtils::ParserResponse<FailResponse>(text).responseText != text) return "fail reply lost its text";
    AntiSettingResponse setting = AntiSettingResponse::Parse(text);
    if (setting.IsSuccess() && !JsonIO::Parse(text, true)) return "an unreadable settings reply read as a success";
    RealNameResult::Parse(text);
    std::string plate;
    PublishInformation::ParsingPackets(text, plate);
    if (KitLogMask::Bounded(text).size() > KitLogMask::MaxLoggedChars + 64) return "a quoted body passed the log's bound";
    KitLogMask::MaskSecrets(text);
    return "";
}

}  // namespace kesh::fuzz
