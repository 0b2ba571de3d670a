/*
 * Turns what a transport reports into events on NetEventCenter. Packet bytes are unpacked first,
 * and a frame that cannot be unpacked raises no event. On a room entry, a remembered creation
 * request is used up to write the room's type and name before the entry itself is posted.
 */
#include "framework/core/net/BaseNetInterface.h"

#include "framework/core/net/KeshNetUtil.h"
#include "framework/core/net/NetEventCenter.h"

namespace kesh {

void BaseNetInterface::SetRoomData(const std::string& roomId, const std::string& roomKey, const std::string& roomValue) {
    KeshNet::SetRoomDataRequest request;
    request.set_roomid(roomId);
    request.set_roomkey(roomKey);
    request.set_roomvalue(roomValue);
    OnSetRoomDataImplement(request);
}

void BaseNetInterface::ReadPacketCallBack(const std::string& bytes) {
    auto packet = KeshNetUtil::UnPackMessage(bytes);
    // An empty result needs no message here, since UnPackMessage has logged the reason.
    if (packet) NetEventCenter::PostMessage(*packet);
}

void BaseNetInterface::RoomEnterCallBack(const KeshNet::RoomEnterResponse& response) {
    if (_cacheCreateRoomRequest) {
        // Taken out first: the transport may report another entry from inside these calls.
        KeshNet::CreateRoomRequest created = std::move(*_cacheCreateRoomRequest);
        // Moving the value out leaves the optional still set; this reset is what makes a further
        // entry skip the block.
        _cacheCreateRoomRequest.reset();
        // The type is stored as the decimal text of its enum number, a form that
        // KeshNetUtil::ToIntEnum reads back.
        SetRoomData(response.roomid(), std::string(Defines::RoomTypeDefine), std::to_string(static_cast<int>(created.roomtype())));
        SetRoomData(response.roomid(), std::string(Defines::RoomNameDefine), created.roomname());
    }
    NetEventCenter::Post(MessageId::RoomEnterResponse, response);
}

void BaseNetInterface::P2PSessionConnectFailCallBack(const KeshNet::P2PSessionConnectFailResponse& response) {
    NetEventCenter::Post(MessageId::P2PSessionConnectFailResponse, response);
}

void BaseNetInterface::LeaveRoomCallBack() { NetEventCenter::Post(MessageId::LeaveRoomResponse); }
void BaseNetInterface::RoomListResponseCallBack() { NetEventCenter::Post(MessageId::RoomListUpdateResponse); }
void BaseNetInterface::RoomCreatedResponseCallBack() { NetEventCenter::Post(MessageId::RoomCreatedResponse); }
void BaseNetInterface::RoomDataUpdateCallBack() { NetEventCenter::Post(MessageId::RoomDataUpdateResponse); }
void BaseNetInterface::DispatchEvent(MessageId id) { NetEventCenter::Post(id); }

}  // namespace kesh
