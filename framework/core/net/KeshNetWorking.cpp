/*
 * Forwards room and packet calls to the transport given to Enter, and keeps that transport polled
 * from the frame driver while entered. Outgoing records are encoded, packed and handed over as
 * requests; incoming traffic moves when the frame step calls ReadPacket. Two pieces of state
 * decide behaviour: the entered flag guards Enter and Exit, while the forwarded calls look only at
 * whether a transport is held.
 */
#include "framework/core/net/KeshNetWorking.h"

#include "engine/core/Debug.h"
#include "engine/core/RunState.h"
#include "framework/core/net/NetFrameDriver.h"

namespace kesh {

namespace {

// The facade's per-frame step, by a fixed identity so that it is added and removed as one.
Delegate<void()> PollStep() {
    // Only the address of this static matters, not its value. Being static, it is the same on each
    // call, so the delegate built in Exit carries the same owner as the one built in Enter.
    static const char owner = 0;
    return Delegate<void()>(&owner, "KeshNetWorking.ReadPacket", [] { KeshNetWorking::Instance().ReadPacket(); });
}

}  // namespace

// One facade per engine run.
KeshNetWorking& KeshNetWorking::Instance() { return RunState::Get<KeshNetWorking>(); }

// Part of the library's registration.
void RegisterNetWorkingRun() { RunState::Register<KeshNetWorking>(); }

// A second Enter before Exit is ignored, so the transport in use is not replaced; switching
// transports takes an Exit first. The transport is entered before the frame step is added, so the
// driver does not poll it earlier.
void KeshNetWorking::Enter(std::shared_ptr<BaseNetInterface> netInterface) {
    if (_isEnterNetWork || !netInterface) return;
    _isEnterNetWork = true;
    _netInterface = std::move(netInterface);
    _netInterface->Enter();
    NetFrameDriver::Instance()->AddFrameUpdate(PollStep());
    Debug::Log("进入网络模式");
}

// The transport pointer is not cleared here, so forwarded calls still reach it after Exit; only
// the per-frame polling ends. The driver is looked up through Existing and checked for null, so
// leaving also works when there is no driver to remove the step from.
void KeshNetWorking::Exit() {
    if (!_isEnterNetWork) return;
    _isEnterNetWork = false;
    _netInterface->Exit();
    if (NetFrameDriver* driver = NetFrameDriver::Existing()) driver->RemoveFrameUpdate(PollStep());
    Debug::Log("退出网络模式");
}

// Every call below needs a transport; before the first Enter they do nothing and answer empty.
#define KESH_NET_FORWARD(call, fallback) \
    if (!_netInterface) return fallback; \
    return _netInterface->call

// The empty second macro argument turns the guard into a plain return, which is what the void
// calls need. Calls with a result pass the value to answer without a transport.
void KeshNetWorking::ReadPacket() { KESH_NET_FORWARD(ReadPacket(), ); }
void KeshNetWorking::CreateRoom(const KeshNet::CreateRoomRequest& r) { KESH_NET_FORWARD(CreateRoom(r), ); }
void KeshNetWorking::SetRoomData(const KeshNet::SetRoomDataRequest& r) { KESH_NET_FORWARD(SetRoomData(r), ); }
void KeshNetWorking::SetLobbyJoinable(const KeshNet::SetRoomJoinableRequest& r) { KESH_NET_FORWARD(SetLobbyJoinable(r), ); }
void KeshNetWorking::SetRoomMemberData(const KeshNet::SetRoomMemberDataRequest& r) { KESH_NET_FORWARD(SetRoomMemberData(r), ); }
void KeshNetWorking::JoinRoom(const KeshNet::JoinRoomRequest& r) { KESH_NET_FORWARD(JoinRoom(r), ); }
void KeshNetWorking::LeaveRoom() { KESH_NET_FORWARD(LeaveRoom(), ); }
void KeshNetWorking::RequestRoomList(const KeshNet::GetRoomListRequest& r) { KESH_NET_FORWARD(RequestRoomList(r), ); }
void KeshNetWorking::InviteUserToRoom(const KeshNet::InviteUserToRoomRequest& r) { KESH_NET_FORWARD(InviteUserToRoom(r), ); }
void KeshNetWorking::SendPacketToUser(const KeshNet::SendPacketRequest& r) { KESH_NET_FORWARD(SendPacketToUser(r), ); }
std::string KeshNetWorking::GetRoomData(const std::string& roomId, const std::string& key) {
    KESH_NET_FORWARD(GetRoomData(roomId, key), {});
}
std::string KeshNetWorking::GetRoomMemberData(const std::string& roomId, const std::string& userId, const std::string& key) {
    KESH_NET_FORWARD(GetRoomMemberData(roomId, userId, key), {});
}
std::string KeshNetWorking::GetRoomMemberUserId(const std::string& roomId, int index) {
    KESH_NET_FORWARD(GetRoomMemberUserId(roomId, index), {});
}
int KeshNetWorking::GetRoomMemberCount(const std::string& roomId) { KESH_NET_FORWARD(GetRoomMemberCount(roomId), 0); }
std::string KeshNetWorking::GetRoomOwnerUserId(const std::string& roomId) { KESH_NET_FORWARD(GetRoomOwnerUserId(roomId), {}); }
LobbyRoomInfo KeshNetWorking::GetRoomInfo(const std::string& roomId) { KESH_NET_FORWARD(GetRoomInfo(roomId), {}); }
LobbyRoomInfo KeshNetWorking::GetRoomInfoByIndex(int index) { KESH_NET_FORWARD(GetRoomInfoByIndex(index), {}); }
std::string KeshNetWorking::CurrentRoomId() { KESH_NET_FORWARD(CurrentRoomId(), {}); }
std::string KeshNetWorking::CurrentUserId() { KESH_NET_FORWARD(CurrentUserId(), {}); }
std::string KeshNetWorking::CurrentUserName() { KESH_NET_FORWARD(CurrentUserName(), {}); }
int KeshNetWorking::TotalRoomCount() { KESH_NET_FORWARD(TotalRoomCount(), 0); }
bool KeshNetWorking::IsInRoom() { KESH_NET_FORWARD(IsInRoom(), false); }
bool KeshNetWorking::IsInRoom(const std::string& roomId, const std::string& userId) { KESH_NET_FORWARD(IsInRoom(roomId, userId), false); }

#undef KESH_NET_FORWARD

// Before the first Enter both ids come back empty, and the overload then answers false.
bool KeshNetWorking::IsRoomOwner() { return IsRoomOwner(CurrentRoomId(), CurrentUserId()); }

bool KeshNetWorking::IsRoomOwner(const std::string& roomId, const std::string& userId) {
    // Outside any room both ids are empty; that is no ownership.
    std::string owner = GetRoomOwnerUserId(roomId);
    return !owner.empty() && owner == userId;
}

// The record is encoded before any request is built, so a failed encoding sends nothing. The id
// travels inside the packed bytes, and the request itself names only the receiver.
void KeshNetWorking::SendPacketToUser(const std::string& receiverId, MessageId id, const google::protobuf::Message& record) {
    if (!_netInterface) return;
    auto body = ProtobufHelper::Serialize(record);
    if (!body) return;
    KeshNet::SendPacketRequest request;
    request.set_receiveid(receiverId);
    request.set_senddata(KeshNetUtil::PackMessage(static_cast<int>(id), *body));
    _netInterface->SendPacketToUser(request);
}

// Sends one separate packet per member through SendPacketToUser, so the record is encoded again
// for each. The count is read once before the loop. With members A, B and C and B sending, A and C
// get the packet, and B gets it too only with includeSelf. Outside a room, or before the first
// Enter, IsInRoom is false and nothing is sent.
void KeshNetWorking::SendDataToRoom(MessageId id, const google::protobuf::Message& record, bool includeSelf) {
    if (!IsInRoom()) return;
    std::string roomId = CurrentRoomId();
    std::string self = CurrentUserId();
    int count = GetRoomMemberCount(roomId);
    for (int i = 0; i < count; ++i) {
        std::string member = GetRoomMemberUserId(roomId, i);
        if (member == self && !includeSelf) continue;
        SendPacketToUser(member, id, record);
    }
}

}  // namespace kesh
