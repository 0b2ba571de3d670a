/*
 * Separates what callers use from what a transport supplies: plain methods forward to virtual
 * hooks, and results come back through the callbacks, which post events to NetEventCenter. A
 * transport derives from the class, overrides the hooks and calls the callbacks. The one piece of
 * state is the creation request, set by CreateRoom and used up by RoomEnterCallBack.
 */
#pragma once
// BaseNetInterface: the contract of a room-networking transport (lobby, room data, peer packets)
// and the callbacks through which a transport reports what happened, on the main thread.

#include <optional>
#include <string>

#include "framework/core/net/NetTypes.h"

namespace kesh {

// The hooks are public as well, but callers should go through the plain methods: calling
// OnCreateRoomImplement directly, for example, would leave the request unremembered and the new
// room without its type and name.
class BaseNetInterface {
public:
    // Virtual, so that a transport can be destroyed through a pointer to this class.
    virtual ~BaseNetInterface() = default;

    void Enter() { OnEnterHandle(); }
    void Exit() { OnExitHandle(); }
    // Remembered until the next room entry, which stamps its type and name on the room.
    void CreateRoom(const KeshNet::CreateRoomRequest& request) {
        // Stored before the hook runs, so a transport that reports the entry from inside
        // OnCreateRoomImplement still finds it. A second call before any entry replaces the first
        // request.
        _cacheCreateRoomRequest = request;
        OnCreateRoomImplement(request);
    }
    void SetRoomData(const KeshNet::SetRoomDataRequest& request) { OnSetRoomDataImplement(request); }
    void SetRoomData(const std::string& roomId, const std::string& roomKey, const std::string& roomValue);
    void SetLobbyJoinable(const KeshNet::SetRoomJoinableRequest& request) { OnSetLobbyJoinableImplement(request); }
    void SetRoomMemberData(const KeshNet::SetRoomMemberDataRequest& request) { OnSetRoomMemberDataImplement(request); }
    void JoinRoom(const KeshNet::JoinRoomRequest& request) { OnJoinRoomImplement(request); }
    void LeaveRoom() { OnLeaveRoomImplement(); }
    void RequestRoomList(const KeshNet::GetRoomListRequest& request) { OnRequestRoomListImplement(request); }
    void InviteUserToRoom(const KeshNet::InviteUserToRoomRequest& request) { OnInviteUserToRoomListImplement(request); }
    void SendPacketToUser(const KeshNet::SendPacketRequest& request) { OnSendPacketToUserImplement(request); }
    // This and the queries below ask the transport at each call; the class keeps no copy of room
    // or member data.
    std::string GetRoomData(const std::string& roomId, const std::string& key) { return GetRoomDataImplement(roomId, key); }
    std::string GetRoomMemberData(const std::string& roomId, const std::string& userId, const std::string& key) {
        return GetRoomMemberDataImplement(roomId, userId, key);
    }
    std::string GetRoomMemberUserId(const std::string& roomId, int index) { return GetRoomMemberUserIdImplement(roomId, index); }
    int GetRoomMemberCount(const std::string& roomId) { return GetRoomMemberCountImplement(roomId); }
    std::string CurrentRoomId() { return CurrentRoomIdImplement(); }
    std::string CurrentUserId() { return CurrentUserIdImplement(); }
    std::string CurrentUserName() { return CurrentUserNameImplement(); }
    int TotalRoomCount() { return TotalRoomCountImplement(); }
    bool IsInRoom() { return IsInRoomImplement(); }
    bool IsInRoom(const std::string& roomId, const std::string& userId) { return IsInRoomImplement(roomId, userId); }
    std::string GetRoomOwnerUserId(const std::string& roomId) { return GetRoomOwnerUserIdImplement(roomId); }
    LobbyRoomInfo GetRoomInfo(const std::string& roomId) { return GetRoomInfoImplement(roomId); }
    // The index is handed on as given, so its valid range is the transport's to define.
    LobbyRoomInfo GetRoomInfoByIndex(int index) { return GetRoomInfoByIndexImplement(index); }
    // Packets reach listeners by this path: the hook passes each one to ReadPacketCallBack, which
    // unpacks it and posts it.
    void ReadPacket() { ReadPacketImplement(); }

    // Called by the transport.
    void ReadPacketCallBack(const std::string& bytes);
    // An entry with no remembered request, as after JoinRoom alone, writes no room data and just
    // posts the event.
    void RoomEnterCallBack(const KeshNet::RoomEnterResponse& response);
    void P2PSessionConnectFailCallBack(const KeshNet::P2PSessionConnectFailResponse& response);
    void LeaveRoomCallBack();
    void RoomListResponseCallBack();
    void RoomCreatedResponseCallBack();
    void RoomDataUpdateCallBack();
    // For an event that carries no record; the template below posts one along with the id.
    void DispatchEvent(MessageId id);
    // The body stands after the class, below the include of NetEventCenter.h, whose Post it calls.
    template <class T>
    void DispatchEvent(MessageId id, const T& record);

    // Empty until CreateRoom is called and again once an entry has used the request up. The
    // reference is to the member itself, so copy the request if it must outlast the next entry.
    const std::optional<KeshNet::CreateRoomRequest>& CachedCreateRoomRequest() const { return _cacheCreateRoomRequest; }

    // Entering and leaving do nothing unless a transport overrides these two; the remaining hooks
    // are pure, and a transport must supply them all before it can be created.
    virtual void OnEnterHandle() {}
    virtual void OnExitHandle() {}
    virtual void OnCreateRoomImplement(const KeshNet::CreateRoomRequest& request) = 0;
    // Also reached from RoomEnterCallBack, twice for a created room, so a transport must be able
    // to take these writes while it is still reporting the entry.
    virtual void OnSetRoomDataImplement(const KeshNet::SetRoomDataRequest& request) = 0;
    virtual void OnSetLobbyJoinableImplement(const KeshNet::SetRoomJoinableRequest& request) = 0;
    virtual void OnSetRoomMemberDataImplement(const KeshNet::SetRoomMemberDataRequest& request) = 0;
    virtual void OnJoinRoomImplement(const KeshNet::JoinRoomRequest& request) = 0;
    virtual void OnLeaveRoomImplement() = 0;
    virtual void OnRequestRoomListImplement(const KeshNet::GetRoomListRequest& request) = 0;
    virtual void OnInviteUserToRoomListImplement(const KeshNet::InviteUserToRoomRequest& request) = 0;
    virtual void OnSendPacketToUserImplement(const KeshNet::SendPacketRequest& request) = 0;
    virtual std::string GetRoomDataImplement(const std::string& roomId, const std::string& key) = 0;
    virtual std::string GetRoomMemberDataImplement(const std::string& roomId, const std::string& userId, const std::string& key) = 0;
    virtual std::string GetRoomMemberUserIdImplement(const std::string& roomId, int index) = 0;
    virtual LobbyRoomInfo GetRoomInfoImplement(const std::string& roomId) = 0;
    virtual LobbyRoomInfo GetRoomInfoByIndexImplement(int index) = 0;
    virtual int GetRoomMemberCountImplement(const std::string& roomId) = 0;
    virtual std::string CurrentRoomIdImplement() = 0;
    virtual std::string CurrentUserIdImplement() = 0;
    virtual std::string CurrentUserNameImplement() = 0;
    virtual int TotalRoomCountImplement() = 0;
    virtual bool IsInRoomImplement() = 0;
    // Separate from the hook above despite the shared name: this one asks about a given user in a
    // given room.
    virtual bool IsInRoomImplement(const std::string& roomId, const std::string& userId) = 0;
    virtual std::string GetRoomOwnerUserIdImplement(const std::string& roomId) = 0;
    // Reads every pending packet and hands each to ReadPacketCallBack.
    virtual void ReadPacketImplement() = 0;

protected:
    // Set means a created room has not been entered yet; a transport can read it here.
    std::optional<KeshNet::CreateRoomRequest> _cacheCreateRoomRequest;
};

}  // namespace kesh

#include "framework/core/net/NetEventCenter.h"

// Kept in the header because a template's body must be visible wherever it is used with a new
// record type.
template <class T>
void kesh::BaseNetInterface::DispatchEvent(MessageId id, const T& record) {
    NetEventCenter::Post(id, record);
}
