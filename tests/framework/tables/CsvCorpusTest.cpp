// Every file of the CSV fuzz corpus goes through the reader and writer on each test run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "fuzz/csv/CsvRoundTrip.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

TEST(CsvCorpus, EveryCorpusFileRoundTrips) {
    std::filesystem::path folder = test::SourceDir() / "fuzz" / "csv" / "corpus";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    LogCapture log;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(fuzz::CsvRoundTripFault(bytes.str()), "") << entry.path().filename();
        ++files;
    }
    EXPECT_GE(files, 10);
}

TEST(CsvCorpus, TextStartingWithAMarkKeepsItThroughTheWriter) {
    LogCapture log;
    // A second byte-order mark is part of the first header and must not be taken for one on re-read.
    EXPECT_EQ(fuzz::CsvRoundTripFault("\xEF\xBB\xBF\xEF\xBB\xBFid,name\n1,a"), "");
}

}  // namespace
}  // namespace kesh
