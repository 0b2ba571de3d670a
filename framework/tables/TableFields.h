#pragma once
// The columns a table record is written back to, listed once inside the record's body:
//
//     KESH_TABLE_FIELDS(DiaryVO, TableField("id", &DiaryVO::id), ValueListField("statusArr", &DiaryVO::statusArr))
//
// Each entry names its column, which need not be the member's name. TableCell::ToText turns a
// member into cell text: a text as it is, a number in its shortest decimal form, a flag "true" or
// "false", an enumeration its integer, a key record its cell text, a list the ';' list of its
// elements (ValueListField: the '#' values of one element instead), an absent value the empty text.

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/tables/BaseKeyData.h"
#include "framework/tables/ConfigUtil.h"

namespace kesh {

// How a list member is written.
enum class TableListForm { Elements, Values };

template <class Owner, class Member>
struct TableFieldOf {
    const char* header;
    Member Owner::*member;
    TableListForm form = TableListForm::Elements;
};

template <class Owner, class Member>
constexpr TableFieldOf<Owner, Member> TableField(const char* header, Member Owner::*member) {
    return {header, member, TableListForm::Elements};
}

// A list of texts kept in one cell as '#' values (read with ConfigUtil::ParserValueList).
template <class Owner>
constexpr TableFieldOf<Owner, std::vector<std::string>> ValueListField(const char* header,
                                                                       std::vector<std::string> Owner::*member) {
    return {header, member, TableListForm::Values};
}

// A record with a field list.
template <class T>
concept TableListed = requires(const T* record) { KeshTableFields(record); };

class TableCell {
public:
    template <class T>
    static std::string ToText(const T& value, TableListForm form = TableListForm::Elements) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<long long>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            char buffer[64];
            auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
            return std::string(buffer, end);
        } else if constexpr (std::is_base_of_v<BaseKeyData, T>) {
            return value.GetTableStringData();
        } else if constexpr (IsOptional<T>::value) {
            return value ? ToText(*value, form) : std::string();
        } else if constexpr (IsPointer<T>::value) {
            return value ? ToText(*value, form) : std::string();
        } else if constexpr (IsList<T>::value) {
            // ValueListField takes only lists of texts.
            if constexpr (std::is_same_v<T, std::vector<std::string>>)
                if (form == TableListForm::Values) return ConfigUtil::ValueListToText(value);
            return ConfigUtil::KeyDatasToText(value);
        } else {
            static_assert(sizeof(T) == 0, "a table field is a text, number, flag, enumeration, key record or list");
            return {};
        }
    }

    // Column to cell text over the record's field list, in list order.
    template <TableListed T, class Sink>
    static void EachCell(const T& record, Sink&& sink) {
        std::apply([&](const auto&... field) { (sink(field.header, ToText(record.*field.member, field.form)), ...); },
                   KeshTableFields(&record));
    }

private:
    template <class T>
    struct IsList : std::false_type {};
    template <class E>
    struct IsList<std::vector<E>> : std::true_type {};
    template <class T>
    struct IsOptional : std::false_type {};
    template <class E>
    struct IsOptional<std::optional<E>> : std::true_type {};
    template <class T>
    struct IsPointer : std::false_type {};
    template <class E>
    struct IsPointer<std::shared_ptr<E>> : std::true_type {};
    template <class E>
    struct IsPointer<std::unique_ptr<E>> : std::true_type {};
};

}  // namespace kesh

// Inside a record's body: the columns it is written back to, as TableField / ValueListField entries.
#define KESH_TABLE_FIELDS(Record, ...) \
    friend auto KeshTableFields(const Record*) { return std::tuple{__VA_ARGS__}; }
