/*
 * Runs a small lobby and chat demo in which the pages send requests through Net() and mostly
 * change when a message comes back. NetDemo sets up the hub and hands the player's connection to
 * Net(). The lobby page fills pooled rows from Net()'s room list, and a row's button asks to join
 * the room it shows. When Net() reports being in a room, the lobby switches the room page on and
 * itself off; leaving does the reverse. The event listeners are held only between OnEnable and
 * OnDisable, so a hidden page misses messages and the lobby has to catch up when shown again.
 */
#include "framework/core/net/NetSamples.h"

#include "engine/platform/Random.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/debug/AppUtil.h"
#include "framework/core/net/KeshNetWorking.h"
#include "framework/core/net/LoopbackNetwork.h"

namespace kesh {

namespace {

KeshNetWorking& Net() { return KeshNetWorking::Instance(); }

// Replaces each "{n}" with the n-th argument.
std::string Format(std::string text, const std::vector<std::string>& args) {
    // For i = 1 the mark is "{1}". Each mark is looked up once, so a template should use a number
    // only once; an argument without a mark is skipped.
    for (size_t i = 0; i < args.size(); ++i) {
        std::string mark = "{";
        mark += std::to_string(i);
        mark += '}';
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), args[i]);
    }
    return text;
}

}  // namespace

// The guest connects and asks for its room before the player's connection is handed to Net(). Both
// must come from the same hub.
void NetDemo::Awake() {
    hub = LoopbackHub::Create();
    if (!guestRoomName.empty()) {
        guest = hub->Connect("guest", "Guest");
        KeshNet::CreateRoomRequest request;
        request.set_roomname(guestRoomName);
        request.set_roomtype(KeshNet::Public);
        request.set_maxmember(4);
        guest->CreateRoom(request);
    }
    Net().Enter(hub->Connect(userId, userName));
}

void NetDemo::Update() {
    // Awake leaves guest null when guestRoomName is empty.
    if (guest) guest->DropPending();  // the guest only keeps its room open
}

void NetDemo::OnDestroy() {
    // The facade keeps the transport; leave the mode so it is no longer polled for this scene.
    if (Net().IsInNetWork() && Net().NetInterface() && Net().CurrentUserId() == userId) Net().Exit();
}

// The listener is added here and not in Fill, which runs again for the same row at each list
// refresh and would add it again.
void Example_RoomListItem::OnStart() {
    PoolObject::OnStart();
    if (joinBtn) joinBtn->onClick.AddListener(Delegate<void()>(this, &Example_RoomListItem::OnJoin));
}

// Keeps the whole record because OnJoin needs the room id later. A reused row is overwritten here,
// so it joins the room it shows now.
void Example_RoomListItem::Fill(const LobbyRoomInfo& info) {
    _cacheRoomInfo = info;
    if (roomNameText) roomNameText->SetText(info.roomName);
}

// Only sends the request. The page changes later, when RoomEnterResponse reaches the lobby's
// OnRoomEnter.
void Example_RoomListItem::OnJoin() {
    KeshNet::JoinRoomRequest request;
    request.set_roomid(_cacheRoomInfo.roomId);
    Net().JoinRoom(request);
}

void Examle_LobbyView::Awake() {
    // Without a prefab there is no pool, and RefreshRoomList then stops after its log line.
    if (roomListPrefab) roomListPool = CachePool<Example_RoomListItem>::Create(roomListPrefab.get(), roomListParent.get());
}

void Examle_LobbyView::Start() {
    if (createRoomBtn) createRoomBtn->onClick.AddListener(Delegate<void()>(this, &Examle_LobbyView::OnCreateRoom));
    if (refreshRoomBtn) refreshRoomBtn->onClick.AddListener(Delegate<void()>(this, &Examle_LobbyView::OnRefreshRoom));
}

// Listens first, then catches up with room changes that came while the page was hidden.
// CheckRoomState goes last because it may switch this page off again.
void Examle_LobbyView::OnEnable() {
    NetEventCenter::AddListener(MessageId::RoomListUpdateResponse, NetEventCallBack(this, &Examle_LobbyView::OnRoomListUpdate));
    NetEventCenter::AddListener(MessageId::RoomEnterResponse,
                                NetRecordCallBack<KeshNet::RoomEnterResponse>(this, &Examle_LobbyView::OnRoomEnter));
    RefreshRoomList();
    CheckRoomState();
}

// The callbacks are built anew here, so each must name the same message id and method as in
// OnEnable to match the one added there.
void Examle_LobbyView::OnDisable() {
    NetEventCenter::RemoveListener(MessageId::RoomListUpdateResponse, NetEventCallBack(this, &Examle_LobbyView::OnRoomListUpdate));
    NetEventCenter::RemoveListener(MessageId::RoomEnterResponse,
                                   NetRecordCallBack<KeshNet::RoomEnterResponse>(this, &Examle_LobbyView::OnRoomEnter));
}

// Row i shows room i. If five rows were shown and three rooms remain, rows 0 to 2 are refilled and
// RecycleFrom(3) takes back the rest; with no rooms, all rows go back.
void Examle_LobbyView::RefreshRoomList() {
    int count = Net().TotalRoomCount();
    Debug::Log("更新房间列表：" + std::to_string(count));
    if (!roomListPool) return;
    for (int i = 0; i < count; ++i) {
        Example_RoomListItem* row = roomListPool->GetOrCreateOne(static_cast<size_t>(i), true);
        if (row) row->Fill(Net().GetRoomInfoByIndex(i));
    }
    roomListPool->RecycleFrom(static_cast<size_t>(count));
}

// Does nothing outside a room, so it can be called on any occasion, such as on enable or on a room
// message.
void Examle_LobbyView::CheckRoomState() {
    if (!Net().IsInRoom()) return;
    if (roomView) roomView->SetActive(true);
    gameObject()->SetActive(false);
}

void Examle_LobbyView::OnRoomListUpdate(MessageId) { RefreshRoomList(); }
// The response body is not read; Net() decides whether the player is in a room.
void Examle_LobbyView::OnRoomEnter(MessageId, const KeshNet::RoomEnterResponse&) { CheckRoomState(); }

void Examle_LobbyView::OnCreateRoom() {
    KeshNet::CreateRoomRequest request;
    request.set_maxmember(4);
    // The number is only a label: two rooms can draw the same one, and joining goes by room id.
    request.set_roomname("随机房间：" + std::to_string(Random::Shared().Range(1, 100)));
    request.set_roomtype(KeshNet::Public);
    Net().CreateRoom(request);
}

// The rows are not redrawn here; OnRoomListUpdate does that when RoomListUpdateResponse arrives.
void Examle_LobbyView::OnRefreshRoom() {
    Debug::Log("刷新房间列表");
    KeshNet::GetRoomListRequest request;
    request.set_startindex(100);
    request.set_endindex(0);
    Net().RequestRoomList(request);
}

// Bound once in Start rather than in OnEnable, since the page is switched on and off with each
// visit to a room.
void Example_RoomView::Start() {
    if (exitBtn) exitBtn->onClick.AddListener(Delegate<void()>(this, &Example_RoomView::OnExit));
    if (sendBtn) sendBtn->onClick.AddListener(Delegate<void()>(this, &Example_RoomView::OnSend));
}

void Example_RoomView::OnEnable() {
    NetEventCenter::AddListener(MessageId::ChatMsg, NetRecordCallBack<KeshNet::ChatMsg>(this, &Example_RoomView::OnChatMessage));
}

void Example_RoomView::OnDisable() {
    NetEventCenter::RemoveListener(MessageId::ChatMsg, NetRecordCallBack<KeshNet::ChatMsg>(this, &Example_RoomView::OnChatMessage));
}

void Example_RoomView::OnExit() {
    // Must come before the lobby is switched on: the lobby's OnEnable calls CheckRoomState, which
    // would return to the room page if Net() still reported a room.
    Net().LeaveRoom();
    if (lobbyView) lobbyView->SetActive(true);
    gameObject()->SetActive(false);
}

// Sends an empty text when no input field is set. Nothing is added to contentText here; a line
// appears only when a ChatMsg reaches OnChatMessage. The sender's name and the time travel in the
// message because the receiver prints them from there.
void Example_RoomView::OnSend() {
    KeshNet::ChatMsg message;
    message.set_message(inputField ? inputField->text : std::string());
    message.set_playerid(Net().CurrentUserId());
    message.set_playername(Net().CurrentUserName());
    message.set_sendtime(AppUtil::DateText(AppUtil::Clock::now()));
    Net().SendDataToRoom(MessageId::ChatMsg, message, true);
}

void Example_RoomView::OnChatMessage(MessageId id, const KeshNet::ChatMsg& m) {
    Debug::Log(Format("收到网络消息： message:{0} playerId:{1} playerName:{2} sendTime:{3} msgId:{4}",
                      {m.message(), m.playerid(), m.playername(), m.sendtime(), MessageIdName(id)}));
    // Appends to what is already shown: name Ann, text hi and time 12:00 add the line "Ann:hi
    // (12:00)". The line break comes first, so an empty text gets a blank first line.
    if (contentText)
        contentText->SetText(contentText->GetText() + "\n" + Format("{0}:{1} ({2})", {m.playername(), m.message(), m.sendtime()}));
}

}  // namespace kesh

// hub and guest are not listed, since Awake creates them at run time.
KESH_TYPE(kesh::NetDemo) { KESH_FIELDS(kesh::NetDemo, userId, userName, guestRoomName); }

KESH_TYPE(kesh::Example_RoomListItem) {
    using kesh::Example_RoomListItem;
    // _cacheRoomInfo is not listed; Fill sets it at run time.
    KESH_FIELDS(Example_RoomListItem, roomNameText, joinBtn);
    t.Method("OnJoin", &Example_RoomListItem::OnJoin);
}

KESH_TYPE(kesh::Examle_LobbyView) {
    using kesh::Examle_LobbyView;
    // roomListPool is not listed; Awake builds it from roomListPrefab and roomListParent.
    KESH_FIELDS(Examle_LobbyView, createRoomBtn, refreshRoomBtn, roomView, roomListPrefab, roomListParent);
    t.Method("OnCreateRoom", &Examle_LobbyView::OnCreateRoom);
    t.Method("OnRefreshRoom", &Examle_LobbyView::OnRefreshRoom);
}

KESH_TYPE(kesh::Example_RoomView) {
    using kesh::Example_RoomView;
    KESH_FIELDS(Example_RoomView, exitBtn, inputField, sendBtn, contentText, lobbyView);
    t.Method("OnExit", &Example_RoomView::OnExit);
    t.Method("OnSend", &Example_RoomView::OnSend);
}
