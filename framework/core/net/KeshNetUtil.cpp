/*
 * Packs and unpacks the frames peers exchange and reads numbers, flags and enum values from text.
 * PackMessage and UnPackMessage mirror each other and must keep the same byte order. The readers
 * don't throw on bad text: numbers fall back to zero.
 */
#include "framework/core/net/KeshNetUtil.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace kesh {

std::string MessageIdName(MessageId id) {
    switch (id) {
        case MessageId::None:
            return "None";
        case MessageId::RoomDataUpdateResponse:
            return "RoomDataUpdateResponse";
        case MessageId::RoomListUpdateResponse:
            return "RoomListUpdateResponse";
        case MessageId::RoomCreatedResponse:
            return "RoomCreatedResponse";
        case MessageId::RoomEnterResponse:
            return "RoomEnterResponse";
        case MessageId::LeaveRoomResponse:
            return "LeaveRoomResponse";
        case MessageId::P2PSessionConnectFailResponse:
            return "P2PSessionConnectFailResponse";
        case MessageId::ChatMsg:
            return "ChatMsg";
    }
    // Reached by ids without a case above, which are shown as their number.
    return std::to_string(static_cast<int>(id));
}

std::string KeshNetUtil::PackMessage(int msgId, std::string_view body) {
    auto id = static_cast<uint32_t>(msgId);
    std::string frame(PACK_INFO_LENGTH, '\0');
    // Lowest byte first: id 258 (0x0102) becomes the bytes 02 01 00 00. The unsigned copy keeps
    // the shifts well defined for negative ids.
    for (size_t i = 0; i < PACK_INFO_LENGTH; ++i) frame[i] = static_cast<char>((id >> (8 * i)) & 0xFF);
    frame.append(body);
    return frame;
}

std::optional<KeshMsgPacket> KeshNetUtil::UnPackMessage(std::string_view frame) {
    if (frame.size() < PACK_INFO_LENGTH) {
        Debug::LogError("网络包长度不足: " + std::to_string(frame.size()));
        return std::nullopt;
    }
    // The limit includes the id, so a body may hold at most 65536 - 4 = 65532 bytes to be
    // accepted.
    if (frame.size() > MAX_PACK_LENGTH) {
        Debug::LogError("网络包过大: " + std::to_string(frame.size()));
        return std::nullopt;
    }
    uint32_t id = 0;
    // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // higher bytes of the id.
    for (size_t i = 0; i < PACK_INFO_LENGTH; ++i) id |= static_cast<uint32_t>(static_cast<unsigned char>(frame[i])) << (8 * i);
    // A frame of exactly four bytes is valid and gives an empty body.
    return KeshMsgPacket{static_cast<int>(id), std::string(frame.substr(PACK_INFO_LENGTH))};
}

// Lets ToStringEnum tell a real "0" from text that ToInt merely turns into 0. Unlike ToInt, it
// does not accept a leading '+'.
bool KeshNetUtil::IsInteger(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

int KeshNetUtil::ToInt(std::string_view text) {
    // std::from_chars takes '-' but not '+', hence the removal: "+12" gives 12, while "12a" and a
    // number too large for int give 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0;
}

float KeshNetUtil::ToFloat(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    // Reads '.' as the decimal point whatever the locale, and exponents too: "1.5" and "1e3" both
    // work.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0.0f;
}

bool KeshNetUtil::ToBool(std::string_view text) {
    if (text.empty() || text == "0") return false;
    // "false" has five letters, so text of another length is true, even "no" or "00".
    if (text.size() != 5) return true;
    static constexpr std::string_view no = "false";
    for (size_t i = 0; i < 5; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != no[i]) return true;
    return false;
}

}  // namespace kesh
