// Encoding of the layer's records: required fields always, optional ones only off their default,
// and bounded decoding of what a peer sent.

#include "framework/core/net/ProtobufHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "framework/core/net/KeshNet.pb.h"

namespace kesh {
namespace {

// Takes int so that values above 127 can be listed without a narrowing error; each is cut to one
// byte, and zeros are kept.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

KeshNet::ChatMsg Chat(const std::string& name) {
    KeshNet::ChatMsg m;
    m.set_playerid("P");
    m.set_playername(name);
    m.set_message("hi");
    // Setting an empty value still marks the required field as present; leaving it unset would
    // make encoding fail.
    m.set_sendtime("");
    return m;
}

TEST(ProtobufHelper, LeavesOutOptionalFieldsThatHoldTheirDefault) {
    // Field 2 (playerName) is absent when empty; the empty required sendTime is still written.
    EXPECT_EQ(ProtobufHelper::Serialize(Chat("")), Bytes({0x0A, 1, 'P', 0x1A, 2, 'h', 'i', 0x22, 0}));
    EXPECT_EQ(ProtobufHelper::Serialize(Chat("N")), Bytes({0x0A, 1, 'P', 0x12, 1, 'N', 0x1A, 2, 'h', 'i', 0x22, 0}));

    KeshNet::SendPacketRequest packet;
    packet.set_receiveid("u");
    packet.set_senddata("");
    packet.set_sendtype(KeshNet::SendReliable);
    // The send type is left out because it equals the default. The default is not zero: the
    // unreliable type below has the value 0 and is written.
    EXPECT_EQ(ProtobufHelper::Serialize(packet), Bytes({0x0A, 1, 'u', 0x12, 0}));
    packet.set_sendtype(KeshNet::SendUnreliable);
    EXPECT_EQ(ProtobufHelper::Serialize(packet), Bytes({0x0A, 1, 'u', 0x12, 0, 0x18, 0}));

    auto back = ProtobufHelper::DeSerialize<KeshNet::ChatMsg>(*ProtobufHelper::Serialize(Chat("")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->playername(), "");
    EXPECT_FALSE(back->has_playername());
}

TEST(ProtobufHelper, ARecordWithoutItsRequiredFieldsIsNotEncoded) {
    LogCapture log;
    KeshNet::ChatMsg m;
    m.set_playerid("P");
    EXPECT_FALSE(ProtobufHelper::Serialize(m));
    EXPECT_EQ(log.Count(LogType::Log, "序列化失败: "), 1);
}

TEST(ProtobufHelper, KeepsFieldsItDoesNotKnowThroughADecodeAndEncode) {
    std::string withExtra = *ProtobufHelper::Serialize(Chat("N")) + Bytes({0x28, 7});  // field 5 = 7
    auto record = ProtobufHelper::DeSerialize<KeshNet::ChatMsg>(withExtra);
    ASSERT_TRUE(record);
    // The unknown field was last in the input and is written last again, so the bytes match
    // exactly.
    EXPECT_EQ(ProtobufHelper::Serialize(*record), withExtra);
}

TEST(ProtobufHelper, MalformedBodiesDecodeToNothingAndLogTheFailure) {
    const std::string good = *ProtobufHelper::Serialize(Chat("N"));
    struct Case {
        const char* what;
        std::string bytes;
    };
    // In the huge case the varint reads as 4294967295 bytes. The cut body keeps 9 of 12 bytes and
    // ends after the h of a two-byte message. 0F means field 1 with wire type 7, which does not
    // exist.
    const Case cases[] = {
        {"truncated varint", Bytes({0x0A, 0x80})},
        {"length past the end", Bytes({0x0A, 0x7F, 'P'})},
        {"huge length", Bytes({0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F})},
        {"cut in the middle", good.substr(0, good.size() - 3)},
        {"required fields missing", Bytes({0x0A, 1, 'P'})},
        {"bad wire type", Bytes({0x0F, 1})},
        {"over the size limit", std::string(ProtobufHelper::MAX_BODY_LENGTH + 1, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_FALSE(ProtobufHelper::DeSerialize<KeshNet::ChatMsg>(c.bytes));
        EXPECT_EQ(log.Count(LogType::Error, "反序列化失败,消息数:" + std::to_string(c.bytes.size()) + "+序列号类型:KeshNet.ChatMsg+错误："),
                  1);
        // The overload that takes a prototype also returns nothing, but reports with a plain Log
        // line where the typed one writes an Error.
        EXPECT_FALSE(ProtobufHelper::DeSerialize(c.bytes, KeshNet::ChatMsg::default_instance()));
        EXPECT_EQ(log.Count(LogType::Log, "序列化失败: "), 1);
    }
}

}  // namespace
}  // namespace kesh
