#include "game/minigames/frame/MiniGameRegistry.h"

namespace kesh {

namespace {
// Filled by the libraries' registration, which runs once per process before any engine run.
std::vector<MiniGameRow>& Rows() {
    static std::vector<MiniGameRow> rows;
    return rows;
}
}  // namespace

void MiniGameRegistry::Add(MiniGameRow row) {
    for (MiniGameRow& kept : Rows())
        if (kept.templateName == row.templateName) {
            kept = std::move(row);
            return;
        }
    Rows().push_back(std::move(row));
}

const std::vector<MiniGameRow>& MiniGameRegistry::All() { return Rows(); }

const MiniGameRow* MiniGameRegistry::Find(const std::string& templateName) {
    for (const MiniGameRow& row : Rows())
        if (row.templateName == templateName) return &row;
    return nullptr;
}

}  // namespace kesh
