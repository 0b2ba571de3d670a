#pragma once
// ProtobufHelper: encodes and decodes the layer's records. Optional fields equal to their default
// are left out; decoding is bounded and refuses bodies that lack required fields.

#include <google/protobuf/message.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kesh {

class ProtobufHelper {
public:
    // Bodies above this size are refused before they are parsed.
    static constexpr size_t MAX_BODY_LENGTH = 64 * 1024;

    // None (and an information line) when a required field is unset.
    static std::optional<std::string> Serialize(const google::protobuf::Message& record);

    template <class T>
    static std::unique_ptr<T> DeSerialize(std::string_view bytes) {
        auto record = std::make_unique<T>();
        std::string error = Parse(bytes, *record);
        if (!error.empty()) {
            LogDecodeFailure(error, bytes.size(), *record);
            return nullptr;
        }
        return record;
    }
    // The record type given at run time; the failure is an information line here.
    static std::unique_ptr<google::protobuf::Message> DeSerialize(std::string_view bytes, const google::protobuf::Message& prototype);

    // Empty when the bytes decode into a complete record, else what went wrong.
    static std::string Parse(std::string_view bytes, google::protobuf::Message& record);
    static void LogDecodeFailure(const std::string& error, size_t byteCount, const google::protobuf::Message& record);
};

}  // namespace kesh
