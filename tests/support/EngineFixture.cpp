/*
 * Gives each test a freshly booted headless engine on temporary folders; a reboot within a test
 * keeps the data folder, and changed frameDelta or renderEvery values count from the next Boot.
 */
#include "tests/support/EngineFixture.h"

#include <fstream>
#include <random>

#include "engine/time/Time.h"

namespace fs = std::filesystem;

namespace kesh::test {

TempDir::TempDir() {
    std::random_device rd;
    std::mt19937_64 rng(rd());
    dir = fs::temp_directory_path() / ("kesh-test-" + std::to_string(rng()));
    fs::create_directories(dir);
}

TempDir::~TempDir() {
    // Errors are swallowed because a destructor must not throw.
    std::error_code ec;
    fs::remove_all(dir, ec);
    // The credential file's folder beside a data folder.
    fs::remove_all(dir.string() + "-secrets", ec);
}

fs::path TempDir::Write(const std::string& relative, const std::string& text) const {
    fs::path p = dir / relative;
    fs::create_directories(p.parent_path());
    // Binary mode keeps line endings as given; the stream closes on return, so the caller can read
    // the file immediately.
    std::ofstream out(p, std::ios::binary);
    out << text;
    return p;
}

fs::path SourceDir() { return fs::path(KESH_SOURCE_DIR); }

void EngineTest::SetUp() {
    fs::create_directories(content.path() / "Resources");
    fs::create_directories(content.path() / "Scenes");
    Boot(content.path());
}

void EngineTest::UseContent(const fs::path& folder) {
    Engine::Shutdown();
    Boot(folder);
}

void EngineTest::Restart() {
    // Copied first, since UseContent shuts the engine down before booting.
    fs::path folder = Engine::Config().contentDir;
    UseContent(folder);
}

void EngineTest::Boot(const fs::path& contentFolder) {
    EngineConfig config;
    config.contentDir = contentFolder.string();
    config.dataDir = data.str();
    config.headless = true;
    config.frameDelta = frameDelta;
    config.renderEvery = renderEvery;
    Engine::Init(config);
}

void EngineTest::TearDown() {
    Engine::Shutdown();
    // Keeps a test's changed time scale from leaking into the next.
    Time::SetTimeScale(1);
}

}  // namespace kesh::test
