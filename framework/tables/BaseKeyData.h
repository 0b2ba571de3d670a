#pragma once
// BaseKeyData: a small record kept in one table cell (or one element of a list cell). It reads
// itself from the cell's values by position and writes itself back in the same order.
// The ready-made records cover the common pairs and triples.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/ConfigUtil.h"

namespace kesh {

class BaseKeyData {
public:
    using ParserType = ConfigUtil::ParserType;

    virtual ~BaseKeyData() = default;

    // Keeps the text, splits it by the parser type and lets the record read its fields.
    void Init(std::string_view text, ParserType type = ParserType::normal);

    // The value at a position; the empty text (0, false) outside the values.
    const std::string& GetString(int index) const;
    bool HasData(int index) const;
    int GetInt(int index) const;
    float GetFloat(int index) const;
    bool GetBool(int index) const;

    // The record as cell text, joined by the type's separator; the text it was read from when
    // OnWrite writes nothing.
    std::string GetTableStringData(ParserType type = ParserType::normal) const;
    std::string ToTextValue(const std::vector<std::string>& values) const;

    // A record (or a list of them) as JSON text and back; defined in framework/data/KeyDataJson.h.
    // A key record's JSON is {"Text": its cell text, "ParserType": 0 or 1}.
    template <class T>
    static std::string ToJson(const T& value);
    // None for the empty text and for text that is not JSON (logged).
    template <class T>
    static std::optional<T> FromJson(const std::string& text);

    ParserType GetParserType() const { return _parserType; }
    const std::string& Text() const { return _text; }
    const std::string& Error() const { return _isError; }
    // A description of what is wrong with the record, or the empty text.
    virtual std::string IsError() const { return {}; }

protected:
    virtual void OnRead() = 0;
    // Hands the fields, in order, to WriteData.
    virtual void OnWrite() const = 0;

    // Append one value to the write-back in progress (ignored outside one).
    void WriteData(std::string_view text) const;
    void WriteData(const char* text) const { WriteData(std::string_view(text)); }
    void WriteData(const std::string& text) const { WriteData(std::string_view(text)); }
    void WriteData(float value) const;
    void WriteData(int value) const;
    void WriteData(const BaseKeyData& record) const;
    template <class E>
    void WriteData(const std::vector<E>& list) const {
        WriteData(ConfigUtil::KeyDatasToText(list, ParserType::normal));
    }

    const std::vector<std::string>& Values() const { return _values; }

private:
    std::string _isError;
    std::string _text;
    std::vector<std::string> _values;
    ParserType _parserType = ParserType::normal;
    // Collected during a write-back; absent until the first one.
    mutable std::optional<std::vector<std::string>> _tempStrings;
};

// key#value
class KeyValueData : public BaseKeyData {
public:
    std::string key;
    std::string value;

protected:
    void OnRead() override;
    void OnWrite() const override;
};

// key#count
class KeyCountData : public BaseKeyData {
public:
    std::string key;
    int count = 0;

protected:
    void OnRead() override;
    void OnWrite() const override;
};

// key#count#second
class KeyCountSecondData : public BaseKeyData {
public:
    std::string key;
    int count = 0;
    int second = 0;

protected:
    void OnRead() override;
    void OnWrite() const override;
};

// number#text
class IntStringData : public BaseKeyData {
public:
    int key = 0;
    std::string value;

protected:
    void OnRead() override;
    void OnWrite() const override;
};

}  // namespace kesh
