/*
 * Checks that a LanguageSkin applies the skin listed for the saved language when its object is
 * enabled. The test fills the skins list on an inactive object, writes the language into the save
 * data and then toggles the object. Writing the language alone changes nothing, so each new value
 * needs an off and on pair before CurrentSkin is compared.
 */
#include "game/progression/LanguageSkin.h"

#include "engine/core/Lifecycle.h"
#include "framework/data/SaveDataManager.h"
#include "framework/data/SerializeManager.h"
#include "tests/framework/data/SaveFacadeFixture.h"
#include "tests/framework/media/skeleton/SpineFixture.h"

namespace kesh::test {

class LanguageSkinTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
    }
    void TearDown() override {
        SpineTest::TearDown();
    }
};

TEST_F(LanguageSkinTest, SkinFollowsTheLanguageAtEachEnable) {
    GameObject* go = world->gameObject();
    // Inactive before the component is added, so its first enable comes only after skins and the
    // saved language are in place.
    go->SetActive(false);
    auto* skin = go->AddComponent<LanguageSkin>();
    LanguageSkinData english, chinese, again;
    english.id = LanguageId::English;
    english.skin = "red";
    chinese.id = LanguageId::Chinese;
    chinese.skin = "default";
    again.id = LanguageId::English;
    again.skin = "default";  // a later entry of the same language is passed over
    skin->skins = {english, chinese, again};
    Keshgame::SaveDataManager::Global().SetEnum(Keshgame::SerializeManager::LanguageKey, LanguageId::English);
    go->SetActive(true);
    ASSERT_TRUE(skin->_se);
    EXPECT_EQ(skin->_se->CurrentSkin(), "red");
    // A change waits for the next enable; a language without an entry keeps the skin.
    Keshgame::SaveDataManager::Global().SetEnum(Keshgame::SerializeManager::LanguageKey, LanguageId::Chinese);
    EXPECT_EQ(skin->_se->CurrentSkin(), "red");
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(skin->_se->CurrentSkin(), "default");
    Keshgame::SaveDataManager::Global().SetEnum(Keshgame::SerializeManager::LanguageKey, LanguageId::French);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(skin->_se->CurrentSkin(), "default");
}

}  // namespace kesh::test
