/*
 * Builds tracking events as JSON and posts them with a request type that adds the stored client
 * tag as a header. PostChannel and PostEvent both end in PostTracking, which turns the event into
 * text before anything is sent. The tag lives in the preference store, not in the module, so it is
 * shared by all instances and read anew for each request.
 */
#include "kits/service/TrackingPointModule.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PreferenceStore.h"
#include "kits/service/LogUtils.h"

namespace kesh {

// The names must stay in the enum's order, since the value is the index: HUAWEI is 2 and gives
// names[2]. A value past the table comes out as its number, so 12 gives "12".
std::string ChannelNameText(ChannelName channel) {
    static constexpr std::array<const char*, 12> names = {"IOS",      "IOSCN", "HUAWEI", "TAPTAP", "HYKB", "XIAOMI",
                                                          "BILIBILI", "VIVO",  "STEAM",  "WEGAME", "OPPO", "TEST"};
    auto i = static_cast<size_t>(channel);
    return i < names.size() ? names[i] : std::to_string(i);
}

void TextEventParam::Write(nlohmann::json& out) const {
    for (auto& [name, value] : members) out[name] = value;
}

// The parameters are polymorphic, so their own virtual Write fills a nested object; without
// parameters the member is still sent, as null.
void TrackingPointData::Write(nlohmann::json& out) const {
    if (eventParams) {
        nlohmann::json params = nlohmann::json::object();
        eventParams->Write(params);
        out["eventParams"] = std::move(params);
    } else {
        out["eventParams"] = nullptr;
    }
    Keshgame::JsonFields::Write(out, *this);
}

std::string TrackingJsonRequest::ClientTag() { return PreferenceStore::GetString(ClientTagKey); }

void TrackingJsonRequest::ClientTag(const std::string& value) {
    // Taken from a reply: a value that cannot go into a header is never kept.
    if (value.size() > MaxClientTagLength || !HttpClient::IsHeaderValueSafe(value)) {
        Debug::LogError("the client tag holds a line break or is too long; not kept");
        return;
    }
    PreferenceStore::SetString(ClientTagKey, value);
    if (!PreferenceStore::Save()) Debug::LogError("the client tag could not be saved");
}

// The base class adds its headers first; with no tag stored the header is left out rather than
// sent empty.
void TrackingJsonRequest::OnSetHeader(HttpHeaders& headers) {
    JsonRequest::OnSetHeader(headers);
    std::string tag = ClientTag();
    if (!tag.empty()) headers.emplace_back("Client-Tag", tag);
}

void TrackingPointResponse::ReadData(const nlohmann::json& json) { Keshgame::JsonFields::Read(json, data); }

// A missing name is only logged, so the caller goes on with an empty optional. The reference
// points into the module and must not outlive it.
const std::optional<std::string>& TrackingPointModule::GetProjectName() const {
    if (!projectName) Debug::LogError("项目名称没有设置");
    return projectName;
}

// The first tag wins: with "a" stored, a reply carrying "b" changes nothing. A refused tag leaves
// the store empty, so a later reply can still supply one.
void TrackingPointModule::KeepFirstClientTag(const std::string& tag) {
    if (!tag.empty() && TrackingJsonRequest::ClientTag().empty()) TrackingJsonRequest::ClientTag(tag);
}

void TrackingPointModule::PostChannel(const std::string& channelName, ReplyAction<TrackingPointResponse> successHandle,
                                      FailAction failHandle) {
    auto params = std::make_shared<ChannelEventParam>();
    params->channelName = channelName;
    // The game's own name goes into the parameters, while the event itself carries the fixed
    // common name.
    params->projectName = GetProjectName();
    TrackingPointData data;
    data.eventId = TrackingConfig::CHANNEL_STATISTICS;
    data.projectName = commonProjectName;
    data.eventParams = params;
    PostTracking(method, data, std::move(successHandle), std::move(failHandle));
}

void TrackingPointModule::PostEvent(const TrackingPointData& data, Action success, Action fail) {
    PostTracking(
        method, data,
        [success = std::move(success)](const TrackingPointResponse& reply) {
            Debug::Log(LogUtils::MaskSecrets("baseResponse:" + reply.message));
            // Kept before the caller's action runs, so an event posted from that action already
            // carries the tag.
            KeepFirstClientTag(reply.data.clientTag);
            if (success) success();
        },
        [fail = std::move(fail)](const FailResponse& reply) {
            Debug::Log(LogUtils::MaskSecrets("failHandle:" + reply.message));
            if (fail) fail();
        });
}

void TrackingPointModule::PostTracking(const std::string& trackMethod, const TrackingPointData& data,
                                       ReplyAction<TrackingPointResponse> successHandle, FailAction failHandle) {
    auto json = ToJson(data);
    if (!json) return RequestManager::FailLater("the tracking event cannot be written", std::move(failHandle));
    PostData<TrackingPointResponse>(RequestManager::ServerUrl(), trackMethod, std::make_shared<TrackingJsonRequest>(*json),
                                    std::move(successHandle), std::move(failHandle));
}

}  // namespace kesh
