#pragma once
// NetTypes: message ids, received frames, room listings and the room-data keys shared by the
// room-networking layer and its transports.

#include <string>
#include <string_view>

#include "framework/core/net/KeshNet.pb.h"

namespace kesh {

// Also the 4-byte id at the head of a frame. 1 to 6 are local notices of the transport.
enum class MessageId : int {
    None = 0,
    RoomDataUpdateResponse = 1,
    RoomListUpdateResponse = 2,
    RoomCreatedResponse = 3,
    RoomEnterResponse = 4,
    LeaveRoomResponse = 5,
    P2PSessionConnectFailResponse = 6,
    ChatMsg = 101,
};

// The id's declared name, or its number for an id this layer does not define.
std::string MessageIdName(MessageId id);

// A received frame split into id and body.
struct KeshMsgPacket {
    int msgId = 0;
    std::string packetBytes;
};

// One room as the transport lists it.
struct LobbyRoomInfo {
    std::string roomId;
    std::string roomName;
    KeshNet::RoomType roomType = KeshNet::Private;
    int maxMemberCount = 0;
};

struct Defines {
    static constexpr std::string_view RoomTypeDefine = "RoomTypeDefine";
    static constexpr std::string_view RoomNameDefine = "RoomNameDefine";
};

}  // namespace kesh
