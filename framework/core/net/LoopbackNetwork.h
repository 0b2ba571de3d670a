#pragma once
// LoopbackNetwork: a transport inside one process. A LoopbackHub holds the lobby (rooms, their
// data and members); each LoopbackNetwork is one user's end. Packets and notices wait in the
// receiving end's queue until its ReadPacketImplement, as they would over a real service.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/net/BaseNetInterface.h"

namespace kesh {

class LoopbackNetwork;

class LoopbackHub : public std::enable_shared_from_this<LoopbackHub> {
public:
    struct Room {
        LobbyRoomInfo info;
        bool joinable = true;
        std::string owner;
        std::vector<std::string> members;  // in the order they entered
        std::map<std::string, std::string> data;
        std::map<std::string, std::map<std::string, std::string>> memberData;
    };

    static std::shared_ptr<LoopbackHub> Create() { return std::shared_ptr<LoopbackHub>(new LoopbackHub()); }
    // A new user's end of this hub.
    std::shared_ptr<LoopbackNetwork> Connect(const std::string& userId, const std::string& userName);

    Room* FindRoom(const std::string& roomId);
    const std::vector<Room>& Rooms() const { return rooms; }
    // Packets handed to the hub so far, sent or not (for checks of what went over the wire).
    const std::vector<KeshNet::SendPacketRequest>& SentPackets() const { return sent; }

private:
    friend class LoopbackNetwork;
    LoopbackHub() = default;
    LoopbackNetwork* FindUser(const std::string& userId) const;

    std::vector<Room> rooms;
    std::map<std::string, LoopbackNetwork*> users;  // ends unregister when they go
    std::vector<KeshNet::SendPacketRequest> sent;
    int nextRoomNumber = 1;
};

class LoopbackNetwork : public BaseNetInterface {
public:
    LoopbackNetwork(std::shared_ptr<LoopbackHub> hub, std::string userId, std::string userName);
    ~LoopbackNetwork() override;
    LoopbackNetwork(const LoopbackNetwork&) = delete;
    LoopbackNetwork& operator=(const LoopbackNetwork&) = delete;

    void OnCreateRoomImplement(const KeshNet::CreateRoomRequest& request) override;
    void OnSetRoomDataImplement(const KeshNet::SetRoomDataRequest& request) override;
    void OnSetLobbyJoinableImplement(const KeshNet::SetRoomJoinableRequest& request) override;
    void OnSetRoomMemberDataImplement(const KeshNet::SetRoomMemberDataRequest& request) override;
    void OnJoinRoomImplement(const KeshNet::JoinRoomRequest& request) override;
    void OnLeaveRoomImplement() override;
    // Lists the joinable public rooms; a range counts only when endIndex is past startIndex.
    void OnRequestRoomListImplement(const KeshNet::GetRoomListRequest& request) override;
    void OnInviteUserToRoomListImplement(const KeshNet::InviteUserToRoomRequest& request) override;
    void OnSendPacketToUserImplement(const KeshNet::SendPacketRequest& request) override;
    std::string GetRoomDataImplement(const std::string& roomId, const std::string& key) override;
    std::string GetRoomMemberDataImplement(const std::string& roomId, const std::string& userId, const std::string& key) override;
    std::string GetRoomMemberUserIdImplement(const std::string& roomId, int index) override;
    LobbyRoomInfo GetRoomInfoImplement(const std::string& roomId) override;
    LobbyRoomInfo GetRoomInfoByIndexImplement(int index) override;
    int GetRoomMemberCountImplement(const std::string& roomId) override;
    std::string CurrentRoomIdImplement() override { return currentRoom; }
    std::string CurrentUserIdImplement() override { return userId; }
    std::string CurrentUserNameImplement() override { return userName; }
    int TotalRoomCountImplement() override { return static_cast<int>(roomList.size()); }
    bool IsInRoomImplement() override { return !currentRoom.empty(); }
    bool IsInRoomImplement(const std::string& roomId, const std::string& userId) override;
    std::string GetRoomOwnerUserIdImplement(const std::string& roomId) override;
    void ReadPacketImplement() override;

    // Notices and packets waiting for the next read.
    size_t PendingCount() const { return pending.size(); }
    // Forgets what waits unread: for a stand-in peer in the same process, whose notices would
    // otherwise reach the process's one event centre.
    void DropPending() { pending.clear(); }
    // Puts raw bytes in this end's queue as if a peer had sent them.
    void Internal_Receive(std::string bytes);

private:
    void Post(std::function<void()> notice) { pending.push_back(std::move(notice)); }
    void PostToMembers(const LoopbackHub::Room& room, void (BaseNetInterface::*notice)());
    void Enter(const std::string& roomId);
    void RefuseEntry(const std::string& roomId, const std::string& why);

    std::shared_ptr<LoopbackHub> hub;
    std::string userId, userName, currentRoom;
    std::vector<LobbyRoomInfo> roomList;
    std::deque<std::function<void()>> pending;
};

}  // namespace kesh
