/*
 * Checks how the static facade hands out a store for each role and how a role's dispatcher passes
 * on the events of the store installed there. Tests install file stores by hand or go through
 * Login, then act on a store or the facade and compare the relayed events in `heard`, the store
 * returned for a role, and the files under savedatas. Role state is static, so the tests rely on
 * the fixture to reset it between them.
 */
#include "framework/data/SaveDataManager.h"

#include <string>
#include <vector>

#include "framework/data/SaveDataForFile.h"
#include "framework/data/SaveDataForPlayerPres.h"
#include "tests/framework/data/SaveFacadeFixture.h"

namespace {

using namespace Keshgame;
using savefacade::SaveFacadeTest;
namespace fs = std::filesystem;

// Angry is 4 though it comes second, so a stored "4" proves that the enum's value is written and
// not its position.
enum class Mood { Calm = 0, Angry = 4 };

class SaveDataManagerTest : public SaveFacadeTest {
protected:
    // Building a store creates no save file; for the name "first", savedatas/first.sav appears
    // once that store loads or saves.
    std::shared_ptr<SaveDataForFile> FileStore(const std::string& name) {
        return std::make_shared<SaveDataForFile>("", data.str(), name, nullptr);
    }
    // Records every relay of a dispatcher as "event[:reason]".
    void Record(SaveEventDispatcher& d) {
        // `name` is held as a bare pointer, which works because the calls below pass string
        // literals.
        auto plain = [this](const char* name) { return kesh::Delegate<void()>(this, name, [this, name] { heard.push_back(name); }); };
        auto reason = [this](const char* name) {
            return kesh::Delegate<void(const std::string&)>(
                this, name, [this, name](const std::string& r) { heard.push_back(std::string(name) + ":" + r); });
        };
        d.OnReloadHandle.Add(plain("reload"));
        d.OnLoadFailHandle.Add(reason("loadFail"));
        d.OnSavingHandle.Add(plain("saving"));
        d.OnSaveEndHandle.Add(plain("saveEnd"));
        d.OnSaveSuccessHandle.Add(plain("saved"));
        d.OnSaveFailHandle.Add(reason("saveFail"));
        d.OnDeleteSuccessHandle.Add(plain("deleted"));
        d.OnDeleteErrorHandle.Add(reason("deleteFail"));
    }
    std::vector<std::string> heard;
};

TEST_F(SaveDataManagerTest, RolesBeforeLoginAnswerWithOnePlaceholderEach) {
    BaseSaveData& d = SaveDataManager::Default();
    EXPECT_NE(dynamic_cast<SaveDataForPlayerPres*>(&d), nullptr);
    EXPECT_EQ(&SaveDataManager::Default(), &d);
    EXPECT_EQ(&SaveDataManager::Global(), &d);
    // Global() above fell back to the Default placeholder, and that fallback must not count as an
    // installed global store.
    EXPECT_FALSE(SaveDataManager::HasGlobal());
    BaseSaveData& l = SaveDataManager::Local();
    EXPECT_NE(&l, &d);
    EXPECT_NE(dynamic_cast<SaveDataForPlayerPres*>(&l), nullptr);
    // Placeholders are not attached to the dispatchers.
    EXPECT_EQ(SaveDataManager::defaultEvent().SaveData(), nullptr);
    EXPECT_EQ(SaveDataManager::localEvent().SaveData(), nullptr);
    EXPECT_EQ(SaveDataManager::DefaultSaveFolderPath(), data.str());
}

TEST_F(SaveDataManagerTest, DispatcherRelaysTheInstalledStoreAndFollowsItsReplacement) {
    Record(SaveDataManager::defaultEvent());
    auto first = FileStore("first");
    SaveDataManager::SetDefault(first);
    EXPECT_EQ(SaveDataManager::defaultEvent().SaveData(), first.get());
    // No first.sav exists yet, so the load writes a new one before it reports, which puts the
    // three save events ahead of "reload".
    first->LoadData(nullptr, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"saving", "saveEnd", "saved", "reload"}));

    heard.clear();
    // C1S1 was not saved before; deleting a missing slot still counts as success.
    first->DeleteSlot("C1S1", nullptr, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"deleted"}));

    auto second = FileStore("second");
    data.Write("savedatas/second.sav", "");
    SaveDataManager::SetDefault(second);
    heard.clear();
    // `first` stays alive through the local pointer and can still save, but the dispatcher now
    // follows `second`, so nothing may arrive.
    first->SaveDataNow();
    EXPECT_TRUE(heard.empty()) << heard.size();
    second->LoadData(nullptr, nullptr);  // its empty file is set aside and written anew
    EXPECT_EQ(heard, (std::vector<std::string>{"saving", "saveEnd", "saved", "reload"}));
    EXPECT_EQ(&SaveDataManager::Default(), second.get());
}

TEST_F(SaveDataManagerTest, ReplacedStoreIsDisposedWithoutSaving) {
    auto first = FileStore("first");
    SaveDataManager::SetDefault(first);
    first->LoadData(nullptr, nullptr);
    SaveDataManager::SetData("pending", 1);
    SaveDataManager::SetDefault(FileStore("second"));
    // Gives a timed save left over from `first` the chance to run; the file must still hold the
    // "{}" its load wrote, without "pending".
    StepSeconds(6);
    EXPECT_EQ(ReadSave("first.sav"), "{}");
    EXPECT_FALSE(fs::exists(SaveFolder() / "second.sav"));
}

TEST_F(SaveDataManagerTest, GlobalAndLocalRelayThroughTheirOwnDispatchers) {
    Record(SaveDataManager::globalEvent());
    auto settings = FileStore("settings");
    SaveDataManager::SetGlobal(settings);
    SaveDataManager::SetLocal(FileStore("local"));
    EXPECT_EQ(&SaveDataManager::Global(), settings.get());
    EXPECT_NE(&SaveDataManager::Default(), settings.get());
    SaveDataManager::Local().SaveDataNow();
    EXPECT_TRUE(heard.empty());
    settings->SaveDataNow();
    EXPECT_EQ(heard, (std::vector<std::string>{"saving", "saveEnd", "saved"}));
}

TEST_F(SaveDataManagerTest, ListenerAddedBeforeLoginHearsTheWorkingStoreLoad) {
    int reloads = 0, globalReloads = 0;
    SaveDataManager::defaultEvent().OnReloadHandle.Add(kesh::Delegate<void()>(this, "reload", [&] { ++reloads; }));
    SaveDataManager::globalEvent().OnReloadHandle.Add(kesh::Delegate<void()>(this, "reload", [&] { ++globalReloads; }));
    SaveDataManager::Default();  // the placeholder is handed out first
    // Login replaces the placeholder, yet the listeners hang on the dispatchers and so carry over
    // to the new stores.
    ASSERT_EQ(Login(true), "");
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(globalReloads, 1);
}

TEST_F(SaveDataManagerTest, ShortcutsWorkOnTheWorkingStore) {
    ASSERT_EQ(Login(true), "");
    SaveDataManager::SetData("mood", Mood::Angry);
    SaveDataManager::SetData("count", 7);
    SaveDataManager::SetData("speed", 1.5f);
    SaveDataManager::SetData("seen", true);
    SaveDataManager::SetData("name", "Ada");
    // An enum comes back as its number, so the result is compared with 4 and, for the absent key
    // below, with the default's 0.
    EXPECT_EQ(SaveDataManager::GetData("mood", Mood::Calm), 4);
    EXPECT_EQ(SaveDataManager::GetData("count", 0), 7);
    EXPECT_FLOAT_EQ(SaveDataManager::GetData("speed", 0.0f), 1.5f);
    EXPECT_TRUE(SaveDataManager::GetData("seen", false));
    EXPECT_EQ(SaveDataManager::GetData("name", ""), "Ada");
    EXPECT_EQ(SaveDataManager::GetData("absent", Mood::Calm), 0);
    EXPECT_FALSE(SaveDataManager::Global().HasKey("count"));

    SaveDataManager::Save();
    // Values of each type are kept as JSON strings: true becomes "1" and 1.5f becomes "1.5".
    EXPECT_EQ(ReadSaveJson("savedata.sav"),
              nlohmann::json({{"mood", "4"}, {"count", "7"}, {"speed", "1.5"}, {"seen", "1"}, {"name", "Ada"}}));
    SaveDataManager::DeleteData("count");
    EXPECT_FALSE(SaveDataManager::HasData("count"));
    SaveDataManager::DeleteAllData();
    EXPECT_FALSE(SaveDataManager::HasData("name"));
    SaveDataManager::DeleteSaveFile();
    EXPECT_FALSE(fs::exists(SaveFolder() / "savedata.sav"));
}

}  // namespace
