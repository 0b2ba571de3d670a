#pragma once
// KeshNetWorking: the facade of the room-networking layer. Entered with a transport, it polls
// the transport once a frame through NetFrameDriver and forwards every room and packet call.

#include <memory>
#include <string>

#include "framework/core/net/BaseNetInterface.h"
#include "framework/core/net/KeshNetUtil.h"
#include "framework/core/net/ProtobufHelper.h"

namespace kesh {

class KeshNetWorking {
public:
    static KeshNetWorking& Instance();

    // Nothing when already entered or without a transport.
    void Enter(std::shared_ptr<BaseNetInterface> netInterface);
    void Exit();
    bool IsInNetWork() const { return _isEnterNetWork; }
    // The transport, kept after Exit; null before the first Enter.
    BaseNetInterface* NetInterface() const { return _netInterface.get(); }

    void ReadPacket();
    void CreateRoom(const KeshNet::CreateRoomRequest& request);
    void SetRoomData(const KeshNet::SetRoomDataRequest& request);
    void SetLobbyJoinable(const KeshNet::SetRoomJoinableRequest& request);
    void SetRoomMemberData(const KeshNet::SetRoomMemberDataRequest& request);
    void JoinRoom(const KeshNet::JoinRoomRequest& request);
    void LeaveRoom();
    void RequestRoomList(const KeshNet::GetRoomListRequest& request);
    void InviteUserToRoom(const KeshNet::InviteUserToRoomRequest& request);
    void SendPacketToUser(const KeshNet::SendPacketRequest& request);

    std::string GetRoomData(const std::string& roomId, const std::string& key);
    std::string GetRoomMemberData(const std::string& roomId, const std::string& userId, const std::string& key);
    std::string GetRoomMemberUserId(const std::string& roomId, int index);
    int GetRoomMemberCount(const std::string& roomId);
    std::string GetRoomOwnerUserId(const std::string& roomId);
    LobbyRoomInfo GetRoomInfo(const std::string& roomId);
    LobbyRoomInfo GetRoomInfoByIndex(int index);
    std::string CurrentRoomId();
    std::string CurrentUserId();
    std::string CurrentUserName();
    int TotalRoomCount();
    bool IsInRoom();
    bool IsInRoom(const std::string& roomId, const std::string& userId);
    // Exact text comparison of the owner's and the user's ids.
    bool IsRoomOwner();
    bool IsRoomOwner(const std::string& roomId, const std::string& userId);

    // One frame per member of the current room, in member order; the sender only with includeSelf.
    void SendDataToRoom(MessageId id, const google::protobuf::Message& record, bool includeSelf);
    // Encodes, packs and hands one frame to the transport; nothing when the record does not encode.
    void SendPacketToUser(const std::string& receiverId, MessageId id, const google::protobuf::Message& record);


private:
    friend class RunState;
    KeshNetWorking() = default;
    bool _isEnterNetWork = false;
    std::shared_ptr<BaseNetInterface> _netInterface;
};

}  // namespace kesh
