/*
 * Covers the fading message board and the play-time label on a kit initialised against the local
 * service. Boards are placed on the kit's UI layer and remove themselves when their time is up.
 * The label stays, takes its numbers from the save store and the system's current rule, and
 * updates on the play-time and state-change signals. Without the kit canvas or the templates, both
 * creators return null.
 */
#include "kits/antiaddiction/AntiMessageBoard.h"

#include "engine/core/Lifecycle.h"
#include "engine/ui/Canvas.h"
#include "kits/antiaddiction/AntiSaveDB.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "kits/antiaddiction/AntiTimeUI.h"
#include "tests/kits/antiaddiction/AntiKitFixture.h"

namespace {

using namespace kesh;

class AntiMessageBoardTest : public test::AntiKitTest {
protected:
    void SetUp() override {
        AntiKitTest::SetUp();
        system = AntiAddictionSystem::Instance();
        ASSERT_TRUE(InitAndWait(system));
    }
    static int Boards() { return static_cast<int>(FindObjectsOfType<AntiMessageBoard>(true).size()); }
    static float Alpha(Component* c) { return c->GetComponent<CanvasGroup>()->alpha; }
    // A registered player `years` old.
    static void Player(int years) {
        std::time_t now = std::time(nullptr);
        std::tm t{};
        localtime_r(&now, &t);
        char birthday[16];
        // 1 January is never later than today, so the age is exactly `years` whatever day the test
        // runs: 12 in 2026 gives 2014-01-01.
        std::snprintf(birthday, sizeof birthday, "%04d-01-01", t.tm_year + 1900 - years);
        AntiSaveDB::SetBirthDay(birthday);
    }
    AntiAddictionSystem* system = nullptr;
};

TEST_F(AntiMessageBoardTest, ABoardFadesInStaysAndIsGoneAfterThreeSeconds) {
    AntiMessageBoard* board = AntiMessageBoard::ShowMessage("实名认证成功");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->transform()->parent(), system->AntiUILayer());
    EXPECT_EQ(board->contentText->text, "实名认证成功");
    Ptr<AntiMessageBoard> held = board;
    // The fade starts from nothing, so after a single frame the alpha is still below 0.1; half a
    // second more is enough to reach 1.
    Step();
    EXPECT_LT(Alpha(board), 0.1f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha(board), 1);
    StepSeconds(2.4f);  // 2.9 s
    ASSERT_TRUE(held);
    EXPECT_GT(Alpha(board), 0);
    StepSeconds(0.2f);  // 3.1 s
    EXPECT_FALSE(held);
    EXPECT_EQ(Boards(), 0);
}

TEST_F(AntiMessageBoardTest, ErrorsAreRedAndBoardsOverlap) {
    struct Case {
        MessageBoardType type;
        Color colour;
    } cases[] = {{MessageBoardType::Normal, Color(1, 1, 1, 1)}, {MessageBoardType::Error, Color(1, 0, 0, 1)}};
    for (const Case& c : cases) {
        AntiMessageBoard* board = AntiMessageBoard::ShowMessage("无网络连接", c.type);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->bgImg->color, c.colour);
    }
    EXPECT_EQ(Boards(), 2);
}

TEST_F(AntiMessageBoardTest, TheLabelShowsPlayedAgainstAllowedMinutes) {
    Player(12);
    // 95 minutes played against a limit of 5400 s = 90 minutes: the label clamps the played part
    // to the limit and reads 90/90, not 95/90.
    AntiSaveDB::SetPlaySeconds(95 * 60);
    system->timeLimitData = AntiTimeLimitSetting{true, 90 * 60, false, {}, {}};
    AntiTimeUI* label = AntiTimeUI::Create(system->AntiUILayer());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->contentText->text, "今日已玩90/90分钟");
    EXPECT_TRUE(label->child->gameObject()->activeSelf());
    // The clock's tick updates the text.
    AntiSaveDB::SetPlaySeconds(30 * 60);
    AntiAddictionSystem::OnPlayTimeChanged().Invoke();
    EXPECT_EQ(label->contentText->text, "今日已玩30/90分钟");

    // Grown up: the label fades out over 0.3 s and stays active, unseen.
    Player(30);
    system->TimeUIStateChange();
    EXPECT_FALSE(label->_isShow);
    StepSeconds(0.35f);
    EXPECT_TRUE(label->child->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(label->child->GetComponent<CanvasGroup>()->alpha, 0);

    // A label that is gone hears nothing.
    Ptr<AntiTimeUI> held = label;
    // The label has to drop its handlers when destroyed; the two signals sent next would otherwise
    // reach a dead object.
    DestroyImmediate(label->gameObject());
    AntiAddictionSystem::OnPlayTimeChanged().Invoke();
    system->TimeUIStateChange();
    EXPECT_FALSE(held);
}

// The rule allows 3600 s but doesn't apply to an adult, so the label reads 0/0 rather than 0/60,
// and its child is inactive from the start.
TEST_F(AntiMessageBoardTest, AnAdultsLabelStartsHidden) {
    Player(30);
    system->timeLimitData = AntiTimeLimitSetting{true, 3600, false, {}, {}};
    AntiTimeUI* label = AntiTimeUI::Create(system->AntiUILayer());
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->child->gameObject()->activeSelf());
    EXPECT_EQ(label->contentText->text, "今日已玩0/0分钟");
}

TEST_F(AntiMessageBoardTest, TheTimeChecksMakeALabelForAPlayerUnderTheRules) {
    Player(12);
    system->timeLimitData = AntiTimeLimitSetting{true, 3600, false, {}, {}};
    system->CheckTimeLimitState();
    system->CheckTimeLimitState();
    EXPECT_EQ(FindObjectsOfType<AntiTimeUI>(true).size(), 1u);  // one label, whatever the number of checks
    EXPECT_FALSE(WarningShown());
}

class AntiMessageBoardBareTest : public test::AntiKitTest {};

TEST_F(AntiMessageBoardBareTest, WithoutTheKitCanvasOrTemplatesNothingIsShown) {
    EXPECT_EQ(AntiMessageBoard::ShowMessage("早"), nullptr);
    EXPECT_EQ(AntiTimeUI::Create(nullptr), nullptr);
    // Once the kit is initialised its layer exists, so null can then be put down to the missing
    // templates. The engine is started anew after the files are removed, so that no template
    // loaded earlier is used.
    std::filesystem::remove(content.path() / "Resources/AntiMessageBoard.json");
    std::filesystem::remove(content.path() / "Resources/AntiTimeUI.json");
    UseContent(content.path());
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    ASSERT_TRUE(InitAndWait(system));
    EXPECT_EQ(AntiMessageBoard::ShowMessage("早"), nullptr);
    EXPECT_EQ(AntiTimeUI::Create(system->AntiUILayer()), nullptr);
}

}  // namespace
