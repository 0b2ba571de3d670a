#pragma once
// The networking samples over the loopback transport: NetDemo enters the network mode, the lobby
// page lists and creates rooms, a room-list row joins its room, and the room page chats.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/core/net/NetEventCenter.h"
#include "framework/core/pools/CachePool.h"
#include "framework/core/pools/PoolObject.h"

namespace kesh {

class Button;
class InputField;
class LoopbackHub;
class LoopbackNetwork;
class Text;

// Enters the network mode with a loopback hub of its own: the player, and a guest who keeps one
// room open so that the lobby has something to list.
class NetDemo : public MonoBehaviour {
    KESH_OBJECT(NetDemo, MonoBehaviour)
public:
    std::string userId = "player";
    std::string userName = "Player";
    // Empty: no guest and no guest room.
    std::string guestRoomName = "Guest room";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<LoopbackHub> hub;
    std::shared_ptr<LoopbackNetwork> guest;
};

class Example_RoomListItem : public PoolObject {
    KESH_OBJECT(Example_RoomListItem, PoolObject)
public:
    Ptr<Text> roomNameText;
    Ptr<Button> joinBtn;
    LobbyRoomInfo _cacheRoomInfo;

    void OnStart() override;
    void Fill(const LobbyRoomInfo& info);
    void OnJoin();
};

class Examle_LobbyView : public MonoBehaviour {
    KESH_OBJECT(Examle_LobbyView, MonoBehaviour)
public:
    Ptr<Button> createRoomBtn;
    Ptr<Button> refreshRoomBtn;
    Ptr<GameObject> roomView;
    Ptr<GameObject> roomListPrefab;
    Ptr<Transform> roomListParent;
    std::shared_ptr<CachePool<Example_RoomListItem>> roomListPool;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshRoomList();
    void CheckRoomState();
    void OnRoomListUpdate(MessageId id);
    void OnRoomEnter(MessageId id, const KeshNet::RoomEnterResponse& response);
    void OnCreateRoom();
    void OnRefreshRoom();
};

class Example_RoomView : public MonoBehaviour {
    KESH_OBJECT(Example_RoomView, MonoBehaviour)
public:
    Ptr<Button> exitBtn;
    Ptr<InputField> inputField;
    Ptr<Button> sendBtn;
    Ptr<Text> contentText;
    Ptr<GameObject> lobbyView;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnExit();
    void OnSend();
    void OnChatMessage(MessageId id, const KeshNet::ChatMsg& message);
};

}  // namespace kesh
