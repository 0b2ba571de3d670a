#pragma once
// CSVLine: the row reader a table's decoder reads cells through, by header name. Reads are
// lenient: a missing column gives the caller's default, an unreadable number the default too.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "framework/tables/CSV.h"

namespace kesh {

class CSVLine {
public:
    CSVLine() = default;
    explicit CSVLine(const CSVRow* row) : data(row) {}
    void SetData(const CSVRow* row) { data = row; }
    const CSVRow* Data() const { return data; }

    std::string Get(std::string_view header, std::string_view defaultValue) const;
    std::string GetString(std::string_view header) const { return Get(header, std::string_view()); }
    int Get(std::string_view header, int defaultValue) const;
    int GetInt(std::string_view header) const { return Get(header, 0); }
    float Get(std::string_view header, float defaultValue) const;
    float GetFloat(std::string_view header) const { return Get(header, 0.0f); }
    // True only for "1" and "true" in any case.
    bool GetBool(std::string_view header) const;
    // Any integer is taken, also one that names no value of E.
    template <class E>
    E GetIntEnum(std::string_view header) const {
        return static_cast<E>(GetInt(header));
    }
    // The value of E named by the cell, or the default when no value has that name.
    template <class E>
    E GetStringEnum(std::string_view header, E defaultValue = E{}) const {
        std::string name = GetString(header);
        for (const auto& [entry, value] : EnumNames<E>::Entries())
            if (entry == name) return static_cast<E>(value);
        return defaultValue;
    }
    // A new list of the row's headers, in header order.
    std::vector<std::string> GetKeys() const;

private:
    const std::string* Cell(std::string_view header) const { return data ? data->Find(header) : nullptr; }

    const CSVRow* data = nullptr;
};

}  // namespace kesh
