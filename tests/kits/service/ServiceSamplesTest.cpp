/*
 * Runs the sample components and the map module as a scene would, against the fake back end. The
 * samples report through the log and their result text, so the tests wait for a log line or a
 * filled result and then compare it with the requests the fake received. The map test is one long
 * path in which each step feeds the next: search, upload, search again, click a row's download
 * button, and destroy the sample with a request still pending.
 */
#include "kits/service/ServiceSamples.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "kits/service/TrackingPointModule.h"
#include "kits/service/UserModule.h"
#include "kits/service/Visitor.h"
#include "tests/kits/service/ServiceTestSupport.h"

namespace {

using namespace kesh;

class ServiceSamplesTest : public test::ServiceTest {
protected:
    void TearDown() override {
        ServiceTest::TearDown();
    }
};

TEST_F(ServiceSamplesTest, TheUploadIsMultipartWithJsonAndFileAndCarriesTheToken) {
    UserModule::StoreToken("tok-map");
    MapModule_Example module;
    std::string reply;
    int fails = 0;
    module.UploadMapFile(
        {'c', 'e', 'l', 'l', 's', 0, 1}, MapPostForm("测试地图"), [&](const SuccessResponse& r) { reply = r.responseText; },
        [&](const FailResponse&) { ++fails; });
    RunUntil([&] { return !reply.empty() || fails; });
    ASSERT_FALSE(reply.empty());
    // The outer list has one entry per upload and the inner one names its parts, so this also
    // shows that a single upload arrived.
    EXPECT_EQ(fake.UploadParts(), (std::vector<std::vector<std::string>>{{"file", "json"}}));
    auto sent = RequestsTo("uploadMapFileAndMsg");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].token, "tok-map");
    EXPECT_NE(sent[0].contentType.find("multipart/form-data"), std::string::npos);
    EXPECT_TRUE(log.Contains(R"(请求：{"mapName":"测试地图"})"));
}

TEST_F(ServiceSamplesTest, TheMapSampleSearchesDrawsOneRowPerMapAndDownloadsANameWithAnAmpersand) {
    GameObject* root = GameObject::Create("Map", nullptr, true);
    // Kept inactive while the row template and result text are made and assigned, so the sample
    // first becomes active with both in place.
    root->SetActive(false);
    auto* sample = root->AddComponent<MapExample>();
    GameObject* row = GameObject::Create("Row", root->transform(), true);
    GameObject::Create("Label", row->transform(), true)->AddComponent<Text>();
    GameObject::Create("Download", row->transform(), true)->AddComponent<Button>();
    sample->rowTemplate = row;
    sample->resultText = GameObject::Create("Result", root->transform(), true)->AddComponent<Text>();
    root->SetActive(true);
    Step();

    sample->Search();  // nothing uploaded yet: no rows
    RunUntil([&] { return !sample->result.empty(); });
    EXPECT_EQ(sample->RowCount(), 0u);
    EXPECT_TRUE(log.Contains("搜索成功："));

    sample->Upload();
    RunUntil([&] { return log.Contains("上传成功："); });
    // The first search left a text in result. Without the clear the next wait could end before the
    // second reply and find no rows.
    sample->result.clear();
    sample->Search();
    RunUntil([&] { return !sample->result.empty(); });
    ASSERT_EQ(sample->RowCount(), 1u);
    ASSERT_EQ(sample->Items().size(), 1u);
    const std::string path = sample->Items()[0].mapPath;
    // The download below proves something only if the path has an ampersand: sent unescaped, it
    // would end the query value and the fake would see a shortened name.
    ASSERT_NE(path.find('&'), std::string::npos);
    // Both searches send the same form; this reads the first. Members the search does not use go
    // out as null.
    EXPECT_EQ(nlohmann::json::parse(RequestsTo("selMapMsgBySingle").at(0).body),
              (nlohmann::json{{"mapId", nullptr}, {"mapName", "测试地图"}, {"userId", nullptr}, {"nickName", nullptr}}));
    // Rows hang under the root with their index in the name, so the only map is Row0. Its label
    // joins map name and path with "===".
    Transform* label = root->transform()->Find("Row0/Label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "测试地图===" + path);

    UserModule::StoreToken("");
    // The click goes through the button's own event, which shows that the row was wired to its map
    // and not just drawn.
    root->transform()->Find("Row0/Download")->GetComponent<Button>()->onClick.Invoke();
    RunUntil([&] { return log.Contains("下载成功："); });
    EXPECT_EQ(fake.DownloadNames(), (std::vector<std::string>{path}));
    EXPECT_EQ(sample->result, "");  // the sample has no file set: an empty map went up and came back
    EXPECT_EQ(sample->resultText->GetText(), "请求结果：");

    sample->Search();
    Destroy(root);  // a reply after the sample is gone reaches nothing
    Step();
    // Pumps until the client has nothing pending, so the reply does come in while the sample no
    // longer exists.
    Settle();
}

TEST(MapModuleEscape, QueryValuesAreEscaped) {
    // Letters, digits, "-" and "." stay as they are, and other bytes become % and two hex digits.
    // 测 is the three UTF-8 bytes E6 B5 8B and gives %E6%B5%8B. A space gives %20, not "+", and a
    // real "+" gives %2B.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"map-1.txt", "map-1.txt"}, {"a&b=c", "a%26b%3Dc"}, {"测 试", "%E6%B5%8B%20%E8%AF%95"}, {"x?y#z+", "x%3Fy%23z%2B"}};
    for (const Case& c : cases) EXPECT_EQ(MapModule_Example::EscapeQueryValue(c.in), c.out) << c.in;
}

TEST_F(ServiceSamplesTest, TheBlockedWordSampleRunsBothRequestsAtStart) {
    GameObject::Create("Sensitive")->AddComponent<SensitiveExample>();
    // Each of the two replies logs this text once, so a count of 2 means both are in. The order of
    // the lines is left open.
    RunUntil([&] { return log.Count("当前是否有敏感词：") == 2; });
    EXPECT_TRUE(log.Contains("当前是否有敏感词：True 替换后的语句是：文明人说话要文明，不能说去你**的！"));
    EXPECT_EQ(log.Count("当前是否有敏感词：True"), 2);
    // The two requests run side by side, so either may reach the back end first.
    std::vector<std::string> paths;
    for (const auto& request : fake.Requests()) paths.push_back(request.path);
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/api/pellan/checkSensitiveWords", "/api/pellan/replaceSensitiveWords"}));
}

TEST_F(ServiceSamplesTest, TheTrackingSampleSetsItsProjectAndPostsTheTestChannel) {
    GameObject* go = GameObject::Create("Tracking");
    auto* sample = go->AddComponent<TrackingExample>();
    // Has to come before the test click: a channel event posted with no project name logs an error
    // and carries null in its place.
    sample->ClickInitBtn();
    EXPECT_EQ(Visitor::trackingPoint().GetProjectName(), std::optional<std::string>("TESTPRONAME"));
    sample->ClickTestBtn();
    RunUntil([&] { return log.Contains("baseResponse:"); });
    auto sent = fake.Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("TEST"), std::string::npos);
}

}  // namespace
