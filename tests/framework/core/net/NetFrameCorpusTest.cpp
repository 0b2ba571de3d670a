// Every file of the net-frame fuzz corpus goes through the receiving path on each test run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Debug.h"
#include "fuzz/net/NetFrameFuzzBody.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

TEST(NetFrameCorpus, EveryFrameGoesThroughSoundly) {
    std::filesystem::path folder = test::SourceDir() / "fuzz" / "net" / "corpus";
    // Seeds whose bodies must be refused with the failure line; the rest decode or are dropped.
    const std::set<std::string> refused = {"chat-truncated-varint", "chat-oversized-length", "chat-missing-required", "entry-unknown-enum"};
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        LogCapture log;
        EXPECT_EQ(fuzz::NetFrameFault(bytes.str()), "") << entry.path().filename();
        if (refused.count(entry.path().filename().string())) {
            EXPECT_EQ(log.Count(LogType::Error, "反序列化失败"), 1) << entry.path().filename();
        }
        ++files;
    }
    EXPECT_GE(files, 10);
}

}  // namespace
}  // namespace kesh
