#pragma once
// One peer frame through the whole receiving path: unpacking, dispatch by id to typed and plain
// listeners, decoding. A record that decodes must mean the same after an encode and decode: the
// encoder leaves out optional fields equal to their default, so the bytes may differ while every
// field still reads the same.

#include <string>
#include <string_view>

#include <google/protobuf/util/field_comparator.h>
#include <google/protobuf/util/message_differencer.h>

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
        if (!again) {
            fault = "an encoded record does not decode";
            return;
        }
        if (std::string difference = Difference(record, *again); !difference.empty())
            fault = "a record changed through encode and decode: " + difference;
        else if (auto twice = ProtobufHelper::Serialize(*again); !twice || *twice != *bytes)
            fault = "a record encodes differently once decoded";
    }
    // Empty when both read the same field by field (an unset field reads as its default).
    static std::string Difference(const google::protobuf::Message& a, const google::protobuf::Message& b) {
        google::protobuf::util::DefaultFieldComparator values;
        values.set_treat_nan_as_equal(true);
        std::string report;
        bool same = false;
        {  // the report is complete once the differencer is gone
            google::protobuf::util::MessageDifferencer differ;
            differ.set_message_field_comparison(google::protobuf::util::MessageDifferencer::EQUIVALENT);
            differ.set_field_comparator(&values);
            differ.ReportDifferencesToString(&report);
            same = differ.Compare(a, b);
        }
        return same ? std::string() : (report.empty() ? std::string("fields differ") : report);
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
