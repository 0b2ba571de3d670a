/*
 * Looks a cell up by header in the current row and converts it on each call, so nothing is cached
 * between rows. With no row set, every read behaves as for a missing column.
 */
#include "framework/tables/CSVLine.h"

#include "framework/tables/ConfigUtil.h"

namespace kesh {

// The default stands in for a missing column only; an empty cell comes back as empty text.
std::string CSVLine::Get(std::string_view header, std::string_view defaultValue) const {
    const std::string* cell = Cell(header);
    return cell ? *cell : std::string(defaultValue);
}

int CSVLine::Get(std::string_view header, int defaultValue) const {
    const std::string* cell = Cell(header);
    return cell ? ConfigUtil::TryParseInt(*cell).value_or(defaultValue) : defaultValue;
}

float CSVLine::Get(std::string_view header, float defaultValue) const {
    const std::string* cell = Cell(header);
    return cell ? ConfigUtil::TryParseFloat(*cell).value_or(defaultValue) : defaultValue;
}

bool CSVLine::GetBool(std::string_view header) const {
    const std::string* cell = Cell(header);
    if (!cell) return false;
    if (*cell == "1") return true;
    // Only four characters can spell "true", so other lengths skip the copy; "TRUE" is lowered
    // letter by letter and matches.
    if (cell->size() != 4) return false;
    std::string lower = *cell;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower == "true";
}

std::vector<std::string> CSVLine::GetKeys() const { return data ? data->Keys() : std::vector<std::string>{}; }

}  // namespace kesh
