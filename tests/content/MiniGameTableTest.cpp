// Every row of the mini-game table that has a template opens in the window: its id follows the id
// rule, its template loads and carries the reporting style its registry row names, and a script
// solves it. Every id a bundled room names has such a row, and every entrance its replay template.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FileRead.h"
#include "engine/core/JsonIO.h"
#include "engine/scene/Resources.h"
#include "engine/testing/ScriptRunner.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/frame/MGLoadMgr.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/world/machines/SetStatusForm.h"
#include "game/world/tables/MiniGameCfg.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

namespace fs = std::filesystem;

// An id a bundled scene or template names, and where.
struct NamedId {
    std::string id;
    std::string where;
};

// Every value of `field` in components of `type`, in the scenes and templates of the content.
std::vector<NamedId> NamedIds(const fs::path& root, const std::string& type, const std::string& field) {
    std::vector<NamedId> out;
    std::function<void(const Json&, const std::string&)> walk = [&](const Json& j, const std::string& where) {
        if (j.is_array()) {
            for (const Json& item : j) walk(item, where);
            return;
        }
        if (!j.is_object()) return;
        if (j.value("type", Json()) == type && j.contains("fields") && j["fields"].contains(field) && j["fields"][field].is_string())
            out.push_back({j["fields"][field].get<std::string>(), where});
        for (const auto& [key, value] : j.items()) walk(value, where);
    };
    for (const char* folder : {"Scenes", "Resources"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            auto text = FileRead::Text(entry.path().string());
            if (!text.value) continue;
            Json j = Json::parse(*text.value, nullptr, false);
            if (!j.is_discarded()) walk(j, fs::relative(entry.path(), root).string());
        }
    return out;
}

bool HasStatusForm(const GameObject& go) {
    for (SetStatusForm* form : go.GetComponentsInChildren<SetStatusForm>(true))
        if (!form->statusParam.empty()) return true;
    return false;
}

class MiniGameTableTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseContent(root);
    }
    // The template of a row that reports in `style` shows it: the root component is a
    // BaseMiniGame (own Unlock), a BaseMiniGame sits under a root that is none (a manager's
    // Unlock), a form lists the statuses the game applies itself, or a viewer has no form.
    static std::string StyleFault(const GameObject& tpl, const MiniGameRow& row) {
        Component* rootComponent = tpl.GetComponent(row.rootType);
        if (!rootComponent) return "its root has no " + row.rootType;
        const bool rootIsGame = dynamic_cast<BaseMiniGame*>(rootComponent) != nullptr;
        switch (row.style) {
            case ReportStyle::OwnUnlock:
                if (!rootIsGame) return row.rootType + " is no BaseMiniGame";
                if (!HasStatusForm(tpl)) return "no status form for its Unlock to apply";
                return "";
            case ReportStyle::ManagerUnlock:
                if (rootIsGame) return "the root itself is the BaseMiniGame";
                if (tpl.GetComponentsInChildren<BaseMiniGame>(true).empty()) return "no BaseMiniGame for its manager to unlock";
                return "";
            case ReportStyle::OwnStatuses:
                if (!HasStatusForm(tpl)) return "no status form with statuses";
                return "";
            case ReportStyle::Viewer:
                if (HasStatusForm(tpl)) return "a viewer applies no statuses";
                return "";
        }
        return "unknown style";
    }
    const fs::path root = SourceDir() / "content";
};

TEST_F(MiniGameTableTest, EveryRowOpensCarriesItsStyleAndHasAScript) {
    int games = 0;
    for (const auto& [id, vo] : MiniGameCfg::Instance().Data().ItemList()) {
        if (!vo->hasTemplate) continue;  // a row only for statuses: no room may open it
        SCOPED_TRACE(id);
        ++games;
        std::string why;
        EXPECT_TRUE(MiniGameCfg::CheckId(id, &why)) << why;
        const std::optional<std::string> name = MiniGameCfg::TemplateName(id);
        if (!name) continue;
        const MiniGameRow* row = MiniGameRegistry::Find(*name);
        ASSERT_NE(row, nullptr) << "no registry row for " << *name;
        if (!row->ownScene) {
            const GameObject* tpl = Resources::Load<GameObject>("Prefabs/MiniGame/" + *name);
            ASSERT_NE(tpl, nullptr) << "no template Prefabs/MiniGame/" << *name;
            EXPECT_EQ(StyleFault(*tpl, *row), "");
        }
        const fs::path script = root / "Scripts/minigames" / (id + ".txt");
        auto text = FileRead::Text(script.string());
        ASSERT_TRUE(text.value) << "no solving script " << script;
        ScriptRunner runner;
        EXPECT_TRUE(runner.Load(*text.value, script.string())) << log.Joined();
    }
    EXPECT_GE(games, 2) << "the sample games have rows";
}

TEST_F(MiniGameTableTest, EveryIdARoomNamesHasARowWithATemplate) {
    std::vector<NamedId> named = NamedIds(root, "MiniGameArea", "miniGameID");
    for (const NamedId& n : NamedIds(root, "world.MiniGameAction", "miniGameID")) named.push_back(n);
    for (const NamedId& n : NamedIds(root, "MGEntrance", "id")) named.push_back(n);
    EXPECT_FALSE(named.empty());
    for (const NamedId& n : named) {
        SCOPED_TRACE(n.id + " at " + n.where);
        std::string why;
        EXPECT_TRUE(MiniGameCfg::CheckId(n.id, &why)) << why;
        auto vo = MiniGameCfg::Instance().GetData(n.id);
        EXPECT_TRUE(vo && vo->hasTemplate) << "its row has no template";
    }
}

TEST_F(MiniGameTableTest, EveryEntranceHasAReplayTemplate) {
    const std::vector<NamedId> entrances = NamedIds(root, "MGEntrance", "id");
    EXPECT_FALSE(entrances.empty());
    for (const NamedId& n : entrances) {
        SCOPED_TRACE(n.id + " at " + n.where);
        const GameObject* tpl = Resources::Load<GameObject>(MGLoadMgr::replayFolder + n.id);
        ASSERT_NE(tpl, nullptr);
        EXPECT_TRUE(!tpl->GetComponentsInChildren<BaseMiniGame>(true).empty() || HasStatusForm(*tpl))
            << "the replay template holds no game";
    }
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

// Every replay wrapper is named after a row with a template and holds that row's game.
TEST_F(MiniGameTableTest, EveryReplayWrapperHoldsTheGameOfItsRow) {
    int wrappers = 0;
    for (const auto& entry : fs::directory_iterator(root / "Resources" / MGLoadMgr::replayFolder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string id = entry.path().stem().string();
        SCOPED_TRACE(id);
        ++wrappers;
        auto vo = MiniGameCfg::Instance().GetData(id);
        EXPECT_TRUE(vo && vo->hasTemplate) << "no table row with a template";
        const GameObject* tpl = Resources::Load<GameObject>(MGLoadMgr::replayFolder + id);
        ASSERT_NE(tpl, nullptr);
        const std::optional<std::string> name = MiniGameCfg::TemplateName(id);
        ASSERT_TRUE(name);
        const MiniGameRow* row = MiniGameRegistry::Find(*name);
        ASSERT_NE(row, nullptr);
        bool holdsRoot = false;
        for (const Transform* child : tpl->transform()->Children())
            holdsRoot = holdsRoot || child->gameObject()->GetComponent(row->rootType) != nullptr;
        EXPECT_TRUE(holdsRoot) << "no child with the root " << row->rootType;
    }
    EXPECT_GE(wrappers, 5);
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

}  // namespace
}  // namespace kesh::test
