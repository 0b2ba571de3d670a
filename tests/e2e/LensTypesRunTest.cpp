// The girl's 1910 room's magnifying glass played headless from New Game
// (content/Scripts/lens-types.txt), with the debug setting on for the chapter's developer panel:
// the script checks the fields its clicks change; its captures show what no field holds (the
// lens's filtered image, its depth view, the rim's glow from a material property tweened by an
// event).

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

namespace fs = std::filesystem;

bool LensCapture(const fs::path& file, kesh::ImageData& out) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return kesh::DecodePng(bytes.str(), out);
}

int LensDistance(kesh::Color32 a, kesh::Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(LensTypesRun, TheMagnifyingGlassTurnsItsLensOnAndOff) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    const fs::path settings = sample.content() / "Resources/KeshSetting.json";
    nlohmann::json setting = nlohmann::json::parse(std::ifstream(settings));
    setting["fields"]["showDebugger"] = true;
    std::ofstream(settings, std::ios::trunc) << setting.dump(1);
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "lens-types.txt", 3000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("lens types script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "读取资源不存在", "callback target", "has no field"}) EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;
    kesh::ImageData room, on, depth, off;
    ASSERT_TRUE(LensCapture(data.path() / "lens-room.png", room));
    ASSERT_TRUE(LensCapture(data.path() / "lens-on.png", on));
    ASSERT_TRUE(LensCapture(data.path() / "lens-depth.png", depth));
    ASSERT_TRUE(LensCapture(data.path() / "lens-off.png", off));
    // Screen points, y down: the middle of the lens, and a point of the rim's outline by the handle.
    const int lensX = 1640, lensY = 745, rimX = 1560, rimY = 836;
    EXPECT_GT(LensDistance(room.At(lensX, lensY), on.At(lensX, lensY)), 60) << "the lens shows another picture";
    kesh::Color32 dark = depth.At(lensX, lensY);
    EXPECT_LT(dark.r + dark.g + dark.b, 30) << "the depth view: the play plane lies near the camera";
    EXPECT_LT(LensDistance(room.At(lensX, lensY), off.At(lensX, lensY)), 6) << "the lens off shows the glass again";
    EXPECT_GT(LensDistance(room.At(rimX, rimY), on.At(rimX, rimY)), 200) << "the rim glows";
    EXPECT_LT(LensDistance(room.At(rimX, rimY), off.At(rimX, rimY)), 6) << "the glow goes with the lens";
}

}  // namespace
