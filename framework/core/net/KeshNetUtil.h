#pragma once
// KeshNetUtil: frame packing (a 4-byte little-endian id, then the body) and the lenient text
// readers of room and member data.

#include <google/protobuf/generated_enum_reflection.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "framework/core/net/NetTypes.h"

namespace kesh {

class KeshNetUtil {
public:
    static constexpr size_t PACK_INFO_LENGTH = 4;
    // Frames from a peer above this size are refused before anything is decoded.
    static constexpr size_t MAX_PACK_LENGTH = 64 * 1024;

    static std::string PackMessage(int msgId, std::string_view body);
    // None for a frame shorter than the id or longer than MAX_PACK_LENGTH (logged).
    static std::optional<KeshMsgPacket> UnPackMessage(std::string_view frame);

    // The decimal integer the whole text holds, else 0.
    static int ToInt(std::string_view text);
    static float ToFloat(std::string_view text);
    // False for empty, "0" and "false" in any letter case; true otherwise.
    static bool ToBool(std::string_view text);

    template <class E>
    static E ToIntEnum(std::string_view text) {
        return static_cast<E>(ToInt(text));
    }
    // The value the text names (declared name, exact case) or numbers; other text logs an error
    // and gives none.
    template <class E>
    static std::optional<E> ToStringEnum(std::string_view text) {
        const auto* type = google::protobuf::GetEnumDescriptor<E>();
        const auto* byName = type->FindValueByName(std::string(text));
        if (byName) return static_cast<E>(byName->number());
        if (IsInteger(text)) {
            const auto* byNumber = type->FindValueByNumber(ToInt(text));
            if (byNumber) return static_cast<E>(byNumber->number());
        }
        Debug::LogError("no value of " + type->full_name() + " is named " + std::string(text));
        return std::nullopt;
    }

private:
    static bool IsInteger(std::string_view text);
};

}  // namespace kesh
