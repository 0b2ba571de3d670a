// The lobby and room sample pages over the loopback transport.

#include "framework/core/net/NetSamples.h"

#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/core/net/KeshNetWorking.h"
#include "framework/core/net/LoopbackNetwork.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

// One user, self, runs the pages through the facade, and guests act directly on their own
// transports. Step therefore reads the packets of self, while those of the guests stay unread.
class NetSamplesTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hub = LoopbackHub::Create();
        self = hub->Connect("me", "Me");
        KeshNetWorking::Instance().Enter(self);
    }
    void TearDown() override {
        // The pages listen on the static event center, so their handlers are dropped before the
        // engine tears down the objects behind them.
        NetEventCenter::RemoveAllEvent();
        EngineTest::TearDown();
    }
    // A row template, the lobby page and the room page; the room page starts inactive.
    void MakePages() {
        rowTemplate = GameObject::Create("Row", nullptr, true);
        // The template stays off, so a copy must be switched on to show as a row.
        rowTemplate->SetActive(false);
        auto* row = rowTemplate->AddComponent<Example_RoomListItem>();
        GameObject* name = GameObject::Create("RoomName", rowTemplate->transform(), true);
        row->roomNameText = Ptr<Text>(name->AddComponent<Text>());

        GameObject* roomObject = GameObject::Create("Room", nullptr, true);
        roomObject->SetActive(false);
        room = roomObject->AddComponent<Example_RoomView>();
        room->contentText = Ptr<Text>(GameObject::Create("Chat", roomObject->transform(), true)->AddComponent<Text>());
        room->inputField = Ptr<InputField>(GameObject::Create("Input", roomObject->transform(), true)->AddComponent<InputField>());

        GameObject* lobbyObject = GameObject::Create("Lobby", nullptr, true);
        // Kept off while its references are set. Enabling the lobby runs its code, which may
        // switch to the room page at once and then needs roomView in place.
        lobbyObject->SetActive(false);
        list = GameObject::Create("List", lobbyObject->transform(), true);
        lobby = lobbyObject->AddComponent<Examle_LobbyView>();
        lobby->roomListPrefab = Ptr<GameObject>(rowTemplate);
        lobby->roomListParent = Ptr<Transform>(list->transform());
        lobby->roomView = Ptr<GameObject>(roomObject);
        room->lobbyView = Ptr<GameObject>(lobbyObject);
        // Must come last, after both pages know each other.
        lobbyObject->SetActive(true);
        Step();
    }
    // Guests who each open a public room.
    void OpenRooms(int count) {
        for (int i = 0; i < count; ++i) {
            // The id uses the count before the push and the room name the count after it, so guest
            // g0 opens room 1. Numbering goes on over several calls: after five rooms, the next is
            // g5 with room 6.
            guests.push_back(hub->Connect("g" + std::to_string(guests.size()), "G"));
            KeshNet::CreateRoomRequest r;
            r.set_roomname("room " + std::to_string(guests.size()));
            r.set_roomtype(KeshNet::Public);
            r.set_maxmember(4);
            guests.back()->CreateRoom(r);
        }
    }
    void RefreshAndRead() {
        // The refresh sends the request; the step that follows lets the frame driver read the
        // answer and the page rebuild its rows.
        lobby->OnRefreshRoom();
        Step();
    }
    // Names of the rows that are switched on, in child order. Surplus rows remain as inactive
    // children and are skipped.
    std::vector<std::string> ShownRows() const {
        std::vector<std::string> names;
        for (Transform* child : list->transform()->Children())
            if (child->gameObject()->activeSelf()) names.push_back(child->GetComponentInChildren<Text>()->GetText());
        return names;
    }

    std::shared_ptr<LoopbackHub> hub;
    std::shared_ptr<LoopbackNetwork> self;
    std::vector<std::shared_ptr<LoopbackNetwork>> guests;
    GameObject* rowTemplate = nullptr;
    GameObject* list = nullptr;
    Examle_LobbyView* lobby = nullptr;
    Example_RoomView* room = nullptr;
};

TEST_F(NetSamplesTest, AShorterRoomListTurnsSurplusRowsOffAndALongerOneReusesThem) {
    MakePages();
    OpenRooms(5);
    RefreshAndRead();
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"room 1", "room 2", "room 3", "room 4", "room 5"}));
    EXPECT_EQ(log.Count("刷新房间列表"), 1);
    EXPECT_EQ(log.Count("更新房间列表：5"), 1);

    // Guests 1 and 3 own rooms 2 and 4. Each is alone there, so leaving takes the room off the
    // list.
    guests[1]->LeaveRoom();
    guests[3]->LeaveRoom();
    RefreshAndRead();
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"room 1", "room 3", "room 5"}));
    // Three rows show, but all five objects are kept: two are switched off, not destroyed.
    EXPECT_EQ(list->transform()->childCount(), 5);

    OpenRooms(1);
    RefreshAndRead();
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"room 1", "room 3", "room 5", "room 6"}));
    // The fourth room takes one of the two idle rows, so no new object is made.
    EXPECT_EQ(list->transform()->childCount(), 5);
}

TEST_F(NetSamplesTest, CreatingARoomAsksForAPublicRoomOfFourWithARandomName) {
    MakePages();
    lobby->OnCreateRoom();
    ASSERT_EQ(hub->Rooms().size(), 1u);
    const LobbyRoomInfo& info = hub->Rooms()[0].info;
    const std::string prefix = "随机房间：";
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test.
    ASSERT_EQ(info.roomName.rfind(prefix, 0), 0u);
    // The prefix is cut by its size in bytes, as its characters take several bytes each. The rest
    // must be a number, or stoi throws and the test fails.
    int number = std::stoi(info.roomName.substr(prefix.size()));
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 99);
    EXPECT_EQ(info.maxMemberCount, 4);
    EXPECT_EQ(info.roomType, KeshNet::Public);

    // The entry switches to the room page and stamps the room's data.
    Step();
    EXPECT_TRUE(room->gameObject()->activeSelf());
    EXPECT_FALSE(lobby->gameObject()->activeSelf());
    EXPECT_EQ(self->GetRoomData(info.roomId, "RoomTypeDefine"), "2");
    EXPECT_EQ(self->GetRoomData(info.roomId, "RoomNameDefine"), info.roomName);
}

TEST_F(NetSamplesTest, JoiningFromARowSendingAndLeavingRunTheRoundTrip) {
    MakePages();
    OpenRooms(1);
    RefreshAndRead();
    auto* row = list->transform()->GetChild(0)->GetComponent<Example_RoomListItem>();
    ASSERT_TRUE(row);
    // The row joins the room it was filled with, and the step delivers the entry that opens the
    // room page.
    row->OnJoin();
    Step();
    ASSERT_TRUE(room->gameObject()->activeSelf());
    room->inputField->SetText("hello");
    room->OnSend();
    Step();
    // The sender gets its own message back, and the guest's copy is not read, so there is one
    // line. The expected text stops before the time, which differs from run to run.
    EXPECT_EQ(log.Count("收到网络消息： message:hello playerId:me playerName:Me sendTime:"), 1);
    // Sending does not clear the input field.
    EXPECT_EQ(room->inputField->text, "hello");
    EXPECT_EQ(hub->SentPackets().size(), 2u);  // the guest and the sender

    room->OnExit();
    // Leaving switches the pages within the call, without waiting for a frame.
    EXPECT_TRUE(lobby->gameObject()->activeSelf());
    EXPECT_FALSE(room->gameObject()->activeSelf());
    EXPECT_FALSE(self->IsInRoom());
}

TEST_F(NetSamplesTest, AChatLineIsAppendedAsNameMessageAndTime) {
    MakePages();
    room->gameObject()->SetActive(true);
    // Set after the page is enabled, to show that a new line is added below the existing text and
    // does not replace it.
    room->contentText->SetText("earlier");
    KeshNet::ChatMsg m;
    m.set_playerid("p1");
    m.set_playername("P");
    m.set_message("hi");
    m.set_sendtime("2024-01-02 03:04:05");
    // Posted straight to the event center, so the page's handling is tested without a room or a
    // transport.
    NetEventCenter::Post(MessageId::ChatMsg, m);
    EXPECT_EQ(room->contentText->GetText(), "earlier\nP:hi (2024-01-02 03:04:05)");
    EXPECT_EQ(log.Count("收到网络消息： message:hi playerId:p1 playerName:P sendTime:2024-01-02 03:04:05 msgId:ChatMsg"), 1);
}

TEST_F(NetSamplesTest, EnablingTheLobbyInsideARoomGoesStraightToTheRoomPage) {
    OpenRooms(0);
    KeshNet::CreateRoomRequest r;
    r.set_roomname("mine");
    r.set_roomtype(KeshNet::Friends);
    r.set_maxmember(2);
    // The room must exist before MakePages, whose last action enables the lobby; that is the
    // moment at which the page looks whether the user is in a room.
    self->CreateRoom(r);
    MakePages();
    EXPECT_FALSE(lobby->gameObject()->activeSelf());
    EXPECT_TRUE(room->gameObject()->activeSelf());
}

TEST_F(NetSamplesTest, DestroyedPagesStopListening) {
    MakePages();
    room->gameObject()->SetActive(true);
    EXPECT_EQ(NetEventCenter::ListenerCount(MessageId::ChatMsg), 1u);
    EXPECT_EQ(NetEventCenter::ListenerCount(MessageId::RoomListUpdateResponse), 1u);
    Destroy(room->gameObject());
    Destroy(lobby->gameObject());
    // Destroy takes effect with the step, so the listener counts are checked after it.
    Step();
    EXPECT_EQ(NetEventCenter::ListenerCount(MessageId::ChatMsg), 0u);
    EXPECT_EQ(NetEventCenter::ListenerCount(MessageId::RoomListUpdateResponse), 0u);
    KeshNet::ChatMsg m;
    // With the pages gone these posts must reach nobody. A handler left behind would run on a
    // destroyed page.
    NetEventCenter::Post(MessageId::ChatMsg, m);
    NetEventCenter::Post(MessageId::RoomListUpdateResponse);
}

}  // namespace
}  // namespace kesh
