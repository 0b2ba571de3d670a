#pragma once
// MiniGameRegistry: one row per mini-game, added by its family's registration: the template name
// (the first three parts of its ids), the game code, the content name of its root component and
// how it reports a solve. The table test reads it to check every row of the mini-game table.

#include <string>
#include <vector>

namespace kesh {

enum class ReportStyle {
    // The root component, a BaseMiniGame, calls Unlock.
    OwnUnlock,
    // A manager or piece calls Unlock of the BaseMiniGame on its object or the game's root.
    ManagerUnlock,
    // The game applies its statuses itself, without Unlock.
    OwnStatuses,
    // A viewer with nothing to solve: no Unlock and no status.
    Viewer,
};

struct MiniGameRow {
    std::string templateName;
    std::string code;
    std::string rootType;
    ReportStyle style = ReportStyle::OwnUnlock;
    // Runs in a scene of its own instead of a window template.
    bool ownScene = false;
};

class MiniGameRegistry {
public:
    MiniGameRegistry() = delete;

    // A second row of one template name replaces the first (a registration run twice).
    static void Add(MiniGameRow row);
    static const std::vector<MiniGameRow>& All();
    // The row of a template name, or none.
    static const MiniGameRow* Find(const std::string& templateName);
};

}  // namespace kesh
