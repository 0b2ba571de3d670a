/*
 * Checks which language the kit goes by. The newest AntiSampleDevice decides through its locale,
 * and the system language counts again once that device is destroyed. An older device's removal
 * must not clear the newer one's source.
 */
#include "kits/antiaddiction/AntiSampleDevice.h"

#include "kits/antiaddiction/AntiAddictionSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class AntiSampleDeviceTest : public test::EngineTest {
protected:
    // The object is inactive while the component is added, so the locale is in place before its
    // creation hooks run on SetActive(true).
    static AntiSampleDevice* Device(const char* locale) {
        GameObject* go = GameObject::Create(locale);
        go->SetActive(false);
        auto* device = go->AddComponent<AntiSampleDevice>();
        device->locale = locale;
        go->SetActive(true);
        return device;
    }
};

TEST_F(AntiSampleDeviceTest, TheKitJudgesTheLanguageOfTheLatestDeviceWhileItIsThere) {
    // Read before any device exists, as the value to return to at the end.
    const bool system = AntiAddictionSystem::IsLanguageEnable();
    EXPECT_EQ(system, Application::systemLanguage() == SystemLanguage::Chinese ||
                          Application::systemLanguage() == SystemLanguage::ChineseSimplified);
    AntiSampleDevice* chinese = Device("zh_CN");
    EXPECT_TRUE(AntiAddictionSystem::IsLanguageEnable());
    AntiSampleDevice* english = Device("en_GB");
    EXPECT_FALSE(AntiAddictionSystem::IsLanguageEnable());
    // The earlier device going leaves the later one's language.
    DestroyImmediate(chinese->gameObject());
    EXPECT_FALSE(AntiAddictionSystem::IsLanguageEnable());
    DestroyImmediate(english->gameObject());
    EXPECT_FALSE(AntiAddictionSystem::languageSource());
    EXPECT_EQ(AntiAddictionSystem::IsLanguageEnable(), system);
}

}  // namespace
