#pragma once
// One peer frame through the whole receiving path: unpacking, dispatch by id to typed and plain
// listeners, decoding. A record that decodes must survive an encode and decode unchanged.

#include <string>
#include <string_view>

#include "framework/core/net/KeshNetUtil.h"
#include "framework/core/net/NetEventCenter.h"
#include "framework/core/net/ProtobufHelper.h"

namespace kesh::fuzz {

struct NetFrameProbe {
    std::string fault;
    template <class T>
    void Check(MessageId, const T& record) {
        auto bytes = ProtobufHelper::Serialize(record);
        if (!bytes) {
            fault = "a decoded record does not encode";
            return;
        }
        auto again = ProtobufHelper::DeSerialize<T>(*bytes);
        if (!again || again->SerializeAsString() != record.SerializeAsString()) fault = "a record changed through encode and decode";
    }
    void Plain(MessageId) {}
};

// Empty when the frame went through soundly, else what went wrong.
inline std::string NetFrameFault(std::string_view frame) {
    NetFrameProbe probe;
    NetEventCenter::RemoveAllEvent();
    NetEventCenter::AddListener(MessageId::ChatMsg, NetRecordCallBack<KeshNet::ChatMsg>(&probe, &NetFrameProbe::Check<KeshNet::ChatMsg>));
    NetEventCenter::AddListener(MessageId::RoomEnterResponse,
                                NetRecordCallBack<KeshNet::RoomEnterResponse>(&probe, &NetFrameProbe::Check<KeshNet::RoomEnterResponse>));
    NetEventCenter::AddListener(
        MessageId::P2PSessionConnectFailResponse,
        NetRecordCallBack<KeshNet::P2PSessionConnectFailResponse>(&probe, &NetFrameProbe::Check<KeshNet::P2PSessionConnectFailResponse>));
    NetEventCenter::AddListener(MessageId::RoomListUpdateResponse, NetEventCallBack(&probe, &NetFrameProbe::Plain));
    if (auto packet = KeshNetUtil::UnPackMessage(frame)) NetEventCenter::PostMessage(*packet);
    NetEventCenter::RemoveAllEvent();
    return probe.fault;
}

}  // namespace kesh::fuzz
