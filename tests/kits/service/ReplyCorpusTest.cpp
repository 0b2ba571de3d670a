// Every file of the reply fuzz corpus goes through the kits' reply readers on each test run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "fuzz/replies/ReplyFuzzBody.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

TEST(ReplyCorpus, EveryReplyIsReadOrRefusedWithoutACrash) {
    std::filesystem::path folder = test::SourceDir() / "fuzz" / "replies" / "corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        LogCapture log;
        std::string name = entry.path().filename().string();
        EXPECT_EQ(fuzz::ReplyFault(bytes.str()), "") << name;
        // The deep seeds are refused by the bounded reader, never walked.
        if (name.find("-deep") != std::string::npos) { EXPECT_TRUE(log.Contains("nesting deeper than")) << name; }
        ++files;
    }
    EXPECT_GE(files, 10);
}

}  // namespace
}  // namespace kesh
