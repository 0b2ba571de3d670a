#pragma once
// The property the CSV fuzz target and its corpus test check: any text builds a table without
// failing, and the writer's text of that table reads back to the same table.

#include <string>
#include <string_view>

#include "framework/tables/CSV.h"
#include "framework/tables/CSVWriteFile.h"

namespace kesh::fuzz {

// Empty when the round trip holds, else what differed.
inline std::string CsvRoundTripFault(std::string_view text) {
    CSV csv("fuzz", std::string(text));
    for (const CSVRow& row : csv.LineDatas()) {
        if (row.Cells().size() != csv.Headers().size()) return "row width differs from the header count";
        if (row.Key().empty() || row.Key() != row.Cells().front()) return "row key is not its first cell";
    }
    CSV again("fuzz", CSVWriteFile(csv).GetResultString());
    if (again.Headers() != csv.Headers()) return "headers differ";
    if (again.Comments() != csv.Comments()) return "comment rows differ";
    if (again.HeaderTypes() != csv.HeaderTypes()) return "type rows differ";
    if (again.Count() != csv.Count()) return "row counts differ";
    for (size_t i = 0; i < csv.Count(); ++i)
        if (again.GetDataByLine(i)->Cells() != csv.GetDataByLine(i)->Cells())
            return "row " + std::to_string(i) + " differs";
    return {};
}

}  // namespace kesh::fuzz
