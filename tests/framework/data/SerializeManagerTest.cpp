/*
 * Runs the static settings accessors against real save files after a login. With slots on,
 * settings live in settings.sav apart from the working save; with slots off, they share
 * savedata.sav. Volumes also pass through a cache that sits in front of the store, so several
 * tests change the store behind it and watch which value comes back. Setters announce a volume
 * change, and the language setter switches the texts before it stores the choice.
 */
#include "framework/data/SerializeManager.h"

#include <functional>
#include <string>

#include "framework/core/localisation/LocalizationManager.h"
#include "framework/data/SaveDataForFile.h"
#include "tests/framework/data/SaveFacadeFixture.h"

namespace {

using namespace Keshgame;
using savefacade::SaveFacadeTest;

class SerializeManagerTest : public SaveFacadeTest {
protected:
    void TearDown() override {
        SaveFacadeTest::TearDown();
    }
    // Casts to the autosave base to reach its dirty flag. The reference form throws std::bad_cast
    // if the global store is of another kind, so a wrong setup cannot pass as clean.
    bool SettingsDirty() { return dynamic_cast<BaseAutoSaveData&>(SaveDataManager::Global()).IsDirty(); }
};

TEST_F(SerializeManagerTest, VolumesAreCachedAndWrittenOnlyWhenChanged) {
    struct Case {
        const char* key;
        std::function<float()> read;
        std::function<void(float)> write;
        // A reference, so that adding and clearing listeners acts on the shared static event and
        // not on a copy.
        SerializeManager::VolumeChanged& changed;
    };
    const Case cases[] = {
        {"SoundVolume", [] { return SerializeManager::SoundVolume(); }, [](float v) { SerializeManager::SoundVolume(v); },
         SerializeManager::On_SoundVolumeChanged()},
        {"MusicVolume", [] { return SerializeManager::MusicVolume(); }, [](float v) { SerializeManager::MusicVolume(v); },
         SerializeManager::On_MusicVolumeChanged()},
    };
    ASSERT_EQ(Login(true), "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        int announced = 0;
        c.changed.Add(kesh::Delegate<void()>(this, c.key, [&] { ++announced; }));
        // Reading an unset volume gives the default of 1 and does not store it, as the missing key
        // shows.
        EXPECT_FLOAT_EQ(c.read(), 1.0f);
        EXPECT_FALSE(SaveDataManager::Global().HasKey(c.key));

        c.write(0.5f);
        EXPECT_EQ(announced, 1);
        EXPECT_FLOAT_EQ(SaveDataManager::Global().GetFloat(c.key, -1), 0.5f);
        // Saving clears the dirty flag, so the check after the repeated write can show that an
        // equal value neither announces nor marks anything.
        SaveDataManager::Global().SaveDataNow();
        c.write(0.5f);
        EXPECT_EQ(announced, 1);
        EXPECT_FALSE(SettingsDirty());

        // Later reads come from the cache until it is cleaned.
        SaveDataManager::Global().SetFloat(c.key, 0.75f);
        EXPECT_FLOAT_EQ(c.read(), 0.5f);
        SerializeManager::CleanCache();
        EXPECT_FLOAT_EQ(c.read(), 0.75f);
        // The listener refers to a counter local to this loop pass and must be removed before that
        // counter goes away.
        c.changed.Clear();
    }
}

TEST_F(SerializeManagerTest, SettingsKeysAndDefaults) {
    ASSERT_EQ(Login(true), "");
    EXPECT_EQ(SerializeManager::ChapterSlotId(), "C1S1");
    EXPECT_EQ(SerializeManager::Language(), kesh::LanguageId::None);
    EXPECT_EQ(static_cast<int>(SerializeManager::Language()), -1);
    EXPECT_EQ(SerializeManager::HintTipType(), 1);
    EXPECT_EQ(SerializeManager::DiaplayMode(), 0);
    EXPECT_EQ(SerializeManager::GameOver(), 0);

    SerializeManager::SoundVolume(0.5f);
    SerializeManager::MusicVolume(0.0f);
    SerializeManager::Language(kesh::LanguageId::English);
    SerializeManager::HintTipType(2);
    SerializeManager::DiaplayMode(1);
    SerializeManager::GameOver(1);
    SerializeManager::ChapterSlotId("C3S1");
    SaveDataManager::Global().SaveDataNow();
    // Numbers are kept as text here too: English is stored as "10" and a volume of zero as "0".
    EXPECT_EQ(ReadSaveJson("settings.sav"), nlohmann::json({{"SoundVolume", "0.5"},
                                                            {"MusicVolume", "0"},
                                                            {"Current_Language", "10"},
                                                            {"HintTipType", "2"},
                                                            {"DiaplayMode", "1"},
                                                            {"GameOver", "1"},
                                                            {"ChapterSlotId", "C3S1"}}));
    // With slots on, none of these settings leak into the working save.
    EXPECT_EQ(ReadSave("savedata.sav"), "{}");
    EXPECT_EQ(SerializeManager::Language(), kesh::LanguageId::English);
    EXPECT_EQ(SerializeManager::ChapterSlotId(), "C3S1");
}

TEST_F(SerializeManagerTest, WithoutSlotsSettingsLiveInTheWorkingSave) {
    ASSERT_EQ(Login(false), "");
    SerializeManager::ChapterSlotId("C2S1");
    SerializeManager::SoundVolume(0.5f);
    SaveDataManager::SaveNow();
    EXPECT_EQ(ReadSaveJson("savedata.sav"), nlohmann::json({{"ChapterSlotId", "C2S1"}, {"SoundVolume", "0.5"}}));
}

TEST_F(SerializeManagerTest, LanguageSwitchesTheTextsBeforeItIsStored) {
    WriteContent("Resources/Config/language.csv", "id,file,displayName\nChinese,text_zh,中文\nEnglish,text_en,English\n");
    WriteContent("Resources/Config/text_zh.csv", "id,text,note\ngreet,你好,\n");
    WriteContent("Resources/Config/text_en.csv", "id,text,note\ngreet,Hello,\n");
    kesh::LocalizationManager::Init(kesh::LanguageId::Chinese, kesh::LanguageId::None, kesh::LanguageId::English);
    ASSERT_EQ(Login(true), "");

    // Starts at 0 so that the expected -1 proves two things: the listener ran, and the key was
    // still missing from the store at that moment.
    int storedWhenSwitched = 0;
    kesh::LocalizationManager::On_LanguageChanged().Add(
        kesh::Delegate<void()>(this, "switch", [&] { storedWhenSwitched = SaveDataManager::Global().GetInt("Current_Language", -1); }));
    SerializeManager::Language(kesh::LanguageId::English);
    EXPECT_EQ(kesh::LocalizationManager::CurrentLanguage(), kesh::LanguageId::English);
    EXPECT_EQ(kesh::LocalizationManager::GetLocalization("greet"), "Hello");
    EXPECT_EQ(storedWhenSwitched, -1);
    EXPECT_EQ(SaveDataManager::Global().GetInt("Current_Language", -1), 10);
}

TEST_F(SerializeManagerTest, VolumesReadBeforeLoginAreReadAgainFromTheOpenedSettings) {
    struct Case {
        bool slots;
        const char* file;
    };
    for (const Case& c : {Case{false, "savedata.sav"}, Case{true, "settings.sav"}}) {
        SCOPED_TRACE(c.file);
        Restart();
        // These reads put the default of 1 into the cache before a store is open. Unless login
        // drops the cache, that 1 would hide the 0.2 and 0.4 from the file.
        EXPECT_FLOAT_EQ(SerializeManager::SoundVolume(), 1.0f);
        EXPECT_FLOAT_EQ(SerializeManager::MusicVolume(), 1.0f);
        // Written after the restart and before the login, because the login is what opens and
        // reads the file.
        WriteSave(c.file, R"({"SoundVolume":"0.2","MusicVolume":"0.4"})");
        ASSERT_EQ(Login(c.slots), "");
        EXPECT_FLOAT_EQ(SerializeManager::SoundVolume(), 0.2f);
        EXPECT_FLOAT_EQ(SerializeManager::MusicVolume(), 0.4f);
    }
    // Replacing only the working store leaves settings read from their own store cached.
    SaveDataManager::Global().SetFloat("SoundVolume", 0.9f);
    // The store now holds 0.9 while the cache holds 0.2. Reading 0.2 shows that replacing the
    // working store did not clear the cache; a cleared one would have returned 0.9.
    SaveDataManager::SetDefault(std::make_shared<SaveDataForFile>("", data.str(), "other", nullptr));
    EXPECT_FLOAT_EQ(SerializeManager::SoundVolume(), 0.2f);
}

}  // namespace
