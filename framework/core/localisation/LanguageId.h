#pragma once
// LanguageId: the languages texts can be shown in, numbered like the engine's system-language list
// (which also has 40 for simplified Chinese; that value reads as Chinese here and has no name).

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TypeRegistry.h"

namespace kesh {

enum class LanguageId {
    None = -1,
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseTraditional = 41,
    Unknown = 42,
};

// Whether the number is one of the enumeration's values (40 is not).
bool IsLanguageIdValue(long long value);
// The value's name ("None" for -1); an undefined number as its decimal text.
std::string LanguageIdName(LanguageId id);
// A name in its exact case, or a number (any integer; check it with IsLanguageIdValue).
std::optional<LanguageId> ParseLanguageId(std::string_view text);

}  // namespace kesh

KESH_ENUM_ENTRIES(kesh::LanguageId, {"None", -1}, {"Afrikaans", 0}, {"Arabic", 1}, {"Basque", 2}, {"Belarusian", 3}, {"Bulgarian", 4},
                  {"Catalan", 5}, {"Chinese", 6}, {"Czech", 7}, {"Danish", 8}, {"Dutch", 9}, {"English", 10}, {"Estonian", 11},
                  {"Faroese", 12}, {"Finnish", 13}, {"French", 14}, {"German", 15}, {"Greek", 16}, {"Hebrew", 17}, {"Hungarian", 18},
                  {"Icelandic", 19}, {"Indonesian", 20}, {"Italian", 21}, {"Japanese", 22}, {"Korean", 23}, {"Latvian", 24},
                  {"Lithuanian", 25}, {"Norwegian", 26}, {"Polish", 27}, {"Portuguese", 28}, {"Romanian", 29}, {"Russian", 30},
                  {"SerboCroatian", 31}, {"Slovak", 32}, {"Slovenian", 33}, {"Spanish", 34}, {"Swedish", 35}, {"Thai", 36}, {"Turkish", 37},
                  {"Ukrainian", 38}, {"Vietnamese", 39}, {"ChineseTraditional", 41}, {"Unknown", 42})
