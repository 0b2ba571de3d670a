/*
 * Logs the sizes of seven tables and one chapter's levels, then logs in and applies the status
 * form on the same object. ApplyForm can be reached from the login callback or directly from
 * Start, and the `applied` flag lets only the first call through.
 */
#include "app/demo/WorldDemo.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/world/machines/SetStatusForm.h"
#include "game/world/status/GameStatusCfg.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/SaveDataStarter.h"
#include "game/world/tables/ChapterCfg.h"
#include "game/world/tables/DiaryCfg.h"
#include "game/world/tables/ItemCfg.h"
#include "game/world/tables/MiniGameCfg.h"
#include "game/world/tables/SurveyCfg.h"

namespace kesh::demo {

namespace {
// Works for a table type with a static Instance() whose ConfigList() points to a container; a
// table of 12 rows named "item" gives "item 12".
template <class Table>
std::string Count(const char* name) {
    return std::string(name) + " " + std::to_string(Table::Instance().ConfigList()->size());
}
}  // namespace

void WorldDemo::Start() {
    Debug::Log("world tables: " + Count<DiaryCfg>("diary") + ", " + Count<ChapterBoyCfg>("ChapterB") + ", " +
               Count<ChapterGirlCfg>("ChapterG") + ", " + Count<GameStatusCfg>("gameStatus") + ", " + Count<ItemCfg>("item") + ", " +
               Count<MiniGameCfg>("minigame") + ", " + Count<SurveyCfg>("survey"));
    // An unknown chapter id skips the line instead of logging an empty one.
    if (auto chapter = ChapterBoyCfg::Instance().GetData("C1-S1-B")) {
        std::string years;
        for (const LevelVO& year : chapter->levelVO) years += " " + year.levelName + (year.IsUnlock ? "(open)" : "(locked)");
        Debug::Log("world chapter C1-S1-B:" + years);
    }

    // The game's login, unless the run has logged in already.
    Ptr<WorldDemo> self(this);
    Keshgame::BaseLoginFlow* flow = SaveDataStarter::CheckLoginFlow(
        [self] {
            if (self) self->ApplyForm();
        },
        [](const std::string& reason) { Debug::LogError("登录失败：" + reason); });
    // Handles a login that is already complete on return. If the callback has run as well, this
    // second call does nothing.
    if (flow && flow->IsSuccess()) ApplyForm();
}

void WorldDemo::ApplyForm() {
    if (applied) return;
    // Set before the form is looked up, so an object without one is not tried again.
    applied = true;
    Debug::Log("world save: logged in, " + std::to_string(SaveDataStarter::SaveDataListener::Instance().Children().size()) +
               " save managers");
    auto* form = gameObject()->GetComponent<SetStatusForm>();
    if (!form) return;
    // The form is applied before the loop, so each test reports the state after the change.
    form->CallToAdd();
    for (const StatusParam& status : form->statusParam)
        Debug::Log("world status: " + SaveTypeName(status.type) + " " + status.id + " " + status.ValueStr() + " " +
                   (GameStatusExtension::TypeToBool(status) ? "holds" : "does not hold"));
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::WorldDemo) {}
