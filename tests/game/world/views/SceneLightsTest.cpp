/*
 * Checks the scene's lights and the records kept of them. Switch lights remember their lamps'
 * colours when they wake, then turn them black or back again on a direct call or as a two-state
 * click area changes state. Finished colour changes are stored in the light save data under scene
 * and light name, which the tests read back through Saved(). The other tests cover the global
 * light, the main light that passes its colour on to it, and the static registry that lights enter
 * when they wake and that a restart empties.
 */
#include "game/world/views/SceneLights.h"

#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/app/KeshManager.h"
#include "game/world/areas/ClickSpinePlayArea.h"
#include "game/world/status/DataSaveManagers.h"
#include "tests/game/world/AreaFixture.h"

namespace kesh::test {
namespace {

// An unlit lamp is opaque black: the switch changes the light's colour and leaves the component
// enabled.
const Color kBlack(0, 0, 0, 1);

// On the area fixture, whose two-state click areas drive switch lights.
class SceneLightsTest : public AreaTest {
protected:
    void SetUp() override { AreaTest::SetUp(); }
    // The default intensity of 0.5 differs from the 1 that a finished change leaves behind, so a
    // test can tell whether a light was touched.
    static Light2D* Light(const std::string& name, Color color, float intensity = 0.5f, GameObject* parent = nullptr) {
        auto* light = GameObject::Create(name, parent ? parent->transform() : nullptr)->AddComponent<Light2D>();
        light->color = color;
        light->intensity = intensity;
        return light;
    }
    static std::string SceneName() { return SceneManager::GetActiveScene()->name; }
    // Gives null both when no light has been saved yet and when this one hasn't. The key is the
    // scene name followed directly by the light name, so lights that share a name in one scene
    // would share a record.
    static const Light2DData* Saved(const std::string& lightName) {
        const auto& dict = Light2DSaveManager::Instance().Data()->lightDict;
        if (!dict) return nullptr;
        auto it = dict->find(SceneName() + lightName);
        return it == dict->end() ? nullptr : &it->second;
    }
};

TEST_F(SceneLightsTest, DelayedSwitchTurnsEachLightBlackInTurnAndBackToItsWakeColour) {
    const Color colours[] = {Color(1, 0.5f, 0, 1), Color(0, 1, 0, 1), Color(0.2f, 0.4f, 1, 1)};
    GameObject* holder = GameObject::Create("Switch");
    // Held inactive until the list is filled, because the colours to return to are read from the
    // lights when the component wakes.
    holder->SetActive(false);
    auto* sw = holder->AddComponent<SwitchLight>();
    std::vector<Light2D*> lights;
    for (int i = 0; i < 3; ++i) lights.push_back(Light("Lamp" + std::to_string(i), colours[i]));
    for (Light2D* light : lights) sw->lights.emplace_back(light);
    sw->isDelay = true;
    sw->delayTime = 0.3f;
    holder->SetActive(true);
    ASSERT_EQ(sw->lightsColor.size(), 3u);

    sw->SwitchLight2D(false);
    // Light i starts 0.3 s after the one before (at 0.3, 0.6 and 0.9 s, give or take a frame of
    // the routine's resume) and takes openLightTime (0.1 s).
    const float checks[] = {0.29f, 0.5f, 0.8f, 1.1f};
    // With changes starting at 0.3, 0.6 and 0.9 s and lasting 0.1 s, they end at 0.4, 0.7 and 1.0
    // s. The checks fall between one end and the next start, so in round n exactly the first n
    // lights are black and no light is caught half way.
    float now = 0;
    for (int black = 0; black < 4; ++black) {
        // The checks are times since the switch, so only the difference is stepped: 0.5 - 0.29 =
        // 0.21 s in the second round.
        StepSeconds(checks[black] - now);
        now = checks[black];
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "at " << now << " light " << i);
            EXPECT_EQ(lights[i]->color, i < black ? kBlack : colours[i]);
            EXPECT_FLOAT_EQ(lights[i]->intensity, i < black ? 1.0f : 0.5f);
        }
    }

    // Without the delay the three lights change together, and 0.15 s is enough for the 0.1 s
    // change.
    sw->isDelay = false;
    sw->SwitchLight2D(true);
    StepSeconds(0.15f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lights[i]->color, colours[i]);
    // Every finished change was saved under the scene and the light's name.
    ASSERT_NE(Saved("Lamp2"), nullptr);
    // The saved colour has 8 bits per channel: 0.2 x 255 = 51, 0.4 x 255 = 102, 1 x 255 = 255.
    EXPECT_EQ(Saved("Lamp2")->lightColor, Color32(51, 102, 255, 255));
    EXPECT_FLOAT_EQ(Saved("Lamp2")->Intensity, 1);
}

TEST_F(SceneLightsTest, TheTwoStateAreaOnItsObjectDrivesTheSwitch) {
    auto* area = SkeletonArea<ClickSpinePlayAreaSS>("Switch", 0);
    area->animClickName = "wave";
    area->animLoopName = "rest";
    area->animClickName2 = "wave";
    area->animLoopName2 = "raise";
    area->isLighting = false;
    auto* sw = area->gameObject()->AddComponent<SwitchLight>();
    const Color warm(1, 0.8f, 0.4f, 1);
    Light2D* lamp = Light("Lamp", warm);
    sw->lights.emplace_back(lamp);
    Activate(area->gameObject());
    // No area was assigned, so the switch has found the one on its own object.
    ASSERT_EQ(sw->clickSpine.get(), area);
    StepSeconds(0.2f);
    EXPECT_EQ(lamp->color, kBlack) << "the area's first state at start";
    Click(0);
    StepSeconds(0.2f);
    EXPECT_EQ(lamp->color, warm);

    // A switch light destroyed before its area calls it is never reached.
    StepSeconds(1.2f);
    // Removed at once rather than at the end of the frame, so the next click already finds it
    // gone. That click brings the area back to its first state, which turned the lamp black at the
    // start; the lamp staying warm shows that nothing ran.
    DestroyImmediate(sw);
    Click(0);
    StepSeconds(1.2f);
    EXPECT_TRUE(area->isFirstOne) << "the click went through";
    EXPECT_EQ(lamp->color, warm);
}

TEST_F(SceneLightsTest, TwoSwitchLightsOnOneAreaBothFollowIt) {
    auto* area = SkeletonArea<ClickSpinePlayAreaSS>("Switch", 0);
    area->animClickName = "wave";
    area->animLoopName = "rest";
    area->animClickName2 = "wave";
    area->animLoopName2 = "raise";
    area->isLighting = false;
    const Color warm(1, 0.8f, 0.4f, 1), cold(0.3f, 0.5f, 1, 1);
    Light2D* lamp = Light("Lamp", warm);
    Light2D* beam = Light("Beam", cold);
    area->gameObject()->AddComponent<SwitchLight>()->lights.emplace_back(lamp);
    // The second one sits on an object of its own and names the area.
    GameObject* other = GameObject::Create("BeamSwitch");
    // Inactive until its area and lamp are set, since both have to be known when the switch wakes.
    other->SetActive(false);
    auto* second = other->AddComponent<SwitchLight>();
    second->clickSpine = area;
    second->lights.emplace_back(beam);
    other->SetActive(true);
    // The area is activated last, so that both switches are ready for the first state it reports
    // at start.
    Activate(area->gameObject());
    StepSeconds(0.2f);
    EXPECT_EQ(lamp->color, kBlack);
    EXPECT_EQ(beam->color, kBlack);
    Click(0);
    StepSeconds(0.2f);
    // One click reaches both switches, and each restores the colour of its own lamp. A second
    // listener must not replace the first.
    EXPECT_EQ(lamp->color, warm);
    EXPECT_EQ(beam->color, cold);
}

TEST_F(SceneLightsTest, DelayedSwitchStopsWithItsObject) {
    GameObject* holder = GameObject::Create("Switch");
    auto* sw = holder->AddComponent<SwitchLight>();
    Light2D* lamp = Light("Lamp", Color::white());
    sw->lights.emplace_back(lamp);
    // The component was added to an active object and so woke with an empty list. Waking it again
    // by hand lets it record the lamp's colour.
    sw->Awake();
    sw->isDelay = true;
    sw->delayTime = 0.3f;
    sw->SwitchLight2D(false);
    // Destroyed before the first light's 0.3 s wait is over, so the routine must end with it. The
    // lamp is on an object of its own and outlives the switch, so its colour can still be read.
    Destroy(holder);
    StepSeconds(1);
    EXPECT_EQ(lamp->color, Color::white());
}

TEST_F(SceneLightsTest, GlobalChangeIsSavedOnceWhenTheHalfSecondTweenEnds) {
    auto* single = GameObject::Create("GlobalLight")->AddComponent<GlobalLightSingle>();
    Light2D* global = Light("Global", Color::white(), 0.2f);
    // Starts disabled to show that a change of colour also turns the global light on.
    global->SetEnabled(false);
    single->globalLight = global;
    ASSERT_EQ(GlobalLightSingle::instance(), single);

    single->ChangeLight(Color(1, 0, 0, 1));
    EXPECT_TRUE(global->enabled());
    // At 0.4 s the half-second tween is still running and nothing may be saved; at 0.55 s it has
    // ended.
    StepSeconds(0.4f);
    EXPECT_EQ(Saved("Global"), nullptr);
    StepSeconds(0.15f);
    ASSERT_NE(Saved("Global"), nullptr);
    EXPECT_EQ(Saved("Global")->lightColor, Color32(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(Saved("Global")->Intensity, 1);
    // A marker: if anything saved the light again during the next second, the record would turn
    // from red to blue.
    global->color = Color(0, 0, 1, 1);
    StepSeconds(1);
    EXPECT_EQ(Saved("Global")->lightColor, Color32(255, 0, 0, 255)) << "saved again";
}

TEST_F(SceneLightsTest, MainLightHandsItsColourToTheGlobalLightOnlyOnceStarted) {
    Light2D* global = Light("Global", Color::white(), 1);
    auto* single = GameObject::Create("GlobalLight")->AddComponent<GlobalLightSingle>();
    single->globalLight = global;
    GameObject* room = GameObject::Create("Room");
    room->SetActive(false);
    Light2D* own = Light("RoomLight", Color(0.5f, 0.5f, 1, 1), 1, room);
    room->AddComponent<MainLight2D>()->light2D = own;

    // Before the manager has started, the main light still disables its own light and registers
    // it, but the global light keeps its colour.
    ASSERT_FALSE(KeshManager::Inited());
    room->SetActive(true);
    StepSeconds(1);
    EXPECT_FALSE(own->enabled());
    EXPECT_EQ(global->color, Color::white());
    EXPECT_EQ(Light2DManager::light2D().get(), own);

    GameObject::Create("KeshManager")->AddComponent<KeshManager>();
    Step();
    ASSERT_TRUE(KeshManager::Inited());
    // The colour is handed over when the main light is enabled, so the room is switched off and on
    // to make that happen again now that the manager is up. The wait covers the half-second tween.
    room->SetActive(false);
    room->SetActive(true);
    StepSeconds(0.6f);
    EXPECT_EQ(global->color, own->color);
}

TEST_F(SceneLightsTest, RetrievableLightsRegisterWhenTheyWake) {
    Light2D* light = Light("Lamp", Color::white());
    light->gameObject()->AddComponent<RetrievableLight2D>();
    // There is no light on this object, so waking it must not add an empty entry to the list.
    GameObject::Create("Bare")->AddComponent<RetrievableLight2D>();
    ASSERT_EQ(Light2DManager::currentSceneLight2DList().size(), 1u);
    EXPECT_EQ(Light2DManager::currentSceneLight2DList()[0].get(), light);
}

TEST_F(SceneLightsTest, ANewRunStartsWithNoLightsRegistered) {
    Light("Lamp", Color::white())->gameObject()->AddComponent<RetrievableLight2D>();
    GameObject* room = GameObject::Create("Room");
    room->SetActive(false);
    Light2D* own = Light("RoomLight", Color::white(), 1, room);
    room->AddComponent<MainLight2D>()->light2D = own;
    room->SetActive(true);
    // The accessor returns a reference, so the flag can be moved off its starting value. Together
    // with the two checks below it this makes sure there is something for the restart to clear.
    Light2DManager::IsFrist() = false;
    ASSERT_EQ(Light2DManager::light2D().get(), own);
    ASSERT_EQ(Light2DManager::currentSceneLight2DList().size(), 1u);

    Restart();
    EXPECT_EQ(Light2DManager::light2D(), nullptr);
    EXPECT_EQ(Light2DManager::LightScript(), nullptr);
    EXPECT_TRUE(Light2DManager::IsFrist());
    EXPECT_TRUE(Light2DManager::currentSceneLight2DList().empty());
}

}  // namespace
}  // namespace kesh::test
