/*
 * Tests node actions: pieces of work that are started with a success and a failure callback, alone
 * or grouped in a sequence or a parallel set. Scripted steps write their start and disposal into a
 * shared journal, so the exact order of nested calls can be compared, while Reports collects what
 * reached the owner. An action runs once: after its report it disposes itself, and further starts
 * or reports are ignored. Time passes by stepping the engine. The web tests add a local HTTP
 * server and alternate between waiting for the client and stepping frames until a report arrives.
 */
#include "framework/core/nodeactions/NodeAction.h"

#include <thread>

#include "engine/platform/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace kesh;
using Names = std::vector<std::string>;

// A step that writes what happens to it into a shared journal and reports when told to.
class ScriptedStep : public NodeAction {
public:
    // Succeed and Fail report from inside Start, while Wait leaves the step busy until the test
    // reports for it.
    enum class Outcome { Succeed, Fail, Wait };
    ScriptedStep(std::string name, Names& journal, Outcome outcome = Outcome::Succeed)
        : name(std::move(name)), journal(journal), outcome(outcome) {}
    void Succeed() { FinishCallBack(); }
    void Refuse(const std::string& reason) { FailCallBack(reason); }

protected:
    void OnStartImplement() override {
        // Written before the report, because the report can start the next step inside this very
        // call, and its line would otherwise come first.
        journal.push_back(name + " start");
        if (outcome == Outcome::Succeed) FinishCallBack();
        if (outcome == Outcome::Fail) FailCallBack(name + " broke");
    }
    void OnDisposeHandle() override { journal.push_back(name + " dispose"); }

private:
    std::string name;
    // A reference to the fixture's journal, so steps write into one list and must not outlive the
    // fixture.
    Names& journal;
    Outcome outcome;
};

// The owner's side of one run: what reached the two callbacks.
struct Reports {
    int successes = 0;
    Names failures;
    // The callbacks hold a pointer to this object, so it must stay in place until the action is
    // done. Assigning a fresh value to it between runs is fine, as its address does not change.
    NodeAction::SuccessHandle OnSuccess() {
        return [this] { ++successes; };
    }
    NodeAction::FailHandle OnFail() {
        return [this](const std::string& reason) { failures.push_back(reason); };
    }
};

class NodeActionTest : public test::EngineTest {
protected:
    Names journal;
    Reports reports;

    void Run(NodeAction& action) { action.Start(reports.OnSuccess(), reports.OnFail()); }
    std::shared_ptr<ScriptedStep> MakeStep(const std::string& name, ScriptedStep::Outcome outcome) {
        return std::make_shared<ScriptedStep>(name, journal, outcome);
    }
};

TEST_F(NodeActionTest, SequenceStopsAtTheFirstFailureAndDisposesTheRest) {
    SequenceAction sequence;
    sequence.AddAction(MakeStep("a", ScriptedStep::Outcome::Succeed));
    sequence.AddAction(MakeStep("b", ScriptedStep::Outcome::Fail));
    sequence.AddAction(MakeStep("c", ScriptedStep::Outcome::Succeed));
    Run(sequence);

    // These steps report inside their Start, and each disposes itself only after its owner heard it.
    EXPECT_EQ(journal, (Names{"a start", "b start", "c dispose", "b dispose", "a dispose"}));
    EXPECT_EQ(reports.successes, 0);
    EXPECT_EQ(reports.failures, (Names{"b broke"}));
    EXPECT_TRUE(sequence.IsDisposed());
    // Finished means succeeded; a failed sequence is disposed but not finished.
    EXPECT_FALSE(sequence.IsFinished());
}

TEST_F(NodeActionTest, EmptyCompositesSucceedWithinStart) {
    SequenceAction sequence;
    ParallelAction parallel;
    // The casts give both composites one pointer type, without which the list has no common
    // element type.
    for (NodeAction* action : {static_cast<NodeAction*>(&sequence), static_cast<NodeAction*>(&parallel)}) {
        Reports local;
        action->Start(local.OnSuccess(), local.OnFail());
        EXPECT_EQ(local.successes, 1);
        EXPECT_TRUE(action->IsFinished());
        EXPECT_TRUE(action->IsDisposed());
    }
}

TEST_F(NodeActionTest, ParallelOfTwoDelaysSucceedsWhenTheLongerEnds) {
    ParallelAction parallel;
    parallel.AddAction(std::make_shared<DelayAction>(1.0f));
    parallel.AddAction(std::make_shared<DelayAction>(2.0f));
    Run(parallel);
    EXPECT_EQ(parallel.TotalCount(), 2);

    // At 1.5 seconds the one-second delay is done and the other is still running.
    StepSeconds(1.5f);
    EXPECT_EQ(parallel.FinishCount(), 1);
    EXPECT_EQ(reports.successes, 0);
    // Brings the total to 2.1 seconds, just past the longer delay.
    StepSeconds(0.6f);
    EXPECT_EQ(reports.successes, 1);
    EXPECT_TRUE(parallel.IsFinished());
}

TEST_F(NodeActionTest, ParallelFailsOnceAndLaterChildReportsReachNothing) {
    auto waiting = MakeStep("w", ScriptedStep::Outcome::Wait);
    ParallelAction parallel;
    parallel.AddAction(MakeStep("a", ScriptedStep::Outcome::Fail));
    parallel.AddAction(waiting);
    Run(parallel);
    EXPECT_EQ(reports.failures, (Names{"a broke"}));
    // Started children leave the list, so the parallel action's dispose does not stop them.
    EXPECT_EQ(journal, (Names{"a start", "a dispose"}));

    journal.clear();
    // The late report ends w itself, but the parallel action has already failed and passes nothing
    // on: no success and no second failure.
    waiting->Succeed();
    EXPECT_EQ(journal, (Names{"w dispose"}));
    EXPECT_EQ(reports.successes, 0);
    EXPECT_EQ(reports.failures.size(), 1u);
}

TEST_F(NodeActionTest, DisposingARunningSequenceLeavesItsCurrentStepRunning) {
    auto current = MakeStep("a", ScriptedStep::Outcome::Wait);
    SequenceAction sequence;
    sequence.AddAction(current);
    sequence.AddAction(MakeStep("b", ScriptedStep::Outcome::Succeed));
    Run(sequence);
    sequence.Dispose();
    // The sequence disposes the steps still waiting in its list. The running one has left that
    // list, so it stays busy and has no dispose line.
    EXPECT_EQ(journal, (Names{"a start", "b dispose"}));
    EXPECT_TRUE(current->IsBusy());

    current->Succeed();  // reaches a disposed sequence: nothing more starts or reports
    EXPECT_EQ(journal, (Names{"a start", "b dispose", "a dispose"}));
    EXPECT_EQ(reports.successes, 0);
    EXPECT_FALSE(sequence.IsFinished());
}

TEST_F(NodeActionTest, StartOnABusyOrSpentActionIsIgnored) {
    auto step = MakeStep("a", ScriptedStep::Outcome::Wait);
    Run(*step);
    // The step is still busy, so this start adds no line to the journal.
    Run(*step);
    EXPECT_EQ(journal, (Names{"a start"}));
    step->Succeed();
    step->Succeed();  // one report at most
    EXPECT_EQ(reports.successes, 1);
    // The step is spent after its report and cannot be started again.
    Run(*step);
    EXPECT_EQ(journal, (Names{"a start", "a dispose"}));
}

TEST_F(NodeActionTest, DelaysCountTheirIdsAndStopWithTheAction) {
    auto step = MakeStep("a", ScriptedStep::Outcome::Wait);
    Run(*step);
    Names fired;
    // Ids count up from 1 within the action, and a cancelled id is not needed again for the
    // numbering to go on.
    EXPECT_EQ(step->Delay(1, [&] { fired.push_back("one"); }), 1);
    int second = step->Delay(1, [&] { fired.push_back("two"); });
    EXPECT_EQ(second, 2);
    EXPECT_EQ(step->Delay(3, [&] { fired.push_back("three"); }), 3);
    step->CancelDelay(99);  // unknown: nothing happens
    step->CancelDelay(second);
    // Just past one second: the first delay fires, the second was cancelled, and the third is due
    // at three seconds.
    StepSeconds(1.1f);
    EXPECT_EQ(fired, (Names{"one"}));

    step->Dispose();
    // The total is now 4.1 seconds, past the third delay's due time, so its silence is due to the
    // disposal.
    StepSeconds(3);
    EXPECT_EQ(fired, (Names{"one"}));
}

TEST_F(NodeActionTest, OwnerMayDropTheActionInsideItsReport) {
    // The sequence, the delay and its routine all end inside the delay's report.
    auto sequence = std::make_shared<SequenceAction>();
    sequence->AddAction(std::make_shared<DelayAction>(0.5f));
    // Succeeds at once, so the whole sequence ends within the report of the delay before it.
    sequence->AddAction(std::make_shared<LogAction>("done waiting", LogAction::ErrorType::Warning));
    int successes = 0;
    sequence->Start(
        [&] {
            ++successes;
            // Drops the test's reference to the sequence while its code is still on the call
            // stack. The actions must not touch their own members after the report unless
            // something else keeps them alive.
            sequence.reset();
        },
        nullptr);
    StepSeconds(1);
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(sequence);
    EXPECT_EQ(log.Count(LogType::Warning, "done waiting"), 1);
}

TEST_F(NodeActionTest, LogActionWritesItsKindAndSucceeds) {
    struct Case {
        LogAction::ErrorType kind;
        LogType line;
    };
    const Case cases[] = {{LogAction::ErrorType::Log, LogType::Log},
                          {LogAction::ErrorType::Warning, LogType::Warning},
                          {LogAction::ErrorType::Error, LogType::Error}};
    for (const Case& c : cases) {
        log.Clear();
        LogAction action("note " + std::to_string(static_cast<int>(c.kind)), c.kind);
        Reports local;
        action.Start(local.OnSuccess(), local.OnFail());
        EXPECT_EQ(local.successes, 1);
        EXPECT_EQ(log.Count(c.line, "note " + std::to_string(static_cast<int>(c.kind))), 1);
        // Exactly one line per action, so no kind is written twice or under a second type.
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

// ---- web steps against a back end on 127.0.0.1 --------------------------------------------------

class WebActionTest : public NodeActionTest {
protected:
    void SetUp() override {
        NodeActionTest::SetUp();
        // Text with characters of several bytes and a line break, to show that the body arrives
        // unchanged.
        server.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("第一行\nsecond", "text/plain"); });
        server.Get("/picture",
                   [](const httplib::Request&, httplib::Response& res) { res.set_content(Texture2D(2, 3).EncodeToPNG(), "image/png"); });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            std::string fields;
            // A multipart form arrives as files and a URL-encoded one as params. Echoing both
            // keeps the test independent of how the client encodes its form.
            for (auto& [name, file] : req.files) fields += name + "=" + file.content + ";";
            for (auto& [name, value] : req.params) fields += name + "=" + value + ";";
            res.set_content(fields, "text/plain");
        });
        // Started after the routes are registered, so no request can meet a server without them.
        ASSERT_TRUE(back.Start());
    }
    void TearDown() override {
        back.Stop();
        NodeActionTest::TearDown();
    }

    static int DeadPort() { return test::LoopbackServer::DeadPort(); }
    std::string Url(const std::string& path) const { return back.Url(path); }

    // Gives up after 200 rounds of at most 0.05 seconds of waiting each, about 10 seconds. A
    // missing report then fails the caller's checks instead of hanging the run.
    void RunUntilReported() {
        for (int i = 0; i < 200 && reports.successes == 0 && reports.failures.empty(); ++i) {
            HttpClient::WaitForCompletion(0.05f);
            // The action looks at its request during a frame, so a completed transfer is reported
            // after a step.
            Step();
        }
    }

    test::LoopbackServer back;
    // Bound to a member of back, so it must be declared after it.
    httplib::Server& server = back.server;
};

TEST_F(WebActionTest, TextDownloadDeliversTheText) {
    LoadTextAction action(Url("/text"));
    Run(action);
    EXPECT_EQ(reports.successes, 0);  // waits on the frame hub
    RunUntilReported();
    EXPECT_EQ(reports.successes, 1);
    EXPECT_EQ(action.TextValue(), "第一行\nsecond");
}

TEST_F(WebActionTest, TextDownloadFromADeadAddressFailsWithThePlatformError) {
    LoadTextAction action("http://127.0.0.1:" + std::to_string(DeadPort()) + "/text");
    Run(action);
    RunUntilReported();
    ASSERT_EQ(reports.failures.size(), 1u);
    EXPECT_FALSE(reports.failures[0].empty());
    // The owner and the log get the same error text.
    EXPECT_EQ(log.Count("加载错误:" + reports.failures[0]), 1);
    EXPECT_EQ(action.TextValue(), "");
    EXPECT_EQ(reports.successes, 0);
}

TEST_F(WebActionTest, RequestKindsReportTheirOutcome) {
    struct Case {
        std::string path;
        HttpRequestAction::RequestType type;
        std::vector<HttpFormField> form;
        bool succeeds;
        std::string data;
    };
    const Case cases[] = {
        {"/text", HttpRequestAction::RequestType::Get, {}, true, "第一行\nsecond"},
        {"/form", HttpRequestAction::RequestType::Post, {{"user", "kay"}, {"level", "3"}}, true, ""},
        {"/missing", HttpRequestAction::RequestType::Get, {}, false, ""},
    };
    for (const Case& c : cases) {
        // Clears the counts of the previous case; RunUntilReported would otherwise see an old
        // report and return at once.
        reports = {};
        HttpRequestAction action(Url(c.path), c.type, c.form);
        Run(action);
        RunUntilReported();
        EXPECT_EQ(reports.successes, c.succeeds ? 1 : 0) << c.path;
        EXPECT_EQ(action.IsRequestSuccess(), c.succeeds) << c.path;
        EXPECT_EQ(action.RequestURL(), Url(c.path));
        ASSERT_NE(action.GetWebRequest(), nullptr);
        if (c.succeeds) {
            std::string data = action.ResponseData();
            // The expected data of the post case is left empty and not compared, since the fields
            // may come back in either order.
            if (c.type == HttpRequestAction::RequestType::Post) {  // the fields in any order
                EXPECT_NE(data.find("user=kay;"), std::string::npos);
                EXPECT_NE(data.find("level=3;"), std::string::npos);
            } else {
                EXPECT_EQ(data, c.data);
            }
        } else {
            ASSERT_EQ(reports.failures.size(), 1u) << c.path;
            // A 404 answer counts as a failure, and the owner receives the same text that the
            // action keeps.
            EXPECT_FALSE(action.ResponseError().empty());
            EXPECT_EQ(reports.failures[0], action.ResponseError());
        }
    }
}

TEST_F(WebActionTest, PictureRequestDecodesTheTexture) {
    HttpRequestAction picture(Url("/picture"), HttpRequestAction::RequestType::GetTexture);
    Run(picture);
    RunUntilReported();
    EXPECT_EQ(reports.successes, 1);
    ASSERT_NE(picture.ResponseTexture(), nullptr);
    // The server encodes a picture 2 wide and 3 high, and unequal sides would reveal swapped
    // dimensions.
    EXPECT_EQ(picture.ResponseTexture()->width(), 2);
    EXPECT_EQ(picture.ResponseTexture()->height(), 3);

    reports = {};
    HttpRequestAction text(Url("/text"), HttpRequestAction::RequestType::GetTexture);
    Run(text);
    RunUntilReported();
    EXPECT_EQ(reports.successes, 1);  // delivered, though it is no picture
    // Success speaks for the transfer alone, so users of the texture must check for null.
    EXPECT_EQ(text.ResponseTexture(), nullptr);
}

TEST_F(WebActionTest, DisposingADownloadStopsItsReport) {
    LoadTextAction action(Url("/text"));
    Run(action);
    // Disposed right after the start, before any frame could have delivered the answer.
    action.Dispose();
    // Lets the client finish what is pending, again with a limit, and then gives three frames to
    // any late report. Checking straight after Dispose would prove nothing.
    for (int i = 0; i < 200 && HttpClient::PendingCount() > 0; ++i) HttpClient::WaitForCompletion(0.05f);
    Step(3);
    EXPECT_EQ(reports.successes, 0);
    EXPECT_TRUE(reports.failures.empty());
    EXPECT_EQ(action.TextValue(), "");
}

}  // namespace
