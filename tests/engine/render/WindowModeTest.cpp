#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>

#include "engine/core/FileRead.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace kesh::test {

namespace fs = std::filesystem;

namespace {
fs::path OwnFolder() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    buf[n] = 0;
    return fs::path(buf).parent_path();
}
}  // namespace

// Starts the game in a real window on a virtual X display and checks its capture.
TEST(WindowMode, RunsInAWindowUnderXvfbAndCaptures) {
    if (RunCommand("command -v xvfb-run >/dev/null 2>&1").exitCode != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path game = OwnFolder() / "kesh";
    if (!fs::exists(game)) GTEST_SKIP() << "the game binary is not built: " << game;
    TempDir out;
    std::string shots = (out.path() / "shots").string();
    // The test command selects SDL's offscreen driver; the window needs the X one. Leak checks are
    // off for the child: the X and D-Bus client libraries keep allocations until exit.
    std::string cmd = "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a '" + game.string() +
                      "' --content '" + (SourceDir() / "content").string() + "' --data-dir '" + (out.path() / "data").string() +
                      "' --scene RenderDemo --frames 30 --screenshot '" + shots + "' 2>&1";
    CommandResult run = RunCommand(cmd);
    const std::string& log = run.output;
    ASSERT_EQ(run.exitCode, 0) << log;
    EXPECT_EQ(log.find("cannot open the window"), std::string::npos) << log;
    FileContent<std::string> png = FileRead::Text(shots + "/final.png");
    ASSERT_TRUE(png) << log;
    ImageData img;
    ASSERT_TRUE(DecodePng(*png.value, img));
    EXPECT_EQ(img.width, 1920);
    EXPECT_EQ(img.height, 1080);
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i < img.pixels.size(); i += 97) {
        const Color32& c = img.pixels[i];
        colours.insert(static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b);
    }
    EXPECT_GT(colours.size(), 50u) << "the capture is blank";
}

}  // namespace kesh::test
