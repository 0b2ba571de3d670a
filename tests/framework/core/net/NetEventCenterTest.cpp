// Dispatch of notices and received frames by message id.

#include "framework/core/net/NetEventCenter.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "framework/core/net/KeshNetUtil.h"
#include "framework/core/net/ProtobufHelper.h"

namespace kesh {
namespace {

struct Listener {
    std::vector<std::string> heard;
    void OnPlain(MessageId id) { heard.push_back("plain " + MessageIdName(id)); }
    void OnChat(MessageId id, const KeshNet::ChatMsg& m) { heard.push_back(MessageIdName(id) + " " + m.playerid() + ":" + m.message()); }
    void OnEntry(MessageId, const KeshNet::RoomEnterResponse& r) { heard.push_back("entered " + r.roomid()); }
    // Builds a new handler on each call. RemoveListener still finds the one added earlier, so
    // handlers match by target object and method, not by identity of the wrapper.
    NetEventCallBack Plain() { return NetEventCallBack(this, &Listener::OnPlain); }
    NetRecordCallBack<KeshNet::ChatMsg> ChatHandler() { return NetRecordCallBack<KeshNet::ChatMsg>(this, &Listener::OnChat); }
};

class NetEventCenterTest : public ::testing::Test {
protected:
    // The listener table is static. Handlers point at Listener objects local to a test, so they
    // must not remain for the next one.
    void TearDown() override { NetEventCenter::RemoveAllEvent(); }
    static KeshMsgPacket ChatFrame(const std::string& body) { return {static_cast<int>(MessageId::ChatMsg), body}; }
    // Sets every required field, without which Serialize would return nothing and the dereference
    // would be invalid. The player name is optional and left out.
    static std::string ChatBody() {
        KeshNet::ChatMsg m;
        m.set_playerid("P");
        m.set_message("hi");
        m.set_sendtime("2024-01-02 03:04:05");
        return *ProtobufHelper::Serialize(m);
    }
    LogCapture log;
};

TEST_F(NetEventCenterTest, AReceivedFrameReachesTypedListenersDecodedAndPlainOnesByIdOnly) {
    Listener a, b;
    NetEventCenter::AddListener(MessageId::ChatMsg, a.ChatHandler());
    NetEventCenter::AddListener(MessageId::ChatMsg, b.ChatHandler());
    NetEventCenter::PostMessage(ChatFrame(ChatBody()));
    EXPECT_EQ(a.heard, std::vector<std::string>{"ChatMsg P:hi"});
    EXPECT_EQ(b.heard, std::vector<std::string>{"ChatMsg P:hi"});

    Listener plain;
    NetEventCenter::AddListener(MessageId::RoomListUpdateResponse, plain.Plain());
    // A plain list never decodes the body, whatever it holds.
    NetEventCenter::PostMessage({static_cast<int>(MessageId::RoomListUpdateResponse), "\xFF\xFF"});
    EXPECT_EQ(plain.heard, std::vector<std::string>{"plain RoomListUpdateResponse"});
}

TEST_F(NetEventCenterTest, ABodyThatDoesNotDecodeIsLoggedAndDeliveredToNoOne) {
    Listener a;
    NetEventCenter::AddListener(MessageId::ChatMsg, a.ChatHandler());
    const std::string good = ChatBody();
    // Three ways to break a body. The first has a length varint whose continuation bit promises
    // another byte. The second, 0A 01 P 1A 02, announces a two-byte message and ends. The third
    // announces five bytes and holds one.
    for (const std::string& bad : {std::string("\x0A\x80", 2), good.substr(0, 5), std::string("\x0A\x05P", 3)}) {
        log.Clear();
        NetEventCenter::PostMessage(ChatFrame(bad));
        // The line carries the body's size in bytes and the record type the listeners expect, here
        // 2, 5 and 3 bytes.
        EXPECT_EQ(log.Count(LogType::Error, "反序列化失败,消息数:" + std::to_string(bad.size()) + "+序列号类型:KeshNet.ChatMsg"), 1);
    }
    EXPECT_TRUE(a.heard.empty());
}

TEST_F(NetEventCenterTest, FramesForIdsWithoutListenersAreDropped) {
    NetEventCenter::PostMessage(ChatFrame(ChatBody()));  // no dictionary yet
    Listener a;
    NetEventCenter::AddListener(MessageId::ChatMsg, a.ChatHandler());
    NetEventCenter::RemoveListener(MessageId::ChatMsg, a.ChatHandler());
    EXPECT_EQ(NetEventCenter::ListenerCount(MessageId::ChatMsg), 0u);
    // This body could not be decoded, so the empty log further down proves that decoding was not
    // tried.
    NetEventCenter::PostMessage(ChatFrame("\xFF"));  // emptied list: not even decoded
    // An id that no listener has used is dropped as quietly as an emptied list.
    NetEventCenter::PostMessage({999, ChatBody()});
    EXPECT_TRUE(a.heard.empty());
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(NetEventCenterTest, AnIdHoldsHandlersOfOneKindOnly) {
    Listener a;
    NetEventCenter::AddListener(MessageId::ChatMsg, a.ChatHandler());
    // The first handler fixes the kind of an id. A plain handler and a typed one for another
    // record are both refused by exception, and so is removing with the wrong kind.
    EXPECT_THROW(NetEventCenter::AddListener(MessageId::ChatMsg, a.Plain()), NetEventCenterException);
    EXPECT_THROW(NetEventCenter::AddListener(MessageId::ChatMsg, NetRecordCallBack<KeshNet::RoomEnterResponse>(&a, &Listener::OnEntry)),
                 NetEventCenterException);
    EXPECT_THROW(NetEventCenter::RemoveListener(MessageId::ChatMsg, a.Plain()), NetEventCenterException);
    // The refused calls have left the list as it was.
    EXPECT_EQ(NetEventCenter::ListenerCount(MessageId::ChatMsg), 1u);
    // An emptied list keeps its kind.
    NetEventCenter::RemoveListener(MessageId::ChatMsg, a.ChatHandler());
    EXPECT_THROW(NetEventCenter::AddListener(MessageId::ChatMsg, a.Plain()), NetEventCenterException);
    // Removing the whole event, unlike removing its last handler, also forgets the kind, so a
    // plain handler is accepted afterwards.
    NetEventCenter::RemoveEvent(MessageId::ChatMsg);
    NetEventCenter::AddListener(MessageId::ChatMsg, a.Plain());
    EXPECT_EQ(NetEventCenter::ListenerCount(MessageId::ChatMsg), 1u);
}

TEST_F(NetEventCenterTest, LocalPostsReachOnlyHandlersOfTheirKind) {
    Listener a;
    NetEventCenter::AddListener(MessageId::RoomEnterResponse, NetRecordCallBack<KeshNet::RoomEnterResponse>(&a, &Listener::OnEntry));
    NetEventCenter::Post(MessageId::RoomEnterResponse);  // plain post to typed handlers: nothing
    KeshNet::ChatMsg chat;
    NetEventCenter::Post(MessageId::RoomEnterResponse, chat);
    // A record of the wrong type is logged, not thrown, and the line names the record type that
    // the handlers were registered for.
    EXPECT_EQ(log.Count(LogType::Error, "委托类型错误:RoomEnterResponse==NetEventCallBack<KeshNet.RoomEnterResponse>"), 1);
    KeshNet::RoomEnterResponse entry;
    entry.set_roomid("r1");
    NetEventCenter::Post(MessageId::RoomEnterResponse, entry);
    EXPECT_EQ(a.heard, std::vector<std::string>{"entered r1"});
}

TEST_F(NetEventCenterTest, HandlersAddedOrRemovedDuringAPostWaitForTheNextOne) {
    // Changes the list of the very id being posted, from inside its handler: it takes itself out
    // and puts another handler in.
    struct SelfRemover {
        int calls = 0;
        void On(MessageId id) {
            ++calls;
            NetEventCenter::RemoveListener(id, NetEventCallBack(this, &SelfRemover::On));
            NetEventCenter::AddListener(id, NetEventCallBack(&late, &Listener::OnPlain));
        }
        Listener late;
    } remover;
    Listener after;
    NetEventCenter::AddListener(MessageId::LeaveRoomResponse, NetEventCallBack(&remover, &SelfRemover::On));
    NetEventCenter::AddListener(MessageId::LeaveRoomResponse, after.Plain());
    NetEventCenter::Post(MessageId::LeaveRoomResponse);
    EXPECT_EQ(remover.calls, 1);
    // The handler behind the removed one is still called exactly once, so the removal neither
    // skips nor repeats a neighbour.
    EXPECT_EQ(after.heard.size(), 1u);
    // The added handler is silent in this round, which also keeps a handler that adds others from
    // extending the post without end.
    EXPECT_TRUE(remover.late.heard.empty());
    NetEventCenter::Post(MessageId::LeaveRoomResponse);
    EXPECT_EQ(remover.calls, 1);
    // The second post sees the changed list: the remover is gone and the late handler hears its
    // first notice.
    EXPECT_EQ(remover.late.heard.size(), 1u);
}

}  // namespace
}  // namespace kesh
