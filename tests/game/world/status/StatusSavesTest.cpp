// Saves of every status kind, kept as files: the game must write them exactly so, and a later
// build must read every value back from them and save them again unchanged.
//
// KESH_WRITE_STATUS_FIXTURES=1 rewrites the files from the running build instead of comparing
// (only ever from a build whose saves are known good).

#include <cstdlib>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/render/Light2D.h"
#include "framework/data/SaveDataManager.h"
#include "game/world/status/DataSaveManagers.h"
#include "game/world/status/DiarySaveManager.h"
#include "game/world/status/GameStatusExtension.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

using Keshgame::SaveDataManager;

// Relative to the source tree, since FixturePath joins it to SourceDir().
const char* const kFolder = "tests/game/world/status/fixtures";
// The working file.
const char* const kFiles[] = {"savedata.sav"};

// Shares the paths and the writer between two tests: one produces the saves, the other reads the
// kept copies back. A value added to WriteEveryKind changes the saved bytes, so it needs a
// rewritten fixture and a matching check in the reading test.
class StatusSavesTest : public WorldTest {
protected:
    static std::filesystem::path FixturePath(const std::string& name) { return SourceDir() / kFolder / name; }
    // Binary mode keeps the bytes as they are on disk. A missing file reads as an empty string.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The file the running game wrote, as opposed to the kept copy under FixturePath.
    std::string Saved(const std::string& name) const { return ReadFile(data.path() / "savedatas" / name); }
    // Only the exact text 1 turns rewriting on; an unset variable or any other text leaves the
    // comparison in place.
    static bool Rewriting() {
        const char* flag = std::getenv("KESH_WRITE_STATUS_FIXTURES");
        return flag && std::string(flag) == "1";
    }

    // A scene object under a parent, as the object and hint stores key them.
    GameObject* Child(const std::string& parent, const std::string& name) {
        // Makes a new parent on every call, so Room exists twice after WriteEveryKind. The stores
        // key by name, which is why a new pair with the same names finds the old record.
        GameObject* top = GameObject::Create(parent);
        return GameObject::Create(name, top->transform());
    }

    // Every kind written the way the game writes it: the routed kinds through the extension,
    // the object-keyed stores through their own calls.
    void WriteEveryKind() {
        // Entries without a third argument rely on the default value. The keys gone and tree are
        // written only to be deleted below.
        for (const StatusParam& p : {StatusParam(SaveType::GameStatus, "door", "2"), StatusParam(SaveType::GameStatus, "lamp", "1"),
                                     StatusParam(SaveType::GameStatus, "gone", "1"), StatusParam(SaveType::Diary, "1908B-2", "1"),
                                     StatusParam(SaveType::Survey, "well", "2"), StatusParam(SaveType::Survey, "tree", "1"),
                                     StatusParam(SaveType::MiniGame, "7", "1"), StatusParam(SaveType::MiniGameWindow, "7", "2"),
                                     StatusParam(SaveType::DiaryWindow, "1908B", "1"), StatusParam(SaveType::PropItemGet, "key"),
                                     StatusParam(SaveType::PropItemGet, "rope"), StatusParam(SaveType::PropItemUse, "rope"),
                                     StatusParam(SaveType::Letter, "letter1"), StatusParam(SaveType::Year, "Level1908B")})
            GameStatusExtension::SetStatus(p);
        // Deleting after writing puts removed keys to the test: the reading test expects gone to
        // read 0 and only door and lamp to remain as keys.
        GameStatusExtension::DelStatus(StatusParam(SaveType::GameStatus, "gone"));
        GameStatusExtension::DelStatus(StatusParam(SaveType::Survey, "tree"));

        GameStatusSaveManager::Instance().SetStatusExecuted("door", true, "opened");
        SpineSaveManager::Instance().SetStatus("gateSpine", 3, true);
        SpineSaveManager::Instance().SetStatusExecuted("gate", true, "open");
        ObjectSaveManager::Instance().SaveActiveStatus(*Child("Room", "Door"), true);
        // With true as its last argument the query records the state itself, so this covers the
        // second way into the store, here for an inactive object.
        ObjectSaveManager::Instance().HasActiveStatus(*Child("Hall", "Lamp"), false, true);
        HintEffectSaveManager::Instance().SaveCloseStatus(*Child("Room", "Hint"));

        DiarySaveManager::Instance().AddDiary("1908B-1", "", Gender::boy, DiaryType::None);
        // Only 1908B is read; 1909G stays unread, so the reading test can check both answers.
        DiarySaveManager::Instance().ReadDiary("1908B", Gender::boy);
        DiarySaveManager::Instance().AddDiary("1909G-1", "tip1", Gender::girl, DiaryType::Tip);

        Light2D* light = GameObject::Create("Sun")->AddComponent<Light2D>();
        light->intensity = 0.8f;
        light->color = Color(1.0f, 0.5f, 0.0f, 1.0f);
        Light2DSaveManager::Instance().SaveLight2D("C1-S1-B", "Sun", *light);
        // The quotes here and the umlauts in the next line put the escaping and encoding of the
        // saved text under test.
        TmpTextManager::Instance().SaveText("sign", "gone \"north\"");
        GlobalSaveData::Instance().Set("note", "grüße");
        PropToGetSaveManager::Instance().Add("lamp");
        // Saving the managers does not set this flag, so it is set by hand for HasSaveData to
        // answer true after loading.
        SaveDataManager::Default().SetBool(SaveDataGetter::saveKey, true);
    }

};

TEST_F(StatusSavesTest, WritingEveryKindGivesTheKeptFiles) {
    WriteEveryKind();
    SaveDataManager::Default().SaveDataNow();
    for (const char* name : kFiles) {
        SCOPED_TRACE(name);
        const std::string written = Saved(name);
        // Stands before the rewriting branch so that a save that was never written cannot replace
        // a good fixture with an empty file.
        ASSERT_FALSE(written.empty());
        if (Rewriting()) {
            std::filesystem::create_directories(FixturePath(name).parent_path());
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the loop goes on. In this mode nothing is compared.
            std::ofstream(FixturePath(name), std::ios::binary) << written;
            continue;
        }
        EXPECT_EQ(written, ReadFile(FixturePath(name)));
    }
}

// Every value read through the kind routing and the stores, then saved back unchanged.
TEST_F(StatusSavesTest, KeptFilesLoadEveryValueAndSaveBackByteForByte) {
    ForgetWorld();
    // The files must be in place before the login, which is what loads them.
    for (const char* name : kFiles) data.Write(std::string("savedatas/") + name, ReadFile(FixturePath(name)));
    ASSERT_EQ(Login(), "");

    struct Case {
        SaveType type;
        const char* id;
        const char* value;
        bool holds;
    };
    // The value is what is asked and holds is the expected answer, so asking for 0 is true for a
    // deleted key or an unused prop. The one false row is lamp: it was added to PropToGet, which
    // does not make it a gained prop.
    const Case cases[] = {
        {SaveType::GameStatus, "door", "2", true},
        {SaveType::GameStatus, "lamp", "1", true},
        {SaveType::GameStatus, "gone", "0", true},  // deleted: reads as absent
        {SaveType::Diary, "1908B-2", "1", true},
        {SaveType::Diary, "1908B-1", "2", true},  // added as a plain page
        {SaveType::Diary, "1909G-1", "2", true},  // added as a tip
        {SaveType::Survey, "well", "2", true},
        {SaveType::Survey, "tree", "0", true},
        {SaveType::MiniGame, "7", "1", true},
        {SaveType::MiniGameWindow, "7", "2", true},
        {SaveType::DiaryWindow, "1908B", "1", true},
        {SaveType::PropItemGet, "key", "1", true},
        {SaveType::PropItemUse, "key", "0", true},
        {SaveType::PropItemUse, "rope", "1", true},
        {SaveType::PropItemGet, "lamp", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SaveTypeName(c.type) + " " + c.id);
        EXPECT_EQ(GameStatusExtension::TypeToBool(StatusParam(c.type, c.id, c.value)), c.holds);
    }
    EXPECT_TRUE(GameStatusSaveManager::Instance().IsStatusExecuted("door", "opened"));
    EXPECT_EQ(GameStatusSaveManager::Instance().StatusKeys(), (std::vector<std::string>{"door", "lamp"}));
    EXPECT_EQ(SpineSaveManager::Instance().GetStatus("gateSpine"), 3);
    EXPECT_TRUE(SpineSaveManager::Instance().IsStatusExecuted("gate", "open"));
    EXPECT_TRUE(ObjectSaveManager::Instance().HasActiveStatus(*Child("Room", "Door"), true, false));
    EXPECT_TRUE(ObjectSaveManager::Instance().HasActiveStatus(*Child("Hall", "Lamp"), false, false));
    // The door was recorded as active only, so asking for inactive must say no. The last argument
    // has to be false: recording here would add a key and change the bytes saved below.
    EXPECT_FALSE(ObjectSaveManager::Instance().HasActiveStatus(*Child("Room", "Door"), false, false));
    EXPECT_TRUE(HintEffectSaveManager::Instance().HasClosedStatus(*Child("Room", "Hint")));
    EXPECT_TRUE(MiniGameStatusSaveManager::Instance().IsMiniGameUnlock("7"));
    EXPECT_TRUE(DiarySaveManager::Instance().HasReadDiary("1908B", Gender::boy));
    EXPECT_TRUE(DiarySaveManager::Instance().IsDiaryAdded("1909G-1", Gender::girl));
    EXPECT_FALSE(DiarySaveManager::Instance().HasReadDiary("1909G", Gender::girl));
    Light2D* light = GameObject::Create("Sun")->AddComponent<Light2D>();
    Light2DSaveManager::Instance().LoadLight2D("C1-S1-B", "Sun", *light);
    // Only the intensity is checked on the light; the colour is covered by the byte comparison at
    // the end.
    EXPECT_FLOAT_EQ(light->intensity, 0.8f);
    EXPECT_EQ(TmpTextManager::Instance().LoadText("sign", ""), "gone \"north\"");
    EXPECT_EQ(GlobalSaveData::Instance().Get("note"), "grüße");
    EXPECT_EQ(PropToGetSaveManager::Instance().Count(), 1);
    EXPECT_TRUE(SaveDataGetter::HasSaveData());

    // Everything since the login was a query, so the save has to give the kept bytes again.
    SaveDataManager::Default().SaveDataNow();
    for (const char* name : kFiles) EXPECT_EQ(Saved(name), ReadFile(FixturePath(name))) << name;
}

}  // namespace
}  // namespace kesh::test
