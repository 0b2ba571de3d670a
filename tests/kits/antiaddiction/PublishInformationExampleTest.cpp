/*
 * Drives the example panel through its button against the fake back end and checks the text it
 * leaves on screen. The fixture points the shared query address at the fake server and puts the
 * saved address back afterwards. The tests build a panel, click it, run frames until the query has
 * arrived and no request is pending, then read the result text.
 */
#include "kits/antiaddiction/PublishInformationExample.h"

#include "kits/antiaddiction/PublishInformation.h"
#include "tests/kits/antiaddiction/AntiKitFixture.h"

namespace {

using namespace kesh;
using fake::ServiceFake;

class PublishInformationExampleTest : public test::AntiKitTest {
protected:
    void SetUp() override {
        AntiKitTest::SetUp();
        PublishInformation::querySingleProjectDataPath() = fake.Url(ServiceFake::PublishPath);
    }
    void TearDown() override {
        PublishInformation::querySingleProjectDataPath() = saved;
        AntiKitTest::TearDown();
    }
    // A panel made as a scene makes it: fields first, then its creation.
    PublishInformationExample* Panel() {
        // The object is inactive while the component is added, so its creation waits for
        // SetActive(true), when text and inputField are already set.
        GameObject* go = GameObject::Create("Publish", nullptr, true);
        go->SetActive(false);
        auto* panel = go->AddComponent<PublishInformationExample>();
        panel->text = GameObject::Create("Result", nullptr, true)->AddComponent<Text>();
        panel->inputField = GameObject::Create("Input", nullptr, true)->AddComponent<InputField>();
        go->SetActive(true);
        return panel;
    }
    int Queries() const {
        int n = 0;
        for (const auto& r : fake.Requests()) n += r.path == ServiceFake::PublishPath;
        return n;
    }
    void ClickAndWait(PublishInformationExample* panel) {
        // Counted before the click: an empty pending queue alone could also mean that nothing has
        // been sent yet.
        int before = Queries();
        panel->OnClick();
        RunUntil([&] { return Queries() > before && HttpClient::PendingCount() == 0; });
        Step(3);
    }
    std::string saved = PublishInformation::querySingleProjectDataPath();
};

TEST_F(PublishInformationExampleTest, TheButtonShowsThePlateOrTheFailure) {
    PublishInformationExample* panel = Panel();
    EXPECT_EQ(panel->inputField->text, "TESTPRONAME");
    ClickAndWait(panel);
    EXPECT_EQ(panel->text->text, "示例出版号 0000-0000");
    EXPECT_EQ(fake.Requests().back().body, R"({"projectName":"TESTPRONAME"})");
    // The project typed in; a refusal of the parameters.
    panel->inputField->SetText("其他项目");
    fake.SetPublishReply({200, R"({"code":741,"message":"bad parameters"})"});
    ClickAndWait(panel);
    EXPECT_EQ(fake.Requests().back().body, R"({"projectName":"其他项目"})");
    EXPECT_EQ(panel->text->text, "获取失败");
}

TEST_F(PublishInformationExampleTest, APanelGoneBeforeTheReplyHearsNothing) {
    PublishInformationExample* panel = Panel();
    // The result text sits on an object of its own, so it outlives the panel and would show a late
    // reply that still wrote to it.
    Ptr<Text> result = panel->text;
    int before = Queries();
    panel->OnClick();
    DestroyImmediate(panel->gameObject());
    RunUntil([&] { return Queries() > before && HttpClient::PendingCount() == 0; });
    Step(3);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, "");
}

}  // namespace
