/*
 * Turns protobuf records into bytes and back, refusing records with unset required fields in both
 * directions. Serialize encodes a trimmed copy from WithoutDefaults, which asks HoldsDefault about
 * the optional fields. Both DeSerialize forms go through Parse, which returns the failure as text,
 * and hand out a record only when that text is empty. No state is kept between calls.
 */
#include "framework/core/net/ProtobufHelper.h"

#include <google/protobuf/descriptor.h>

#include "engine/core/Debug.h"

namespace kesh {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// True means the field may be dropped. Each case must use the getter for its own C++ type, because
// protobuf reflection treats a mismatch as a fatal error.
bool HoldsDefault(const Message& m, const Reflection& r, const FieldDescriptor& f) {
    switch (f.cpp_type()) {
        case FieldDescriptor::CPPTYPE_STRING:
            return r.GetString(m, &f) == f.default_value_string();
        case FieldDescriptor::CPPTYPE_ENUM:
            return r.GetEnumValue(m, &f) == f.default_value_enum()->number();
        case FieldDescriptor::CPPTYPE_INT32:
            return r.GetInt32(m, &f) == f.default_value_int32();
        case FieldDescriptor::CPPTYPE_INT64:
            return r.GetInt64(m, &f) == f.default_value_int64();
        case FieldDescriptor::CPPTYPE_UINT32:
            return r.GetUInt32(m, &f) == f.default_value_uint32();
        case FieldDescriptor::CPPTYPE_UINT64:
            return r.GetUInt64(m, &f) == f.default_value_uint64();
        case FieldDescriptor::CPPTYPE_BOOL:
            return r.GetBool(m, &f) == f.default_value_bool();
        case FieldDescriptor::CPPTYPE_FLOAT:
            return r.GetFloat(m, &f) == f.default_value_float();
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return r.GetDouble(m, &f) == f.default_value_double();
        case FieldDescriptor::CPPTYPE_MESSAGE:
            // A sub-message that is set is kept even when empty, since its presence is information
            // in itself.
            return false;
    }
    return false;
}

// A copy without the optional fields that only repeat their default.
std::unique_ptr<Message> WithoutDefaults(const Message& record) {
    // Works on a copy because ClearField changes the message and the caller's record must stay as
    // it is. Only top-level fields are visited; those inside sub-messages are written as set.
    std::unique_ptr<Message> copy(record.New());
    copy->CopyFrom(record);
    const Reflection& r = *copy->GetReflection();
    const auto& type = *copy->GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor& f = *type.field(i);
        // is_optional comes first: HasField may not be asked of repeated fields, and a cleared
        // required field would make the record incomplete. An optional int32 with default 0 that
        // was set to 0 is dropped; the receiver still reads 0, but its has-flag is false.
        if (f.is_optional() && r.HasField(*copy, &f) && HoldsDefault(*copy, r, f)) r.ClearField(copy.get(), &f);
    }
    return copy;
}

}  // namespace

std::optional<std::string> ProtobufHelper::Serialize(const Message& record) {
    // Checked before encoding so that the log line can name the missing fields.
    if (!record.IsInitialized()) {
        Debug::Log("序列化失败: missing required fields " + record.InitializationErrorString());
        return std::nullopt;
    }
    std::string bytes;
    if (!WithoutDefaults(record)->SerializeToString(&bytes)) {
        Debug::Log("序列化失败: the encoder refused " + record.GetTypeName());
        return std::nullopt;
    }
    return bytes;
}

std::string ProtobufHelper::Parse(std::string_view bytes, Message& record) {
    // 65536 bytes still pass and 65537 are refused. The limit also keeps the size within int for
    // the cast below.
    if (bytes.size() > MAX_BODY_LENGTH)
        return "body of " + std::to_string(bytes.size()) + " bytes is over " + std::to_string(MAX_BODY_LENGTH);
    // The partial parse keeps the library from logging on its own; completeness is checked here.
    if (!record.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) return "malformed or truncated body";
    // An empty body parses without error, so for a type with required fields it is refused here.
    // The record may be partly filled by then, and both DeSerialize forms discard it.
    if (!record.IsInitialized()) return "missing required fields " + record.InitializationErrorString();
    return {};
}

// The number printed is the body's length in bytes.
void ProtobufHelper::LogDecodeFailure(const std::string& error, size_t byteCount, const Message& record) {
    Debug::LogError("反序列化失败,消息数:" + std::to_string(byteCount) + "+序列号类型:" + record.GetDescriptor()->full_name() + "+错误：" +
                    error + "+");
}

// The prototype supplies only the type: New() gives an empty record, and the prototype's own
// values are not used.
std::unique_ptr<Message> ProtobufHelper::DeSerialize(std::string_view bytes, const Message& prototype) {
    std::unique_ptr<Message> record(prototype.New());
    std::string error = Parse(bytes, *record);
    if (!error.empty()) {
        Debug::Log("序列化失败: " + error);
        return nullptr;
    }
    return record;
}

}  // namespace kesh
