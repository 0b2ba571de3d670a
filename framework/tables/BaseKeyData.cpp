/*
 * Splits a cell's text into values, lets the derived record pick its fields by position, and joins
 * them again on the way out. Init fills the values and then calls OnRead; GetTableStringData calls
 * OnWrite, whose WriteData calls collect in a buffer. A record's OnRead and OnWrite must use the
 * same field order, or a rewritten cell reads back into the wrong fields.
 */
#include "framework/tables/BaseKeyData.h"

#include <charconv>

namespace kesh {

namespace {
const std::string emptyText;
}  // namespace

void BaseKeyData::Init(std::string_view text, ParserType type) {
    _text = std::string(text);
    _parserType = type;
    _values = ConfigUtil::ParserValueList(text, type);
    // Comes last because OnRead takes its fields from _values.
    OnRead();
}

const std::string& BaseKeyData::GetString(int index) const {
    return HasData(index) ? _values[static_cast<size_t>(index)] : emptyText;
}

bool BaseKeyData::HasData(int index) const { return index >= 0 && static_cast<size_t>(index) < _values.size(); }

int BaseKeyData::GetInt(int index) const { return ConfigUtil::ToInt(GetString(index)); }
float BaseKeyData::GetFloat(int index) const { return ConfigUtil::ToFloat(GetString(index)); }
bool BaseKeyData::GetBool(int index) const { return ConfigUtil::ToBool(GetString(index)); }

std::string BaseKeyData::GetTableStringData(ParserType type) const {
    // Starting from an empty buffer drops anything a WriteData call left there between
    // write-backs.
    if (_tempStrings)
        _tempStrings->clear();
    else
        _tempStrings.emplace();
    OnWrite();
    std::string text = _tempStrings->empty() ? _text : ConfigUtil::ValueListToText(*_tempStrings, type);
    _tempStrings->clear();
    return text;
}

std::string BaseKeyData::ToTextValue(const std::vector<std::string>& values) const {
    return ConfigUtil::ValueListToText(values, _parserType);
}

void BaseKeyData::WriteData(std::string_view text) const {
    if (_tempStrings) _tempStrings->emplace_back(text);
}

void BaseKeyData::WriteData(float value) const {
    char buffer[32];
    // Gives the shortest text that reads back as the same float, such as 0.1, whatever the locale;
    // 32 characters are enough for any float.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    WriteData(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

void BaseKeyData::WriteData(int value) const { WriteData(std::to_string(value)); }

// The nested record collects in its own buffer, so its write-back does not disturb the one in
// progress here.
void BaseKeyData::WriteData(const BaseKeyData& record) const { WriteData(record.GetTableStringData()); }

void KeyValueData::OnRead() {
    key = GetString(0);
    value = GetString(1);
}

void KeyValueData::OnWrite() const {
    WriteData(key);
    WriteData(value);
}

// The text sword#3 gives key sword and count 3; sword alone gives count 0.
void KeyCountData::OnRead() {
    key = GetString(0);
    count = GetInt(1);
}

void KeyCountData::OnWrite() const {
    WriteData(key);
    WriteData(count);
}

void KeyCountSecondData::OnRead() {
    key = GetString(0);
    count = GetInt(1);
    second = GetInt(2);
}

void KeyCountSecondData::OnWrite() const {
    WriteData(key);
    WriteData(count);
    WriteData(second);
}

void IntStringData::OnRead() {
    key = GetInt(0);
    value = GetString(1);
}

void IntStringData::OnWrite() const {
    WriteData(key);
    WriteData(value);
}

}  // namespace kesh
