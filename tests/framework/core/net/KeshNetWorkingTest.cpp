// The facade over the loopback transport: rooms, sending to members, the room-data stamp of a
// created room, and polling by the frame driver.

#include "framework/core/net/KeshNetWorking.h"

#include <gtest/gtest.h>

#include "framework/core/net/LoopbackNetwork.h"
#include "framework/core/net/NetEventCenter.h"
#include "framework/core/net/NetFrameDriver.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

// Turns each chat record into one string, so a single comparison checks both content and arrival
// order.
struct ChatLog {
    std::vector<std::string> lines;
    void On(MessageId, const KeshNet::ChatMsg& m) { lines.push_back(m.playerid() + ":" + m.message()); }
};

// Three transports share one hub, and tests address them by index: 0 is Ann, 1 is Bob, 2 is Cy.
// Tests hand Ann's end to the facade; Bob and Cy mostly act on their transports directly and need
// an explicit ReadPacket, since the frame driver does not poll them.
class KeshNetWorkingTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hub = LoopbackHub::Create();
        for (const char* id : {"ann", "bob", "cy"}) ends.push_back(hub->Connect(id, std::string(id) + " name"));
    }
    void TearDown() override {
        // The facade and the event center are static and outlive the test, so both are reset here,
        // or the next test would start with this one's transport polling and listeners. Exit does
        // nothing if the test never entered.
        KeshNetWorking::Instance().Exit();
        NetEventCenter::RemoveAllEvent();
        ends.clear();
        EngineTest::TearDown();
    }
    static KeshNet::CreateRoomRequest Request(const std::string& name, KeshNet::RoomType type, int max) {
        KeshNet::CreateRoomRequest r;
        r.set_roomname(name);
        r.set_roomtype(type);
        r.set_maxmember(max);
        return r;
    }
    static KeshNet::ChatMsg Chat(const std::string& text) {
        KeshNet::ChatMsg m;
        m.set_playerid("ann");
        m.set_message(text);
        m.set_sendtime("t");
        return m;
    }
    // Ann creates a room; Bob and Cy join it, in that order.
    std::string RoomOfThree() {
        // Entering twice is harmless, so a test may already have entered with Ann's end before it
        // calls this helper.
        KeshNetWorking::Instance().Enter(ends[0]);
        KeshNetWorking::Instance().CreateRoom(Request("R", KeshNet::Public, 4));
        // The id is known as soon as CreateRoom returns, before any packet is read, which lets the
        // others join at once.
        std::string roomId = ends[0]->CurrentRoomId();
        KeshNet::JoinRoomRequest join;
        join.set_roomid(roomId);
        ends[1]->JoinRoom(join);
        ends[2]->JoinRoom(join);
        // Reads the entry packets now, so that a listener added later in a test does not hear
        // them.
        for (auto& end : ends) end->ReadPacket();
        return roomId;
    }
    // Lists the receiver of every packet the hub has recorded, in sending order. The record is
    // cumulative and is not cleared between sends.
    std::vector<std::string> Receivers() const {
        std::vector<std::string> out;
        for (const auto& p : hub->SentPackets()) out.push_back(p.receiveid());
        return out;
    }

    std::shared_ptr<LoopbackHub> hub;
    std::vector<std::shared_ptr<LoopbackNetwork>> ends;
};

TEST_F(KeshNetWorkingTest, SendingToTheRoomReachesMembersInOrderWithOrWithoutSelf) {
    std::string roomId = RoomOfThree();
    ASSERT_EQ(KeshNetWorking::Instance().GetRoomMemberCount(roomId), 3);

    KeshNetWorking::Instance().SendDataToRoom(MessageId::ChatMsg, Chat("a"), false);
    EXPECT_EQ(Receivers(), (std::vector<std::string>{"bob", "cy"}));
    KeshNetWorking::Instance().SendDataToRoom(MessageId::ChatMsg, Chat("b"), true);
    // The first two ids are left from the send without self; the last three come from this one,
    // with Ann in her place at the front of the member order.
    EXPECT_EQ(Receivers(), (std::vector<std::string>{"bob", "cy", "ann", "bob", "cy"}));
    for (const auto& p : hub->SentPackets()) {
        EXPECT_EQ(p.sendtype(), KeshNet::SendReliable);
        // The length 4 must be given explicitly: built from the bare literal, the string would end
        // at the first zero byte and hold one character.
        EXPECT_EQ(p.senddata().substr(0, 4), std::string("\x65\0\0\0", 4));
    }

    // Bob reads both lines, decoded, in the order they were sent.
    ChatLog bob;
    NetEventCenter::AddListener(MessageId::ChatMsg, NetRecordCallBack<KeshNet::ChatMsg>(&bob, &ChatLog::On));
    // All ends post to the same event center, so whose packets the listener hears depends on which
    // end is read. Only Bob's is read here, hence two lines and not five.
    ends[1]->ReadPacket();
    EXPECT_EQ(bob.lines, (std::vector<std::string>{"ann:a", "ann:b"}));
}

TEST_F(KeshNetWorkingTest, OutsideARoomOrWithAnUnencodableRecordNothingIsSent) {
    KeshNetWorking::Instance().Enter(ends[0]);
    // This record would encode, but Ann has no room yet, so there are no members to send to.
    KeshNetWorking::Instance().SendDataToRoom(MessageId::ChatMsg, Chat("a"), true);
    RoomOfThree();
    // No required field is set, so encoding fails.
    KeshNet::ChatMsg incomplete;
    KeshNetWorking::Instance().SendDataToRoom(MessageId::ChatMsg, incomplete, true);
    EXPECT_TRUE(hub->SentPackets().empty());
    // One failure line for each of the three members, self included: the encoding is tried anew
    // per receiver.
    EXPECT_EQ(log.Count(LogType::Log, "序列化失败: "), 3);
}

TEST_F(KeshNetWorkingTest, ACreatedRoomIsStampedWithItsTypeAndNameBeforeTheEntryIsPosted) {
    struct Entry {
        std::shared_ptr<LoopbackNetwork> end;
        std::vector<std::string> seen;
        void On(MessageId, const KeshNet::RoomEnterResponse& r) {
            // Reads the room data from inside the callback. If the stamp were written after the
            // entry is posted, both values would still be empty here.
            seen.push_back(end->GetRoomData(r.roomid(), "RoomTypeDefine") + "|" + end->GetRoomData(r.roomid(), "RoomNameDefine"));
        }
    } entry{ends[0], {}};
    NetEventCenter::AddListener(MessageId::RoomEnterResponse, NetRecordCallBack<KeshNet::RoomEnterResponse>(&entry, &Entry::On));
    KeshNetWorking::Instance().Enter(ends[0]);
    KeshNetWorking::Instance().CreateRoom(Request("N", KeshNet::Public, 4));
    // The request is kept until the entry is read, because the stamp takes its type and name from
    // it.
    EXPECT_TRUE(ends[0]->CachedCreateRoomRequest());
    ends[0]->ReadPacket();
    // The public room type is stored as the text 2, followed by the separator and the name.
    EXPECT_EQ(entry.seen, std::vector<std::string>{"2|N"});
    EXPECT_FALSE(ends[0]->CachedCreateRoomRequest());

    // A later entry without a new request stamps nothing: Bob makes his own room, Ann joins it.
    ends[1]->CreateRoom(Request("B", KeshNet::Friends, 4));
    // This read reaches the same listener, which adds an element of its own, so the check below
    // looks at the last element instead of the whole list.
    ends[1]->ReadPacket();
    // Wipes what Bob's own entry stamped. Whatever Ann then finds in the room must come from her
    // join.
    hub->FindRoom(ends[1]->CurrentRoomId())->data.clear();
    KeshNet::JoinRoomRequest join;
    join.set_roomid(ends[1]->CurrentRoomId());
    KeshNetWorking::Instance().JoinRoom(join);
    ends[0]->ReadPacket();
    // A lone separator means that both values are empty.
    EXPECT_EQ(entry.seen.back(), "|");
}

TEST_F(KeshNetWorkingTest, ARefusedEntryStillCarriesTheStampAndTheResponse) {
    struct Entry {
        std::vector<KeshNet::ResponseType> seen;
        void On(MessageId, const KeshNet::RoomEnterResponse& r) { seen.push_back(r.responsetype()); }
    } entry;
    // Added before the room is made, so the successful entries are recorded too, and the refusal
    // is the last element.
    NetEventCenter::AddListener(MessageId::RoomEnterResponse, NetRecordCallBack<KeshNet::RoomEnterResponse>(&entry, &Entry::On));
    std::string roomId = RoomOfThree();
    ends[1]->LeaveRoom();  // a full room of two: Bob cannot come back
    // Ann and Cy remain after Bob leaves. Lowering the limit to 2 directly in the hub makes the
    // room full without a fourth user.
    hub->FindRoom(roomId)->info.maxMemberCount = 2;
    KeshNet::JoinRoomRequest join;
    join.set_roomid(roomId);
    ends[1]->JoinRoom(join);
    ends[1]->ReadPacket();
    EXPECT_EQ(entry.seen.back(), KeshNet::ResponseFail);
    EXPECT_FALSE(ends[1]->IsInRoom());
}

TEST_F(KeshNetWorkingTest, EnterKeepsTheFirstTransportAndPollsItOnceAFrame) {
    auto& net = KeshNetWorking::Instance();
    net.Exit();  // outside: nothing
    net.Enter(nullptr);
    EXPECT_FALSE(net.IsInNetWork());
    net.Enter(ends[0]);
    // Ignored, because a transport is already held: the id stays Ann's, the log line appears once
    // and one frame update is registered.
    net.Enter(ends[1]);
    EXPECT_EQ(net.CurrentUserId(), "ann");
    EXPECT_EQ(log.Count("进入网络模式"), 1);
    ASSERT_TRUE(NetFrameDriver::Existing());
    EXPECT_EQ(NetFrameDriver::Existing()->FrameUpdateCount(), 1u);
    EXPECT_EQ(NetFrameDriver::Existing()->gameObject()->name, "_NetFrameDriver_");

    net.CreateRoom(Request("R", KeshNet::Public, 4));
    // Creating a room queues the entry instead of posting it, so nothing is heard until a frame or
    // a ReadPacket takes it.
    EXPECT_GT(ends[0]->PendingCount(), 0u);
    Step();
    EXPECT_FALSE(ends[0]->CachedCreateRoomRequest());  // the entry was read in that frame
    Step();                                            // the data-update notices raised while reading come one frame later
    EXPECT_EQ(ends[0]->PendingCount(), 0u);

    net.Exit();
    EXPECT_FALSE(net.IsInNetWork());
    EXPECT_EQ(NetFrameDriver::Existing()->FrameUpdateCount(), 0u);
    EXPECT_EQ(net.CurrentUserId(), "ann");  // the transport stays
    EXPECT_EQ(log.Count("退出网络模式"), 1);
}

TEST_F(KeshNetWorkingTest, ADestroyedFrameDriverIsMadeAgainEmpty) {
    KeshNetWorking::Instance().Enter(ends[0]);
    // The destruction shows after the next step. Existing just looks for a driver and can give
    // null, while Instance makes one if there is none.
    NetFrameDriver::Existing()->DestroySelf();
    Step();
    EXPECT_FALSE(NetFrameDriver::Existing());
    KeshNetWorking::Instance().Exit();  // no driver to remove from: no harm
    NetFrameDriver* again = NetFrameDriver::Instance();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->FrameUpdateCount(), 0u);
}

TEST_F(KeshNetWorkingTest, OwnershipIsAnExactMatchOfIds) {
    std::string roomId = RoomOfThree();
    auto& net = KeshNetWorking::Instance();
    // Without arguments the question is about the current user in the current room.
    EXPECT_TRUE(net.IsRoomOwner());
    EXPECT_TRUE(net.IsRoomOwner(roomId, "ann"));
    // Ids are compared with case, so Ann and ann are different users.
    EXPECT_FALSE(net.IsRoomOwner(roomId, "Ann"));
    EXPECT_FALSE(net.IsRoomOwner(roomId, "bob"));
    // The owner leaves: the next member owns the room; outside a room nobody owns anything.
    net.LeaveRoom();
    // Asked through Bob's end, since Ann has left the room.
    EXPECT_EQ(ends[1]->GetRoomOwnerUserId(roomId), "bob");
    EXPECT_FALSE(net.IsRoomOwner());
}

TEST_F(KeshNetWorkingTest, AFrameToAnUnknownUserReportsAFailedPeerSession) {
    struct Fail {
        std::vector<std::string> remotes;
        void On(MessageId, const KeshNet::P2PSessionConnectFailResponse& r) { remotes.push_back(r.remoteid()); }
    } fail;
    NetEventCenter::AddListener(MessageId::P2PSessionConnectFailResponse,
                                NetRecordCallBack<KeshNet::P2PSessionConnectFailResponse>(&fail, &Fail::On));
    KeshNetWorking::Instance().Enter(ends[0]);
    KeshNetWorking::Instance().SendPacketToUser("nobody", MessageId::ChatMsg, Chat("x"));
    // The send itself reports nothing to the caller; the failure waits in the sender's queue and
    // is posted when that is read.
    ends[0]->ReadPacket();
    EXPECT_EQ(fail.remotes, std::vector<std::string>{"nobody"});
}

TEST_F(KeshNetWorkingTest, TheRoomListHoldsJoinablePublicRoomsOnly) {
    ends[0]->CreateRoom(Request("open", KeshNet::Public, 4));
    ends[1]->CreateRoom(Request("friends", KeshNet::Friends, 4));
    ends[2]->CreateRoom(Request("closed", KeshNet::Public, 4));
    KeshNet::SetRoomJoinableRequest closed;
    closed.set_roomid(ends[2]->CurrentRoomId());
    closed.set_joinable(false);
    ends[2]->SetLobbyJoinable(closed);
    KeshNet::GetRoomListRequest all;
    // The start index lies above the end index, and the open room is still listed, so these bounds
    // do not cut it off.
    all.set_startindex(100);
    all.set_endindex(0);
    ends[0]->RequestRoomList(all);
    ASSERT_EQ(ends[0]->TotalRoomCount(), 1);
    EXPECT_EQ(ends[0]->GetRoomInfoByIndex(0).roomName, "open");
    // An index past the end gives an empty record, not an error, so callers must check the id or
    // the count.
    EXPECT_EQ(ends[0]->GetRoomInfoByIndex(1).roomId, "");
}

}  // namespace
}  // namespace kesh
