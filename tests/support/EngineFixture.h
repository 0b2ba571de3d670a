#pragma once
// Test harness: boots the engine headless on a temporary content folder with a fake clock,
// captures the log and counts resource loads.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace kesh::test {

// A folder removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return dir; }
    std::string str() const { return dir.string(); }
    // Writes `text` to `relative` (folders made as needed) and returns the full path.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path dir;
};

// The source tree, for tests that read the bundled content.
std::filesystem::path SourceDir();

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a content file ("Scenes/Main.json", "Resources/Prefabs/Door.json", ...).
    void WriteContent(const std::string& relative, const std::string& text) { content.Write(relative, text); }
    // Boots again on another content folder (the bundled content, a fixture).
    void UseContent(const std::filesystem::path& folder);
    // A new run on the same content and data: every object and every run's state start again.
    void Restart();

    void Step(int frames = 1) { Engine::Step(frames); }
    void StepSeconds(float seconds) { Engine::StepSeconds(seconds); }
    // Frame length of the fake clock (1/60 s unless a test changes it before stepping).
    float frameDelta = 1.0f / 60.0f;
    // Frames per built picture (the engine's headless setting; a test changes it, then restarts).
    int renderEvery = 1;

    void Boot(const std::filesystem::path& contentFolder);

    TempDir content;
    TempDir data;
    LogCapture log;
};

}  // namespace kesh::test
