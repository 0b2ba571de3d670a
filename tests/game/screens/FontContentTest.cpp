// The font module the game's first scenes configure: a language change gives the labels the
// faces of that language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/scene/ContentReader.h"
#include "engine/ui/Text.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/media/text/FontModule.h"
#include "framework/media/text/LocalizationLabel.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// The primary face's file name, or "none".
std::string Face(const Ptr<Font>& font) {
    // An unset font and one without files both read as "none", so a comparison fails with a
    // readable name instead of reaching into an empty list.
    if (!font || font->Files().empty()) return "none";
    return std::filesystem::path(font->Files().front()).filename().string();
}

// Works on the project's real content rather than files written by the test, so editing the font
// entries of a scene can make it fail.
class FontContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseContent(SourceDir() / "content");
    }

    // The scene's font module, built alone from its entry in the scene file and initialised.
    FontModuleForPro* ModuleOf(const std::string& scene) {
        Json doc = Json::parse(std::ifstream(SourceDir() / "content" / "Scenes" / (scene + ".json")));
        Json module;
        // The fallback values differ, -1 here and 0 for a module without an id, so two missing
        // entries cannot pass for a match.
        int ref = -1;
        for (const Json& object : doc["objects"]) {
            if (object.value("name", "") != "KeshManager") continue;
            for (const Json& component : object["components"]) {
                if (component.value("type", "") == "FontModuleForPro") module = component;
                if (component.value("type", "") == "KeshManager") ref = component["fields"]["extraModules"][0]["ref"];
            }
        }
        // A fatal assertion cannot be used in a function that returns a value. The failure is
        // recorded here and null handed back, and the caller's ASSERT_TRUE then ends the test.
        EXPECT_FALSE(module.is_null()) << scene;
        if (module.is_null()) return nullptr;
        EXPECT_EQ(ref, module.value("id", 0)) << scene << ": the font module starts first";
        // The id was needed only for the check above. The entry then becomes the sole component of
        // a one-object template.
        module.erase("id");
        Json prefab = {{"root", {{"name", "Fonts"}, {"components", Json::array({module})}}}};
        GameObject* built = ContentReader::BuildTemplate(prefab, scene + " font module");
        auto* fonts = built ? built->GetComponent<FontModuleForPro>() : nullptr;
        // No KeshManager is built alongside to start the module, so Init is called by hand.
        if (fonts) fonts->Init();
        return fonts;
    }

    template <class Kind>
    LocalizationLabel* Label(const std::string& key) {
        GameObject* go = GameObject::Create("Label", nullptr, true);
        // The object stays inactive until the text component is attached and the key is set, so
        // the label becomes active with both in place.
        go->SetActive(false);
        go->AddComponent<Kind>();
        auto* label = go->AddComponent<LocalizationLabel>();
        label->key = key;
        go->SetActive(true);
        return label;
    }
};

TEST_F(FontContentTest, ALanguageChangeGivesTheLabelsItsFaces) {
    for (const char* scene : {"GameStart", "Main"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(ModuleOf(scene));
        LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
        auto* text = Label<Text>("credits_skip")->Label();
        auto* mesh = Label<TextMeshLabelUI>("credits_skip")->TmpTextUI();
        ASSERT_TRUE(text && mesh);
        // English comes first and last, so the final step proves that the faces are switched back.
        // Both Chinese variants expect the same face.
        const struct {
            LanguageId language;
            const char* face;
        } steps[] = {
            {LanguageId::English, "DejaVuSans.ttf"},
            {LanguageId::Chinese, "wqy-microhei.ttc"},
            {LanguageId::ChineseTraditional, "wqy-microhei.ttc"},
            {LanguageId::English, "DejaVuSans.ttf"},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(static_cast<int>(step.language));
            LocalizationManager::ChangeLanguage(step.language);
            EXPECT_EQ(Face(text->font), step.face);
            EXPECT_EQ(Face(mesh->font), step.face);
            // The key must also yield some text in each language tried, not merely the right face.
            EXPECT_FALSE(text->text.empty());
        }
    }
    // Checked after the loop, so an error logged for either scene fails the test and prints the
    // whole log.
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
    EXPECT_EQ(log.Count("font mat: null"), 0);
}

}  // namespace
}  // namespace kesh::test
