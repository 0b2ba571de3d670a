// Frames and the text readers of room data.

#include "framework/core/net/KeshNetUtil.h"

#include <gtest/gtest.h>

namespace kesh {
namespace {

// Takes int values so that bytes above 127, such as 0xFF, can be listed without a narrowing error.
// Zero bytes are kept, which a plain string literal passed as a C string would cut off.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// The id takes four bytes, lowest first, so 0x01020304 becomes 4, 3, 2, 1. The body follows
// unchanged and without a length, so everything after the fourth byte belongs to it.
TEST(KeshNetUtil, PacksTheIdLittleEndianBeforeTheBody) {
    struct Case {
        int id;
        std::string body;
        std::string frame;
    };
    const Case cases[] = {
        {101, Bytes({1, 2, 3}), Bytes({0x65, 0, 0, 0, 1, 2, 3})},
        {4, "", Bytes({4, 0, 0, 0})},
        {0x01020304, "x", Bytes({4, 3, 2, 1, 'x'})},
        {-1, "", Bytes({0xFF, 0xFF, 0xFF, 0xFF})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(KeshNetUtil::PackMessage(c.id, c.body), c.frame);
        auto back = KeshNetUtil::UnPackMessage(c.frame);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->msgId, c.id);
        EXPECT_EQ(back->packetBytes, c.body);
    }
}

TEST(KeshNetUtil, RefusesFramesTooShortForTheIdOrOverTheLimit) {
    LogCapture log;
    EXPECT_FALSE(KeshNetUtil::UnPackMessage(Bytes({0x65, 0, 0})));
    EXPECT_FALSE(KeshNetUtil::UnPackMessage(""));
    EXPECT_FALSE(KeshNetUtil::UnPackMessage(std::string(KeshNetUtil::MAX_PACK_LENGTH + 1, '\0')));
    // The limit is inclusive and covers the whole frame, id included.
    EXPECT_TRUE(KeshNetUtil::UnPackMessage(std::string(KeshNetUtil::MAX_PACK_LENGTH, '\0')));
    EXPECT_EQ(log.Count(LogType::Error, "网络包"), 3);
}

// A number counts only if the entire text is one: 12abc reads as 0, and so does 99999999999, which
// overflows an int. Switches are the other way round: only an empty text, 0 and false in any case
// are off, so falsey is on.
TEST(KeshNetUtil, ReadsNumbersAndSwitchesFromText) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
        bool asBool;
    };
    const Case cases[] = {
        {"", 0, 0, false},     {"0", 0, 0, false},   {"false", 0, 0, false}, {"FaLsE", 0, 0, false},
        {"2", 2, 2, true},     {"-7", -7, -7, true}, {"+3", 3, 3, true},     {"1.5", 0, 1.5f, true},
        {"12abc", 0, 0, true}, {"true", 0, 0, true}, {"falsey", 0, 0, true}, {"99999999999", 0, 99999999999.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KeshNetUtil::ToInt(c.text), c.asInt);
        EXPECT_FLOAT_EQ(KeshNetUtil::ToFloat(c.text), c.asFloat);
        EXPECT_EQ(KeshNetUtil::ToBool(c.text), c.asBool);
    }
}

// Names need their exact case and numbers must belong to the enumeration, so public and 9 both
// give no value and log an error each.
TEST(KeshNetUtil, ReadsEnumerationsByNumberOrExactName) {
    EXPECT_EQ(KeshNetUtil::ToIntEnum<KeshNet::RoomType>("2"), KeshNet::Public);
    EXPECT_EQ(KeshNetUtil::ToStringEnum<KeshNet::RoomType>("Friends"), KeshNet::Friends);
    EXPECT_EQ(KeshNetUtil::ToStringEnum<KeshNet::RoomType>("3"), KeshNet::Invisible);
    LogCapture log;
    EXPECT_FALSE(KeshNetUtil::ToStringEnum<KeshNet::RoomType>("public"));
    EXPECT_FALSE(KeshNetUtil::ToStringEnum<KeshNet::RoomType>("9"));
    EXPECT_EQ(log.Count(LogType::Error, "KeshNet.RoomType"), 2);
}

}  // namespace
}  // namespace kesh
