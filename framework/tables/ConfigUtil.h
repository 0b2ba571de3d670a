/*
 * Declares the conversions as static functions and defines the templates that build records from
 * cells and write them back. Reading a list cuts the text, makes a default record for each part
 * and hands the part to its Init. Writing gets each element's text through ElementText and puts a
 * separator after it. BaseKeyData is only declared before the class and included after it, because
 * the template bodies need the whole type.
 */
#pragma once
// ConfigUtil: splitting table cells into values and joining values back into cell text.
// Inside a cell ';' separates list elements (empty ones dropped), '#' or '$' the values of one
// element (kept by position). Nothing escapes the separators.

#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

class BaseKeyData;
class IConfig;

// One entry of an editor drop-down list.
struct PopUpDataCollection {
    std::string stringValue;
    std::string guiLabel;
    bool operator==(const PopUpDataCollection&) const = default;
};

class ConfigUtil {
public:
    // Chooses the separator level. A subValue list can sit inside one value of a normal list,
    // since '$' is not cut there: "1#2$3" gives "1" and "2$3", and the latter then gives "2" and
    // "3".
    enum class ParserType { normal = 0, subValue = 1 };

    // Decimal numbers as the tables write them: surrounding white space and a sign allowed.
    static std::optional<int> TryParseInt(std::string_view text);
    static std::optional<float> TryParseFloat(std::string_view text);

    // Splitting.
    static std::vector<std::string> ParserValueList(std::string_view text);
    static std::vector<std::string> ParserSubValueList(std::string_view text);
    static std::vector<std::string> ParserValueList(std::string_view text, ParserType type);
    static std::vector<std::string> Parser2Array(std::string_view text);
    static std::vector<std::string> Parser2List(std::string_view text) { return Parser2Array(text); }
    static std::vector<int> Parser2IntList(std::string_view text);
    static Vector3 Parser2Vector3(std::string_view text);
    static int ToInt(std::string_view text);
    static float ToFloat(std::string_view text);
    // False only for the empty text, "0" and "false" (any case).
    static bool ToBool(std::string_view text);

    // Joining.
    static std::string ValueListToText(const std::vector<std::string>& values);
    static std::string SubValueListToText(const std::vector<std::string>& values);
    static std::string ValueListToText(const std::vector<std::string>& values, ParserType type);
    static std::string Array2Text(const std::vector<std::string>& values);
    static std::string KeyDataToText(const BaseKeyData& record, ParserType type = ParserType::normal);
    // Every element followed by the list separator (';' normal, '$' subValue).
    template <class E>
    static std::string KeyDatasToText(const std::vector<E>& list, ParserType type = ParserType::normal);

    // Building records of a type with a parameterless constructor.
    template <class T>
    static T ParserToKeyData(std::string_view text, ParserType type = ParserType::normal);
    template <class T>
    static T ParserToKeyData(const std::vector<std::string>& values);
    // Made as the concrete type C, handed out as its base T.
    template <class T, class C>
    static std::unique_ptr<T> ParserToKeyData(std::string_view text, ParserType type = ParserType::normal);
    template <class T>
    static std::vector<T> ParserToKeyDatas(std::string_view text, ParserType type = ParserType::normal);
    template <class T, class C>
    static std::vector<std::unique_ptr<T>> ParserToKeyDatas(std::string_view text,
                                                            ParserType type = ParserType::normal);

    // Editor drop-down lists.
    static std::vector<PopUpDataCollection> GetConfigDropdownItems(const IConfig* table);
    // Like GetConfigDropdownItems, but without the leading "None" entry; a null table gives an
    // empty list.
    static std::vector<PopUpDataCollection> GetConfigDropdownList(const IConfig* table);
    static std::vector<PopUpDataCollection> GetConfigDropdownList(const std::vector<std::string>& texts);
    static std::vector<PopUpDataCollection> GetStringDropdownList(const std::vector<std::string>& texts);
    static std::vector<PopUpDataCollection> LevelDropDownItems();
    template <class E>
    static std::vector<PopUpDataCollection> GetStringEnumDropdownList();
    template <class E>
    static std::vector<PopUpDataCollection> GetIntEnumDropdownList();

    // The separator of a value list, or none for an unknown parser type.
    static std::string_view ValueSeparator(ParserType type);
    static std::string_view ListSeparator(ParserType type);
    static std::string Join(const std::vector<std::string>& values, std::string_view separator);

private:
    // The overload for records, which the template below reaches by casting to BaseKeyData.
    static std::string ElementText(const BaseKeyData& record);
    template <class E>
    static std::string ElementText(const E& element);
};

}  // namespace kesh

#include "framework/tables/BaseKeyData.h"

namespace kesh {

// A smart pointer to a list element.
template <class P>
concept PointerLike = requires(const P& p) { p.get(); };

template <class E>
std::string ConfigUtil::ElementText(const E& element) {
    if constexpr (std::is_base_of_v<BaseKeyData, E>) {
        // The cast picks the overload for BaseKeyData. Without it a derived record would match
        // this template better, and the function would call itself without end.
        return ElementText(static_cast<const BaseKeyData&>(element));
    } else if constexpr (PointerLike<E>) {
        // A null pointer writes no text, leaving just its separator; in a ';' list such an element
        // is dropped when read back.
        return element ? ElementText(*element) : std::string();
    } else if constexpr (std::is_arithmetic_v<E>) {
        // std::to_string writes a float with six decimals, so 0.5 becomes "0.500000"; a bool
        // becomes "1" or "0".
        return std::to_string(element);
    } else {
        return std::string(element);
    }
}

template <class E>
std::string ConfigUtil::KeyDatasToText(const std::vector<E>& list, ParserType type) {
    std::string text;
    std::string_view separator = ListSeparator(type);
    for (const E& element : list) {
        text += ElementText(element);
        // The last element gets a separator too: 1, 2, 3 become "1;2;3;". Parser2Array drops the
        // empty part behind it, so reading gives three elements again.
        text += separator;
    }
    return text;
}

template <class T>
T ConfigUtil::ParserToKeyData(std::string_view text, ParserType type) {
    // The record starts as T's default, so fields that Init leaves alone keep their default
    // values.
    T record;
    record.Init(text, type);
    return record;
}

template <class T>
T ConfigUtil::ParserToKeyData(const std::vector<std::string>& values) {
    // The values pass through text: "1" and "2" reach Init as "1#2". A value that holds '#' itself
    // therefore arrives as two.
    return ParserToKeyData<T>(ValueListToText(values), ParserType::normal);
}

template <class T, class C>
std::unique_ptr<T> ConfigUtil::ParserToKeyData(std::string_view text, ParserType type) {
    // Stops a wrong pair of types with a clear message, before the return below turns the pointer
    // to C into one to T. The record is later deleted as a T, so T needs a virtual destructor when
    // C is another type.
    static_assert(std::is_base_of_v<T, C>, "the concrete record type must be a T");
    auto record = std::make_unique<C>();
    record->Init(text, type);
    return record;
}

template <class T>
std::vector<T> ConfigUtil::ParserToKeyDatas(std::string_view text, ParserType type) {
    std::vector<T> records;
    // The split drops empty parts, so "a;;b" makes two records. The type only reaches each
    // record's Init; the list itself is cut at ';'.
    for (const std::string& part : Parser2Array(text)) records.push_back(ParserToKeyData<T>(part, type));
    return records;
}

template <class T, class C>
std::vector<std::unique_ptr<T>> ConfigUtil::ParserToKeyDatas(std::string_view text, ParserType type) {
    std::vector<std::unique_ptr<T>> records;
    for (const std::string& part : Parser2Array(text)) records.push_back(ParserToKeyData<T, C>(part, type));
    return records;
}

template <class E>
std::vector<PopUpDataCollection> ConfigUtil::GetStringEnumDropdownList() {
    std::vector<PopUpDataCollection> list;
    // Value and label are both the name, so a stored choice does not depend on the enum's numbers.
    for (const auto& [name, value] : EnumNames<E>::Entries()) list.push_back({name, name});
    return list;
}

template <class E>
std::vector<PopUpDataCollection> ConfigUtil::GetIntEnumDropdownList() {
    std::vector<PopUpDataCollection> list;
    for (const auto& [name, value] : EnumNames<E>::Entries()) {
        std::string number = std::to_string(value);
        // An entry with the name Added and the value 3 gives the value "3" and the label
        // "3(Added)".
        list.push_back({number, number + "(" + name + ")"});
    }
    return list;
}

}  // namespace kesh
