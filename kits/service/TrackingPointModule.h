#pragma once
// The tracking module: play-tracking events posted to the back end's tracking endpoint. The first
// client tag a successful reply carries is kept in the preference store and sent with every
// later event in the header "Client-Tag".

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/JsonFields.h"
#include "kits/service/BaseModule.h"

namespace kesh {

struct TrackingConfig {
    static constexpr const char* CHANNEL_STATISTICS = "channel_statistics";
    static constexpr const char* CHANNEL_MINIGAME = "miniGameTime";
    static constexpr const char* CHANNEL_PLAYTIMES = "chapterClear";
};

// The distribution channels, sent by member name.
enum class ChannelName { IOS, IOSCN, HUAWEI, TAPTAP, HYKB, XIAOMI, BILIBILI, VIVO, STEAM, WEGAME, OPPO, TEST };
std::string ChannelNameText(ChannelName channel);

// Event parameters: each record writes its string members under `eventParams`.
class BaseEventParm {
public:
    virtual ~BaseEventParm() = default;
    virtual void Write(nlohmann::json& out) const = 0;
};
class EventParam : public BaseEventParm {
public:
    void Write(nlohmann::json&) const override {}
};

// Parameters given as an ordered list of string members, for events the kit has no record of.
class TextEventParam : public EventParam {
public:
    TextEventParam() = default;
    TextEventParam(std::initializer_list<std::pair<std::string, std::string>> members) : members(members) {}
    std::vector<std::pair<std::string, std::string>> members;
    void Write(nlohmann::json& out) const override;
};

class ChannelEventParam : public EventParam {
public:
    std::optional<std::string> channelName;
    std::optional<std::string> projectName;
    void Write(nlohmann::json& out) const override { Keshgame::JsonFields::Write(out, *this); }
    KESH_JSON_FIELDS(ChannelEventParam, channelName, projectName)
};

class TrackingPointData : public BasePostForm {
public:
    std::shared_ptr<EventParam> eventParams;
    std::optional<std::string> projectName;
    std::optional<std::string> eventId;
    // `eventParams` as the parameters' own object, or null.
    void Write(nlohmann::json& out) const override;
    KESH_JSON_FIELDS(TrackingPointData, projectName, eventId)
};

class TrackingJsonRequest : public JsonRequest {
public:
    static constexpr const char* ClientTagKey = "PellanGame_ClientTag";
    // The longest client tag kept; a longer one, or one with a line break, is refused.
    static constexpr size_t MaxClientTagLength = 256;
    using JsonRequest::JsonRequest;

    // The stored client tag; "" when none.
    static std::string ClientTag();
    // Stores the tag and saves the preference store at once.
    static void ClientTag(const std::string& value);

protected:
    void OnSetHeader(HttpHeaders& headers) override;
};

class TrackingPointResponse : public SuccessResponse {
public:
    struct Data {
        std::string clientTag;
        KESH_JSON_FIELDS(Data, clientTag)
    } data;

protected:
    void ReadData(const nlohmann::json& data) override;
};

class TrackingPointModule : public BaseModule {
public:
    using Action = std::function<void()>;

    void SetProjectName(std::string name) { projectName = std::move(name); }
    // The game's project name; none, with the error logged, while unset.
    const std::optional<std::string>& GetProjectName() const;

    // The "channel_statistics" event; the caller's actions get the reply itself.
    void PostChannel(const std::string& channelName, ReplyAction<TrackingPointResponse> successHandle, FailAction failHandle);
    // A complete event built by the caller. On success the reply's client tag is kept when none
    // is stored yet; either action may be empty.
    void PostEvent(const TrackingPointData& data, Action success = {}, Action fail = {});
    void PostTracking(const std::string& method, const TrackingPointData& data, ReplyAction<TrackingPointResponse> successHandle,
                      FailAction failHandle);

    // Keeps `tag` as the client tag unless one is stored or `tag` is empty.
    static void KeepFirstClientTag(const std::string& tag);

    const std::string& Method() const { return method; }

private:
    std::string method = "plat/track/data/submitTrackData";
    std::string commonProjectName = "PELLANGAME_SERVICE";
    std::optional<std::string> projectName;
};

}  // namespace kesh
