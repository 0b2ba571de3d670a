// Regex, random, JSON helpers, the clipboard, the log console and application services.
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/EngineAccess.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Clipboard.h"
#include "engine/core/JsonIO.h"
#include "engine/platform/LogConsole.h"
#include "engine/platform/Random.h"
#include "engine/platform/Regex.h"
#include "engine/scene/Application.h"
#include "engine/platform/proto/SampleMessage.pb.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

TEST(Regex, SearchGroupsAndReplace) {
    // The sign, the dot and the digits after it are optional but one digit is required, so "v 7.
    // end" gives "7." with its dot and "abc" gives nothing. Match searches inside the text and
    // need not cover it whole.
    Regex number(R"([+-]?\d+[\.]?\d*)");
    struct Case {
        const char* text;
        const char* found;  // nullptr: no match
    };
    const Case cases[] = {{"x=12.5cm", "12.5"}, {"-3", "-3"}, {"abc", nullptr}, {"v 7. end", "7."}};
    for (auto& c : cases) {
        auto m = number.Match(c.text);
        EXPECT_EQ(m.has_value(), c.found != nullptr) << c.text;
        // A wrong has_value is already reported above without stopping the loop, so this guard
        // keeps the next line from reading an empty result.
        if (m && c.found) {
            EXPECT_EQ(m->value, c.found);
        }
    }

    // The space after "</b>" is outside the class, which ends the first match there. The second
    // run is greedy: it takes "i><br>" and gives back one '>' for the closing bracket, so both
    // tags come as one match.
    auto tags = Regex("(</[a-zA-Z=^<^>]{1,}>)").Matches("<b>x</b> <i>y</i><br>");
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].groups[1], "</b>");
    EXPECT_EQ(tags[1].value, "</i><br>");  // the class takes '<' and '>' too
    EXPECT_EQ(tags[1].position, 13u);

    // A group that took no part in the match still has its place as an empty string, so group
    // numbers stay fixed; groups[0] is the whole match.
    auto kv = Regex(R"((\w+)=(\d+)?)").Match("key=");
    ASSERT_TRUE(kv);
    EXPECT_EQ(kv->groups, (std::vector<std::string>{"key=", "key", ""}));

    EXPECT_EQ(Regex::Replace("a1b22c333", R"(\d+)", "#"), "a#b#c#");
    EXPECT_EQ(Regex::Replace("John Smith", R"((\w+) (\w+))", "$2, $1"), "Smith, John");
    // The second argument ignores case, also beyond ASCII: 'É' and 'é' match, the plain 'E' does
    // not.
    EXPECT_EQ(Regex("é", true).Matches("ÉéE").size(), 2u);
    // Two characters give three empty matches: before, between and after them. Stepping by bytes
    // would give seven, since each character takes three bytes in UTF-8.
    EXPECT_EQ(Regex("").Matches("中文").size(), 3u);  // empty matches step whole characters
}

TEST(Regex, InvalidPatternLogsAndMatchesNothing) {
    // Opened before the pattern is built so that no error is missed. The final count of one covers
    // construction, IsMatch and Replace together: later use of a bad pattern does not log again.
    LogCapture capture;
    Regex bad("(unclosed");
    EXPECT_FALSE(bad.IsValid());
    EXPECT_FALSE(bad.IsMatch("(unclosed"));
    EXPECT_EQ(bad.Replace("text", "x"), "text");
    EXPECT_EQ(capture.Count(LogType::Error, "invalid regular expression"), 1);
}

TEST(Random, SeededSourcesRepeatAndStayInRange) {
    Random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = a.Range(3, 7);
        EXPECT_EQ(v, b.Range(3, 7));
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
        float f = a.Range(-1.0f, 1.0f);
        // The value is dropped, but the draw keeps b in step with a; without it b would be one
        // draw behind at the next integer comparison.
        b.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // The integer upper bound is exclusive, so 7 is missing, and 2000 draws are ample to hit each
    // of the four values. The float bound above may be reached.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    // An empty range and a reversed one both return the first argument.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    // The width of this range is 4294967295, which does not fit in an int, so the draw must not
    // compute it in int arithmetic.
    int extreme = a.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(extreme, INT32_MAX);
    // Shared is one source for the whole process; seeding it again with 7 restarts its sequence,
    // so the first draw repeats.
    Random::InitState(7);
    int first = Random::Shared().Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Shared().Range(0, 1000), first);
}

}  // namespace

// The defaults of name and count are neither empty nor zero, so a field that loading left alone
// can be told from one that was reset.
struct JsonProbe : Record {
    static const TypeInfo& StaticType();
    const TypeInfo& GetType() const override { return StaticType(); }
    std::string name = "none";
    int count = 5;
    std::vector<float> values;
};

}  // namespace kesh

// Used at global scope with the qualified name, which is why the namespace is closed before it and
// reopened after.
KESH_TYPE(kesh::JsonProbe) { KESH_FIELDS(kesh::JsonProbe, name, count, values); }

namespace kesh {
namespace {

TEST(JsonIO, LenientRecordsDictionariesAndOrder) {
    JsonProbe p;
    ASSERT_TRUE(JsonIO::FromJson(R"({"count": 9, "unknown": true})", p));
    EXPECT_EQ(p.count, 9);
    EXPECT_EQ(p.name, "none");  // missing: default kept
    p.values = {1.5f};
    // Goes through text and back. 1.5 is exact in both float and double, so plain equality holds.
    auto back = JsonIO::Parse(JsonIO::ToJson(p));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["name"], "none");
    EXPECT_EQ((*back)["values"][0], 1.5);

    // Get returns the fallback for a missing key, for a value of another kind and for null alike,
    // so a caller cannot tell these apart by the result.
    auto j = *JsonIO::Parse(R"({"a": "x", "n": 3, "s": null})");
    EXPECT_EQ(JsonIO::Get<int>(j, "n", 0), 3);
    EXPECT_EQ(JsonIO::Get<int>(j, "a", -1), -1);  // wrong kind
    EXPECT_EQ(JsonIO::Get<std::string>(j, "s", "d"), "d");
    EXPECT_EQ(JsonIO::Get<std::string>(j, "missing", "d"), "d");

    // A number is accepted as a dictionary value and becomes its text, here "2".
    auto dict = JsonIO::ParseStringDictionary(R"({"HasSave": "1", "n": 2})");
    ASSERT_TRUE(dict);
    EXPECT_EQ((*dict)["HasSave"], "1");
    EXPECT_EQ((*dict)["n"], "2");
    // Written in key order whatever the order given, while ParseOrdered below keeps the document's
    // own order, z before a.
    EXPECT_EQ(JsonIO::WriteStringDictionary({{"b", "2"}, {"a", "1"}}), R"({"a":"1","b":"2"})");

    auto ordered = JsonIO::ParseOrdered(R"({"z": 1, "a": 2})");
    EXPECT_EQ(ordered->dump(), R"({"z":1,"a":2})");

    // Both calls fail, but only the first text is malformed. "[1]" is valid JSON of the wrong
    // shape for a record, so the count stays at one.
    LogCapture capture;
    EXPECT_FALSE(JsonIO::Parse("{oops").has_value());
    EXPECT_FALSE(JsonIO::FromJson("[1]", p));
    EXPECT_EQ(capture.Count(LogType::Error, "malformed JSON"), 1);
}

TEST(Clipboard, HeadlessKeepsTheTextInProcess) {
    Clipboard::SetText("copy_logs 中");
    EXPECT_EQ(Clipboard::GetText(), "copy_logs 中");
}

TEST(LogConsole, FollowsTheLogFiltersAndRunsCommands) {
    LogCapture quiet;
    // Logged before the console exists: a new console starts with the lines already logged, so
    // this one must be its last.
    Debug::Log("before console");
    LogConsole console;
    ASSERT_FALSE(console.Lines().empty());
    EXPECT_EQ(console.Lines().back().text, "before console");
    console.Clear();
    Debug::LogWarning("w1");
    Debug::LogError("e1");
    Debug::Log("l1");
    EXPECT_EQ(console.Count(LogType::Warning), 1);
    // Hiding a type narrows Visible to the warning and the error; Text still returns all three
    // lines.
    console.SetShown(LogType::Log, false);
    EXPECT_EQ(console.Visible().size(), 2u);
    EXPECT_EQ(console.Text(), "w1\ne1\nl1\n");

    std::vector<std::string> got;
    console.RegisterCommand("copy_logs", "Copy logs to clipboard", [&](const std::vector<std::string>& a) { got = a; });
    // The command name is not passed on, and the double space does not produce an empty argument.
    EXPECT_TRUE(console.Execute("copy_logs  x y"));
    EXPECT_EQ(got, (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(console.Execute("nothing"));
    EXPECT_EQ(quiet.Count(LogType::Warning, "unknown console command: nothing"), 1);
}

// A broken asset asked for every frame must not flood the log file or the console.
TEST(LogConsole, IdenticalLinesInARowAreFoldedInTheFileAndTheConsole) {
    LogCapture quiet;
    test::TempDir dir;
    std::string file = dir.str() + "/game.log";
    ASSERT_TRUE(Debug::SetLogFile(file));
    LogConsole console;
    console.Clear();
    for (int i = 0; i < 4; ++i) Debug::LogError("settings asset Foo is unreadable");
    Debug::Log("next");
    Debug::Log("next");
    // A run is folded only while both type and text match, so this line also ends the run of
    // "next" before it.
    Debug::LogWarning("next");  // same text, another type: not folded
    Debug::Log("last");
    Debug::Log("last");
    ASSERT_TRUE(Debug::SetLogFile(""));  // closing writes what is still held back
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "[error] settings asset Foo is unreadable\n[error] \u2026 repeated 3 times\nnext\n\u2026 repeated 1 time\n"
              "[warning] next\nlast\n\u2026 repeated 1 time\n");
    // Seven errors and logs plus one warning, nine calls in all counting each "last", leave four
    // entries. An entry's repeats leaves out its first line, so the errors show 3 there, while
    // Count includes it and gives 4.
    ASSERT_EQ(console.Lines().size(), 4u);
    EXPECT_EQ(console.Lines()[0].repeats, 3);
    EXPECT_EQ(console.Count(LogType::Error), 4);
    EXPECT_EQ(console.Text(),
              "settings asset Foo is unreadable\n\u2026 repeated 3 times\nnext\n\u2026 repeated 1 time\nnext\nlast\n\u2026 repeated 1 time\n");
    // Every line still reaches captures, so tests can count them.
    EXPECT_EQ(quiet.Count(LogType::Error, "settings asset Foo"), 4);
}

TEST(LogConsole, TheRingKeepsTheNewestLinesOldestFirst) {
    LogCapture quiet;
    // Fill past the capacity twice over, with lines of growing length so kept slots are reused
    // by longer and shorter text alike.
    const size_t total = Debug::RingCapacity * 2 + 7;
    for (size_t i = 0; i < total; ++i) Debug::Log("ring line " + std::to_string(i) + std::string(i % 40, '.'));
    std::vector<LogLine> recent = Debug::Recent();
    ASSERT_EQ(recent.size(), Debug::RingCapacity);
    for (size_t k = 0; k < recent.size(); ++k) {
        // The oldest kept line is number total - RingCapacity, that is RingCapacity + 7. The extra
        // 7 leaves the write position inside the ring, so reading oldest first has to wrap around.
        size_t i = total - Debug::RingCapacity + k;
        ASSERT_EQ(recent[k].text, "ring line " + std::to_string(i) + std::string(i % 40, '.')) << k;
    }
}

TEST(Application, LanguageFromLocaleNames) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // Encoding and '@' suffixes are ignored, and '_' and '-' both separate the parts. Chinese
    // needs the second part: TW, HK and Hant give Traditional, CN gives Simplified.
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},      {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"en_US.UTF-8", SystemLanguage::English},           {"ja_JP", SystemLanguage::Japanese},
        {"pt_BR@euro", SystemLanguage::Portuguese},         {"nb_NO", SystemLanguage::Norwegian},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (auto& c : cases) EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
    // The numeric values are pinned, so an enumerator inserted in the middle, which would shift
    // those after it, fails here.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
}

using ApplicationServices = test::EngineTest;

TEST_F(ApplicationServices, OpenUrlOnlyForWebAddresses) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/privacy?a=1&b=$(rm -rf ~)", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://", false},
        {"https://example.org/\nsecond", false},
    };
    for (auto& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
    // Two opened and five refused account for all seven cases.
    EXPECT_EQ(Application::OpenedURLs().size(), 2u);
    EXPECT_EQ(log.Count(LogType::Error, "OpenURL refused"), 5);
    // A headless run opens nothing and says which address it would have opened.
    EXPECT_EQ(log.Count("OpenURL (headless, not opened): HTTP://example.org"), 1);
}

TEST_F(ApplicationServices, PlatformReachabilityAndResolution) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    EngineAccess::ReachabilityOverride<Application>() = [] { return NetworkReachability::NotReachable; };
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    // The override outlives the test body, so it is removed here for the tests that follow; the
    // resolution set below is put back likewise.
    EngineAccess::ReachabilityOverride<Application>() = nullptr;
    EXPECT_EQ(Application::currentResolution().width, Engine::Config().windowWidth);
    EngineAccess::SetResolution<Application>(DisplayResolution{1920, 1080, 144});
    EXPECT_EQ(Application::currentResolution().refreshRate, 144);
    EngineAccess::SetResolution<Application>(DisplayResolution{});
}

TEST(Protobuf, SampleMessageRoundTrip) {
    proto::SampleMessage m;
    m.set_id(1042);
    m.set_name("room 中");
    m.add_values(0.5f);
    m.add_values(-2.0f);
    // The length is given because the payload starts with a zero byte, at which a plain C string
    // would end.
    m.set_payload(std::string("\0\1\2", 3));
    std::string wire;
    ASSERT_TRUE(m.SerializeToString(&wire));
    proto::SampleMessage back;
    ASSERT_TRUE(back.ParseFromString(wire));
    EXPECT_EQ(back.id(), 1042);
    EXPECT_EQ(back.name(), "room 中");
    ASSERT_EQ(back.values_size(), 2);
    EXPECT_EQ(back.values(1), -2.0f);
    EXPECT_EQ(back.payload(), std::string("\0\1\2", 3));
    // Each 0xff byte has the varint continuation bit set, so the first field tag never ends and
    // parsing must fail.
    EXPECT_FALSE(back.ParseFromString(std::string("\xff\xff\xff", 3)));
}

}  // namespace
}  // namespace kesh

#include "engine/platform/SystemInfo.h"

namespace kesh {
namespace {

TEST(SystemInfo, ReportsThisMachineAndProcess) {
    EXPECT_EQ(SystemInfo::operatingSystem().rfind("Linux", 0), 0u);
    EXPECT_FALSE(SystemInfo::deviceName().empty());
    EXPECT_GE(SystemInfo::processorCount(), 1);
    EXPECT_GT(SystemInfo::systemMemorySizeMB(), 0);
    // Read before the allocation. The block is 32 MiB but only 16 MiB of growth is demanded,
    // leaving room for memory released meanwhile.
    int64_t before = SystemInfo::usedMemoryBytes();
    EXPECT_GT(before, 0);
    std::vector<char> block(32 << 20, 1);  // touched, so resident
    EXPECT_GE(SystemInfo::usedMemoryBytes(), before + (16 << 20));
    SystemInfo::CollectGarbage();
}

TEST(QualitySettings, LevelsClampToTheNamedOnes) {
    ASSERT_EQ(QualitySettings::names().size(), 3u);
    // Three names make 0 to 2 the valid levels: -4 becomes 0 and 9 becomes 2.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {-4, 0}, {9, 2}};
    for (auto [asked, got] : cases) {
        QualitySettings::SetQualityLevel(asked);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), got) << asked;
    }
}

}  // namespace
}  // namespace kesh
