/*
 * Checks that two kits built from the same templates keep their windows, dark modals and saved
 * values apart in one process. TwinKit carries the class names and constants the templates read,
 * and since it is their parameter, each kit gets template types of its own. The fixture writes
 * small window templates and gives each kit a window layer under a separate canvas. The tests then
 * use both kits side by side and look for effects of one on the other.
 */
#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "kits/antiaddiction/AntiGUIControl.h"
#include "kits/antiaddiction/AntiSaveSystem.h"
#include "kits/base/KitDarkModal.h"
#include "kits/base/KitGUIControl.h"
#include "kits/base/KitSaveStore.h"
#include "kits/base/KitWindow.h"
#include "tests/support/EngineFixture.h"

// A second kit made from the same templates under its own names, as another kit would be.
namespace kesh {

// Declared ahead because TwinKit names these classes while they in turn take TwinKit as a template
// argument. The aliases need no complete types, which breaks the circle.
class TwinScreen;
class TwinWindow;
class TwinDarkModal;
struct TwinKit {
    using Screen = TwinScreen;
    using Window = TwinWindow;
    using DarkModal = TwinDarkModal;
    using GUIControl = KitGUIControl<TwinKit>;
    // Matches the resource Resources/TwinDarkModal.json that SetUp writes.
    static constexpr const char* darkModalTemplate = "TwinDarkModal";
    // Ends up as the alpha of the modal's image. It differs from the 0.3 the other kit shows, so a
    // mixed-up modal would be noticed.
    static constexpr float modalAlpha = 0.175f;
    // Put in front of the key in the preference store, so "account" is kept as Twin_account.
    static constexpr const char* savePrefix = "Twin_";
};

class TwinBaseObject : public KitBaseObject {
    KESH_OBJECT(TwinBaseObject, MonoBehaviour)
};
class TwinScreen : public KitScreen<TwinKit, TwinBaseObject> {
    KESH_OBJECT(TwinScreen, TwinBaseObject)
};
class TwinWindow : public KitWindow<TwinKit, TwinScreen> {
    KESH_OBJECT(TwinWindow, TwinScreen)
};
class TwinDarkModal : public KitDarkModal<TwinKit, TwinBaseObject> {
    KESH_OBJECT(TwinDarkModal, TwinBaseObject)
};
using TwinGUIControl = KitGUIControl<TwinKit>;
using TwinSaveSystem = KitSaveSystem<TwinKit>;

}  // namespace kesh

KESH_TYPE(kesh::TwinBaseObject) {}
KESH_TYPE(kesh::TwinScreen) {}
KESH_TYPE(kesh::TwinWindow) { KESH_FIELDS(kesh::TwinWindow, modal); }
// Lists darkImage so that the template's fields entry can set it to the Image it refers to.
KESH_TYPE(kesh::TwinDarkModal) { KESH_FIELDS(kesh::TwinDarkModal, darkImage); }

namespace {

using namespace kesh;

// Builds a template with one root object stretched over its parent, holding an Image with id 2 and
// a component of the given type. The fields text goes in as raw JSON, so {"darkImage": {"ref": 2}}
// points at that Image. Nothing is escaped, so the arguments must not contain quotes of their own,
// apart from those that belong to the JSON in fields.
std::string Template(const std::string& name, const std::string& type, const std::string& fields = "{}") {
    return R"({"root": {"name": ")" + name + R"(", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
        "components": [{"type": "Image", "id": 2}, {"type": ")" +
           type + R"(", "fields": )" + fields + "}]}}";
}

class KitTwinTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Resources/AntiDarkModal.json", Template("AntiDarkModal", "AntiDarkModal", R"({"darkImage": {"ref": 2}})"));
        WriteContent("Resources/TwinDarkModal.json", Template("TwinDarkModal", "TwinDarkModal", R"({"darkImage": {"ref": 2}})"));
        WriteContent("Resources/Windows/Notice.json", Template("Notice", "AntiWindow"));
        WriteContent("Resources/Windows/Login.json", Template("Login", "TwinWindow"));
        AntiGUIControl::Internal_Init(Layer("AntiCanvas"));
        TwinGUIControl::Internal_Init(Layer("TwinCanvas"));
    }
    void TearDown() override {
        // The custom save file is static state and would carry over to the next test. The
        // preference store test sets one for the twin kit.
        AntiSaveSystem::SetCustomSaveFile(nullptr);
        TwinSaveSystem::SetCustomSaveFile(nullptr);
        EngineTest::TearDown();
    }
    static Transform* Layer(const char* canvasName) {
        GameObject* canvas = GameObject::Create(canvasName, nullptr, true);
        canvas->AddComponent<Canvas>();
        return GameObject::Create("Window", canvas->transform(), true)->transform();
    }
};

// Both kits have a window open at the same time, each with its own modal bound behind it, so
// closing everything in one must leave the window and the modal of the other showing.
TEST_F(KitTwinTest, TwoKitsKeepTheirOwnWindowsAndDarkModals) {
    AntiGUIControl::OpenWindow("Notice");
    TwinGUIControl::OpenWindow("Login");
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "Notice");
    EXPECT_EQ(TwinGUIControl::CurrentWindowName(), "Login");
    EXPECT_EQ(AntiGUIControl::CurrentWindowList().size(), 1u);
    ASSERT_TRUE(AntiGUIControl::GetDarkModal() && TwinGUIControl::GetDarkModal());
    EXPECT_EQ(AntiGUIControl::GetDarkModal()->bindWindow.get(), AntiGUIControl::GetWindow("Notice"));
    EXPECT_FLOAT_EQ(AntiGUIControl::GetDarkModal()->darkImage->color.a, 0.3f);
    EXPECT_FLOAT_EQ(TwinGUIControl::GetDarkModal()->darkImage->color.a, 0.175f);
    EXPECT_EQ(AntiGUIControl::GetWindow("Login"), nullptr);  // a window of the other kit is no window here

    TwinGUIControl::CloseAllWindows();
    EXPECT_TRUE(AntiGUIControl::IsWindowShow("Notice"));
    EXPECT_TRUE(AntiGUIControl::GetDarkModal()->gameObject()->activeSelf());
    EXPECT_FALSE(TwinGUIControl::GetDarkModal()->gameObject()->activeSelf());
}

// Both kits use the key "account" in one store. The stored key is the kit's prefix, then the save
// file's account if there is one, then the key: Twin_, user1_ and account give Twin_user1_account.
// The number 3 therefore does not overwrite "twin", which was saved under Twin_account before the
// save file was set.
TEST_F(KitTwinTest, TwoKitsShareThePreferenceStoreWithoutTouchingEachOther) {
    AntiSaveSystem::SetString("account", "anti");
    TwinSaveSystem::SetString("account", "twin");
    TwinSaveSystem::SetCustomSaveFile(std::make_shared<KitSaveFileForPreferences<TwinKit>>("user1"));
    TwinSaveSystem::SetInt("account", 3);
    EXPECT_EQ(PreferenceStore::GetString("Anti_account"), "anti");
    EXPECT_EQ(PreferenceStore::GetString("Twin_account"), "twin");
    EXPECT_EQ(PreferenceStore::GetInt("Twin_user1_account"), 3);
    EXPECT_EQ(AntiSaveSystem::GetString("account"), "anti");
    EXPECT_EQ(AntiSaveSystem::SaveFile().Account(), "");  // the other kit's account is not this one's
}

}  // namespace
