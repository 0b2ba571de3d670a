/*
 * Simulates a lobby service in memory: the ends act directly on the rooms of one shared hub, while
 * the resulting notices and packets are queued as closures. Room changes are therefore visible to
 * queries at once, but callbacks run only when the end concerned reads its queue. Creating and
 * joining both finish in Enter, which leaves the old room first, and refusals are reported through
 * the same enter callback as successes. There is no locking, so the hub and its ends belong on one
 * thread.
 */
#include "framework/core/net/LoopbackNetwork.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace kesh {

// shared_from_this needs the hub to be owned by a shared_ptr, which Create ensures. Each end then
// shares ownership of the hub, so the hub outlives its ends, while the hub keeps only raw pointers
// back and no ownership cycle arises.
std::shared_ptr<LoopbackNetwork> LoopbackHub::Connect(const std::string& userId, const std::string& userName) {
    return std::make_shared<LoopbackNetwork>(shared_from_this(), userId, userName);
}

// The pointer aims into the rooms vector, so adding or removing a room can invalidate it. Look the
// room up again after either.
LoopbackHub::Room* LoopbackHub::FindRoom(const std::string& roomId) {
    auto found = std::find_if(rooms.begin(), rooms.end(), [&](const Room& r) { return r.info.roomId == roomId; });
    return found == rooms.end() ? nullptr : &*found;
}

LoopbackNetwork* LoopbackHub::FindUser(const std::string& userId) const {
    auto found = users.find(userId);
    return found == users.end() ? nullptr : found->second;
}

LoopbackNetwork::LoopbackNetwork(std::shared_ptr<LoopbackHub> hub, std::string userId, std::string userName)
    : hub(std::move(hub)), userId(std::move(userId)), userName(std::move(userName)) {
    // The parameters shadow the members and have already been moved from, so this-> is needed to
    // reach the real values. Connecting a user id again replaces the earlier end in the map.
    this->hub->users[this->userId] = this;
}

// Leaving comes first, while this end is still registered, so the remaining members hear of it and
// ownership can pass on. The leave notice posted to this end is dropped with its queue.
LoopbackNetwork::~LoopbackNetwork() {
    if (!currentRoom.empty()) OnLeaveRoomImplement();
    auto found = hub->users.find(userId);
    // A newer end may have taken over the same user id; comparing the pointer keeps this
    // destructor from unregistering it.
    if (found != hub->users.end() && found->second == this) hub->users.erase(found);
}

// Each notice goes into the queue of the very end it will be called on, so members react at their
// own next read. Members without a connected end are skipped.
void LoopbackNetwork::PostToMembers(const LoopbackHub::Room& room, void (BaseNetInterface::*notice)()) {
    for (const std::string& member : room.members)
        if (LoopbackNetwork* end = hub->FindUser(member)) end->Post([end, notice] { (end->*notice)(); });
}

// Does no check of capacity or joinability; OnJoinRoomImplement does that before calling, and a
// room's creator enters without it.
void LoopbackNetwork::Enter(const std::string& roomId) {
    // Leaving first may remove the old room from the hub's list, so the new one is found after.
    if (!currentRoom.empty()) OnLeaveRoomImplement();
    LoopbackHub::Room* found = hub->FindRoom(roomId);
    if (!found) return RefuseEntry(roomId, "no such room");
    LoopbackHub::Room& room = *found;
    room.members.push_back(userId);
    currentRoom = room.info.roomId;
    KeshNet::RoomEnterResponse response;
    response.set_roomid(room.info.roomId);
    response.set_responsetype(KeshNet::ResponseSuccess);
    response.set_responsemessage("");
    Post([this, response] { RoomEnterCallBack(response); });
    // This end is already in the member list, so it gets the data update too, queued behind its
    // own enter response.
    PostToMembers(room, &BaseNetInterface::RoomDataUpdateCallBack);
}

void LoopbackNetwork::RefuseEntry(const std::string& roomId, const std::string& why) {
    KeshNet::RoomEnterResponse response;
    response.set_roomid(roomId);
    response.set_responsetype(KeshNet::ResponseFail);
    response.set_responsemessage(why);
    Post([this, response] { RoomEnterCallBack(response); });
}

// Queues the created notice before Enter queues the enter response, so handlers see creation
// first. The owner is set here, but the member list is still empty until Enter adds the creator.
void LoopbackNetwork::OnCreateRoomImplement(const KeshNet::CreateRoomRequest& request) {
    if (!currentRoom.empty()) OnLeaveRoomImplement();
    LoopbackHub::Room room;
    room.info.roomId = "room-" + std::to_string(hub->nextRoomNumber++);
    room.info.roomName = request.roomname();
    room.info.roomType = request.roomtype();
    room.info.maxMemberCount = request.maxmember();
    room.owner = userId;
    hub->rooms.push_back(room);
    Post([this] { RoomCreatedResponseCallBack(); });
    Enter(room.info.roomId);
}

void LoopbackNetwork::OnSetRoomDataImplement(const KeshNet::SetRoomDataRequest& request) {
    LoopbackHub::Room* room = hub->FindRoom(request.roomid());
    if (!room) return;
    room->data[request.roomkey()] = request.roomvalue();
    PostToMembers(*room, &BaseNetInterface::RoomDataUpdateCallBack);
}

void LoopbackNetwork::OnSetLobbyJoinableImplement(const KeshNet::SetRoomJoinableRequest& request) {
    // A request from anyone but the owner, or for an unknown room, is dropped without a notice.
    // Members already inside are unaffected when the room closes.
    if (LoopbackHub::Room* room = hub->FindRoom(request.roomid()); room && room->owner == userId) room->joinable = request.joinable();
}

void LoopbackNetwork::OnSetRoomMemberDataImplement(const KeshNet::SetRoomMemberDataRequest& request) {
    LoopbackHub::Room* room = hub->FindRoom(request.roomid());
    // Only a member can write, and the entry is keyed by this end's own user id, so one user
    // cannot overwrite another's member data.
    if (!room || std::find(room->members.begin(), room->members.end(), userId) == room->members.end()) return;
    room->memberData[userId][request.memberkey()] = request.membervalue();
    PostToMembers(*room, &BaseNetInterface::RoomDataUpdateCallBack);
}

// The checks run before the current room is left, so a refused join keeps the user where they are.
void LoopbackNetwork::OnJoinRoomImplement(const KeshNet::JoinRoomRequest& request) {
    LoopbackHub::Room* room = hub->FindRoom(request.roomid());
    if (!room) return RefuseEntry(request.roomid(), "no such room");
    if (std::find(room->members.begin(), room->members.end(), userId) != room->members.end())
        return RefuseEntry(request.roomid(), "already in the room");
    if (!room->joinable) return RefuseEntry(request.roomid(), "the room is closed");
    // With a maximum of 4, a room holding 3 members admits one more and a room holding 4 refuses.
    // A maximum of 0 refuses every join.
    if (static_cast<int>(room->members.size()) >= room->info.maxMemberCount) return RefuseEntry(request.roomid(), "the room is full");
    Enter(request.roomid());
}

void LoopbackNetwork::OnLeaveRoomImplement() {
    if (currentRoom.empty()) return;
    // Clearing currentRoom first makes this end count as outside any room from here on, and a
    // repeated leave does nothing. The old id is kept for the lookup below.
    std::string left = std::exchange(currentRoom, {});
    Post([this] { LeaveRoomCallBack(); });
    LoopbackHub::Room* room = hub->FindRoom(left);
    if (!room) return;
    std::erase(room->members, userId);
    room->memberData.erase(userId);
    // The last member leaving removes the room with its data. The erase invalidates the room
    // pointer, hence the return before anything else uses it.
    if (room->members.empty()) {
        std::erase_if(hub->rooms, [&](const LoopbackHub::Room& r) { return r.info.roomId == left; });
        return;
    }
    // Ownership passes to the longest-standing member: if A leaves a room entered in the order A,
    // B, C, B becomes owner. The list cannot be empty here, so front is valid.
    if (room->owner == userId) room->owner = room->members.front();
    PostToMembers(*room, &BaseNetInterface::RoomDataUpdateCallBack);
}

void LoopbackNetwork::OnRequestRoomListImplement(const KeshNet::GetRoomListRequest& request) {
    std::vector<LobbyRoomInfo> open;
    for (const auto& room : hub->rooms)
        if (room.joinable && room.info.roomType == KeshNet::Public) open.push_back(room.info);
    int start = request.startindex(), end = request.endindex();
    // The range is half open and clamped to the list. With 3 open rooms, 2 to 5 gives only the
    // third and 5 to 8 gives none; 0 to 0 or a negative start skips the slicing and keeps the
    // whole list.
    if (end > start && start >= 0) {
        auto first = std::min(open.size(), static_cast<size_t>(start));
        auto last = std::min(open.size(), static_cast<size_t>(end));
        open = std::vector<LobbyRoomInfo>(open.begin() + static_cast<long>(first), open.begin() + static_cast<long>(last));
    }
    // The list is a snapshot owned by this end. GetRoomInfoByIndexImplement and
    // TotalRoomCountImplement read it until the next request, even if rooms change meanwhile.
    roomList = std::move(open);
    Post([this] { RoomListResponseCallBack(); });
}

void LoopbackNetwork::OnInviteUserToRoomListImplement(const KeshNet::InviteUserToRoomRequest& request) {
    Debug::Log("loopback invitation of " + request.userid() + " to " + request.roomid());
}

void LoopbackNetwork::OnSendPacketToUserImplement(const KeshNet::SendPacketRequest& request) {
    // Recorded before the receiver is looked up, so packets to unknown users are kept as well.
    hub->sent.push_back(request);
    LoopbackNetwork* receiver = hub->FindUser(request.receiveid());
    if (!receiver) {
        KeshNet::P2PSessionConnectFailResponse fail;
        fail.set_remoteid(request.receiveid());
        fail.set_errormsg("no such user");
        Post([this, fail] { P2PSessionConnectFailCallBack(fail); });
        return;
    }
    // The bytes wait in the receiver's queue, also when a user sends to themselves; the sender
    // gets a notice only when the receiver is unknown.
    receiver->Internal_Receive(request.senddata());
}

void LoopbackNetwork::Internal_Receive(std::string bytes) {
    Post([this, bytes = std::move(bytes)] { ReadPacketCallBack(bytes); });
}

std::string LoopbackNetwork::GetRoomDataImplement(const std::string& roomId, const std::string& key) {
    LoopbackHub::Room* room = hub->FindRoom(roomId);
    if (!room) return {};
    auto found = room->data.find(key);
    return found == room->data.end() ? std::string() : found->second;
}

std::string LoopbackNetwork::GetRoomMemberDataImplement(const std::string& roomId, const std::string& memberId, const std::string& key) {
    LoopbackHub::Room* room = hub->FindRoom(roomId);
    if (!room) return {};
    auto member = room->memberData.find(memberId);
    if (member == room->memberData.end()) return {};
    auto found = member->second.find(key);
    return found == member->second.end() ? std::string() : found->second;
}

std::string LoopbackNetwork::GetRoomMemberUserIdImplement(const std::string& roomId, int index) {
    LoopbackHub::Room* room = hub->FindRoom(roomId);
    if (!room || index < 0 || index >= static_cast<int>(room->members.size())) return {};
    return room->members[static_cast<size_t>(index)];
}

LobbyRoomInfo LoopbackNetwork::GetRoomInfoImplement(const std::string& roomId) {
    LoopbackHub::Room* room = hub->FindRoom(roomId);
    return room ? room->info : LobbyRoomInfo{};
}

LobbyRoomInfo LoopbackNetwork::GetRoomInfoByIndexImplement(int index) {
    if (index < 0 || index >= static_cast<int>(roomList.size())) return {};
    return roomList[static_cast<size_t>(index)];
}

int LoopbackNetwork::GetRoomMemberCountImplement(const std::string& roomId) {
    LoopbackHub::Room* room = hub->FindRoom(roomId);
    return room ? static_cast<int>(room->members.size()) : 0;
}

bool LoopbackNetwork::IsInRoomImplement(const std::string& roomId, const std::string& memberId) {
    LoopbackHub::Room* room = hub->FindRoom(roomId);
    return room && std::find(room->members.begin(), room->members.end(), memberId) != room->members.end();
}

std::string LoopbackNetwork::GetRoomOwnerUserIdImplement(const std::string& roomId) {
    LoopbackHub::Room* room = hub->FindRoom(roomId);
    return room ? room->owner : std::string();
}

// With three notices waiting and the first posting a fourth, this read runs three and leaves one.
// Swapping the queue out also keeps the loop's iterators valid while handlers push into pending.
void LoopbackNetwork::ReadPacketImplement() {
    // Only what waited when the read began; notices raised by the handlers wait for the next read.
    std::deque<std::function<void()>> ready;
    ready.swap(pending);
    for (auto& notice : ready) notice();
}

}  // namespace kesh
