#pragma once
// The sample content names a fixed service address (127.0.0.1:18089). A test that runs the game on
// it against a stand-in gets its own copy of the content, pointed at its own stand-in on a free
// port, so such tests run side by side and none can stop another's back end.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"
#include "tools/servicefake/ServiceFake.h"

namespace kesh::test {

class SampleContent {
public:
    // `port` 0: a free port. The kit's publishing query has its address built in, so a run that
    // makes it needs the stand-in on the sample's own port (only one test does).
    explicit SampleContent(int port = 0) {
        started_ = backEnd.Start(port);
        std::filesystem::copy(SourceDir() / "content", dir_.path() / "content", std::filesystem::copy_options::recursive);
        for (const char* file : {"Resources/AntiSetting.json", "Resources/ServiceConfig.json"}) PointAtBackEnd(content() / file);
    }

    // False when the stand-in could not listen.
    bool ready() const { return started_; }
    std::filesystem::path content() const { return dir_.path() / "content"; }
    std::string contentArg() const { return " --content " + content().string(); }
    std::string script(const std::string& name) const { return (content() / "Scripts" / name).string(); }

    // The game run headless from GameStart on this content and `data`, playing the script `name`.
    // It builds the picture every fourth frame and before each capture (the sample game's own run
    // builds every one).
    CommandResult Play(const TempDir& data, const std::string& name, int frames) const {
        return RunCommand(std::string(KESH_GAME_BINARY) + " --headless --render-every 4 --frames " + std::to_string(frames) +
                          contentArg() + " --scene GameStart --data-dir " + data.str() + " --script " + script(name) + " 2>&1");
    }

    fake::ServiceFake backEnd;

private:
    void PointAtBackEnd(const std::filesystem::path& file) {
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        std::string s = text.str();
        const std::string from = "127.0.0.1:18089", to = "127.0.0.1:" + std::to_string(backEnd.Port());
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
        std::ofstream(file, std::ios::trunc) << s;
    }

    TempDir dir_;
    bool started_ = false;
};

}  // namespace kesh::test
